#include "features/feature_components.h"

#include "features/slot_machine/slot_ui.h"

namespace orbwright {

// Each feature adds its own registration here, one line each.
void RegisterFeatureComponents(ComponentRegistry& registry) { RegisterSlotMachineComponents(registry); }

}  // namespace orbwright
