/*
 * Registers the pass card's four components, from hub button to popup, in a single call.
 */
#include "features/pass_card/pass_card_components.h"

#include "features/pass_card/pass_card_btn.h"
#include "features/pass_card/pass_card_popup.h"

namespace orbwright {

void RegisterPassCardComponents(ComponentRegistry& registry) {
    registry.Add<AwardBoxTips, AwardItem, Pass_cardPopup, PassCardBtn>();
}

}  // namespace orbwright
