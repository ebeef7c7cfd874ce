#include "features/feature_components.h"

#include "features/gold_pig/open_gold_pig.h"

namespace orbwright {

// Each feature adds its own registration here, one line each.
void RegisterFeatureComponents(ComponentRegistry& registry) { RegisterGoldPigComponents(registry); }

}  // namespace orbwright
