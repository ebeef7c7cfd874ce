// The sign-in calendar's components.
#pragma once

#include "engine/scene/component_registry.h"

namespace orbwright {

void RegisterSignInComponents(ComponentRegistry& registry);

}  // namespace orbwright
