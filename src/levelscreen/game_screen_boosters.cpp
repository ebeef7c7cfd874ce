// The level screen's part in the booster bar.
#include "levelscreen/booster_bar.h"
#include "levelscreen/game_screen.h"
#include "rules/battle_system.h"
#include "services/analytics/report_events.h"
#include "shooter/player_bubbles.h"

namespace orbwright {

void GameScreen::ApplyBooster(PurchasableBoosterBubbleType type, bool isTempUse) {
    playerBubbles->CreatePurchasableBoosterBubble(type);
    OnUseBoosterSucc(type, isTempUse);
}

void GameScreen::OnUseBoosterSucc(PurchasableBoosterBubbleType type, bool isTempUse) const {
    static constexpr std::array kReports{Use_Bubble1, Use_Bubble2, Use_Bubble3, Use_Bubble4};
    // A temporary use leaves ReadyBoosterBubble as it was, yet it is still reported below.
    if (!isTempUse) Battle().ReadyBoosterBubble = {true, type};
    // The type's numeric value picks the report: 0 tracks Use_Bubble1 and 3 tracks Use_Bubble4.
    // From 4 on, at() throws, so a further type needs its own entry in kReports.
    kReports.at(static_cast<std::size_t>(type))(Number()).Track();
}

void GameScreen::setOrder(int level) { inGameBoostersWidget->setOrder(level); }

void GameScreen::recoveryButton(int level) { inGameBoostersWidget->recoveryButton(level); }

}  // namespace orbwright
