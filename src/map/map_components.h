// The components of the hub and its level map, for templates.
#pragma once

#include "engine/forward.h"

namespace orbwright {

void RegisterMapComponents(ComponentRegistry& registry);

}  // namespace orbwright
