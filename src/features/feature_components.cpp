#include "features/feature_components.h"

#include "features/sign_in/sign_in_components.h"

namespace orbwright {

// Each feature adds its own registration here, one line each.
void RegisterFeatureComponents(ComponentRegistry& registry) { RegisterSignInComponents(registry); }

}  // namespace orbwright
