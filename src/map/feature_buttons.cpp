/*
 * Handles presses on two hub buttons: one reports the click and opens the free coins popup, the
 * other only writes to the log.
 */
#include "map/feature_buttons.h"

#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "map/level_screen.h"
#include "services/analytics/report_events.h"

namespace orbwright {

void FreeCoinsNode::Bind(Fields& fields) {
    fields.Handler("OnButtonFreeCoins", [] { OnButtonFreeCoins(); });
}

void FreeCoinsNode::OnButtonFreeCoins() {
    LogDebug("点击了FreeCoins");
    // Tracked before the hub is looked up, so a press counts even when no popup can open.
    FreeCoins.SaveData(GameplayConstants::click).Track();
    const Ref<LevelScreen> hub = LevelScreen::Current();
    if (!hub) return LogDebug("LevelScreen 为空！ 无法打开界面");
    hub->OpenPopup("Popups/FreeCoinPopup");
}

void RankNode::Bind(Fields& fields) {
    fields.Handler("OnButtonClick", [] { OnButtonClick(); });
}

void RankNode::OnButtonClick() {
    LogDebug("点击了RankCoins");
    if (!LevelScreen::Current()) LogDebug("LevelScreen 为空！ 无法打开RankPopup界面");
}

}  // namespace orbwright
