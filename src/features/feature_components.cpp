#include "features/feature_components.h"

#include "features/thanksgiving/thanksgiving_components.h"

namespace orbwright {

// Each feature adds its own registration here, one line each.
void RegisterFeatureComponents(ComponentRegistry& registry) { RegisterThanksgivingComponents(registry); }

}  // namespace orbwright
