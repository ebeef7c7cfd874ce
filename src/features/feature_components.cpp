/*
 * Gathers the registration functions of the side features behind one call, so its caller needs to
 * include none of them.
 */
#include "features/feature_components.h"

#include "features/gold_pig/open_gold_pig.h"
#include "features/pass_card/pass_card_components.h"
#include "features/sign_in/sign_in_components.h"
#include "features/slot_machine/slot_ui.h"
#include "features/spin_wheel/spin_ui.h"
#include "features/thanksgiving/thanksgiving_components.h"
#include "features/turkey/turkey_bubble.h"

namespace orbwright {

// Each feature adds its own components to the registry passed in; a new side feature needs its
// include and its call here.
void RegisterFeatureComponents(ComponentRegistry& registry) {
    RegisterGoldPigComponents(registry);
    RegisterPassCardComponents(registry);
    RegisterSignInComponents(registry);
    RegisterSlotMachineComponents(registry);
    RegisterSpinWheelComponents(registry);
    RegisterThanksgivingComponents(registry);
    RegisterTurkeyComponents(registry);
}

}  // namespace orbwright
