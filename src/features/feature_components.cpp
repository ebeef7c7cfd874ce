#include "features/feature_components.h"

namespace orbwright {

// Each feature adds its own registration here, one line each.
void RegisterFeatureComponents(ComponentRegistry& registry) { static_cast<void>(registry); }

}  // namespace orbwright
