// The components of the city scene and of the city's parts on the hub and in a level.
#pragma once

namespace orbwright {

class ComponentRegistry;

void RegisterCityComponents(ComponentRegistry& registry);

}  // namespace orbwright
