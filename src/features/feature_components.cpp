#include "features/feature_components.h"

#include "features/spin_wheel/spin_ui.h"

namespace orbwright {

// Each feature adds its own registration here, one line each.
void RegisterFeatureComponents(ComponentRegistry& registry) { RegisterSpinWheelComponents(registry); }

}  // namespace orbwright
