// The components of the city scene and of the city's parts on the hub and in a level.
#pragma once

#include "engine/scene/component_registry.h"

namespace orbwright {

void RegisterCityComponents(ComponentRegistry& registry);

}  // namespace orbwright
