// The components of the side features: the daily ones on the hub, the pass, the pig and the seasonal event.
#pragma once

#include "engine/scene/component_registry.h"

namespace orbwright {

void RegisterFeatureComponents(ComponentRegistry& registry);

}  // namespace orbwright
