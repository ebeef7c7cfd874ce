// The components of the ads, the shop, analytics and the backend, for templates.
#pragma once

#include "engine/forward.h"

namespace orbwright {

void RegisterServiceComponents(ComponentRegistry& registry);

}  // namespace orbwright
