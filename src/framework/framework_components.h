// The framework's components, for templates.
#pragma once

#include "engine/forward.h"

namespace orbwright {

void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace orbwright
