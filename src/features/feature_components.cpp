#include "features/feature_components.h"

#include "features/pass_card/pass_card_components.h"

namespace orbwright {

// Each feature adds its own registration here, one line each.
void RegisterFeatureComponents(ComponentRegistry& registry) { RegisterPassCardComponents(registry); }

}  // namespace orbwright
