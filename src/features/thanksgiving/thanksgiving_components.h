// The seasonal event's components.
#pragma once

#include "engine/scene/component_registry.h"

namespace orbwright {

void RegisterThanksgivingComponents(ComponentRegistry& registry);

}  // namespace orbwright
