#include "features/feature_components.h"

#include "features/turkey/turkey_bubble.h"

namespace orbwright {

// Each feature adds its own registration here, one line each.
void RegisterFeatureComponents(ComponentRegistry& registry) { RegisterTurkeyComponents(registry); }

}  // namespace orbwright
