/*
 * Hands the ten component types of the seasonal event to the registry in one call. They travel as
 * template arguments, so a new component needs both its header included here and its name in the
 * list.
 */
#include "features/thanksgiving/thanksgiving_components.h"

#include "features/thanksgiving/cooking_box_popup.h"
#include "features/thanksgiving/start_thanks_game_popup.h"
#include "features/thanksgiving/thanks_gift_pop.h"
#include "features/thanksgiving/thanks_hub.h"
#include "features/thanksgiving/thanks_popup.h"

namespace orbwright {

void RegisterThanksgivingComponents(ComponentRegistry& registry) {
    registry.Add<ThanksgivingNode, ThanksEnter, ThanksgivingGift, ThanksgivingGiftNum, ThanksPopup, LevelButtonThanks,
                 ThanksGiftPop, StartThanksGamePopup, ThanksItem, CookingBoxPopup>();
}

}  // namespace orbwright
