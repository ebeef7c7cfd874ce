/*
 * Opens goal and surprise boxes as a popup that is granted its award while being set up, and then
 * passes the claim on to the player's model. A goal box can also be noted in the store as owed and
 * asked for later.
 */
#include "levelscreen/popups/box_claims.h"

#include "engine/engine.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "levelscreen/popups/goal_box_popup.h"

namespace orbwright {
namespace {

constexpr std::string_view kOwedGoalBoxKey = "Level_GoalBox_Owed";

}  // namespace

Ref<GoalBoxPopup> BoxClaims::OpenBox(BaseScreen& screen, PlayBoxType type, const AwardCfg& award, Vec3 from) {
    // The callback refers to this call's arguments, so it has to run before OpenPopup() returns.
    return screen.OpenPopup<GoalBoxPopup>(GoalBoxPopup::kPath, [&](GoalBoxPopup& popup) {
        popup.playBoxType = type;
        popup.flyStartPos = from;
        popup.Grant(award);
    });
}

// There is one key, so a newer debt replaces an older one.
void BoxClaims::OweGoalBox(int level) { Store().SetInt(kOwedGoalBoxKey, level); }

int BoxClaims::OwedGoalBox() {
    const int level = Store().GetInt(kOwedGoalBoxKey);
    // A box already received counts as no debt, even with its level still stored.
    return level > 0 && !PlayerModel::IsGoalBoxGet(level) ? level : 0;
}

Ref<GoalBoxPopup> BoxClaims::OpenGoalBox(BaseScreen& screen, int level, Vec3 from) {
    const Ref<GoalBoxPopup> popup =
        OpenBox(screen, PlayBoxType::Goal, AwardConfiguration::GetGoalBoxAwardCfg(level), from);
    PlayerModel::GetGoalBoxReward(level);
    return popup;
}

Ref<GoalBoxPopup> BoxClaims::OpenSurpriseBox(BaseScreen& screen, int level, Vec3 from) {
    const Ref<GoalBoxPopup> popup =
        OpenBox(screen, PlayBoxType::Surprise, AwardConfiguration::MakeSurpriseAwardCfg(level), from);
    Player().RemoveSurpriseBoxOpen(level);
    PlayerModel::GetSurpriseBoxReward(level);
    return popup;
}

}  // namespace orbwright
