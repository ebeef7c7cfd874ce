// The win popup's bar towards the next goal box, and the opening of that box.
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "framework/widgets/progress_bars.h"
#include "levelscreen/popups/box_claims.h"
#include "levelscreen/popups/goal_box_popup.h"
#include "levelscreen/popups/win_popup.h"

namespace orbwright {
namespace {

constexpr float kFirstFillSeconds = 0.6F;
constexpr float kFillSeconds = 1;
// Has to stay below kFirstFillSeconds: the fill that starts at once ends at 0.6 s and must find
// count already raised at 0.5 s, or OnProgressAnimComp ignores it.
constexpr float kArmDelay = 0.5F;
constexpr float kNewCycleArmDelay = 0.2F;
constexpr float kOpenDelay = 0.5F;

}  // namespace

void WinPopup::BindGoalBox(Fields& fields) {
    fields.Required("goalBoxObj", goalBoxObj);
    fields.Required("progressBar", progressBar);
    fields.Required("progressTip", progressTip);
    fields.Required("boxStand", boxStand);
    fields.Required("boxFx", boxFx);
    fields.Required("boxOpen", boxOpen);
    fields.Required("_mask", _mask);
    fields.Handler("HideGoalBox", [this] { goalBoxObj->SetActive(false); });
}

// After a new level the bar moves from the offset of the level before to that of the last level
// ahead of NextLevel. A replay passes the same value twice, which SetGoalBoxProgress takes to mean
// that nothing moves and no box opens.
void WinPopup::ShowGoalBox(bool unlockedNewLevel) {
    if (targetLevel < Config().levelBoxes.goalBoxUnlockLevel) return;
    const int reached = PlayerModel::GetGoalBoxOffsetNum(Player().NextLevel.Value() - 1);
    SetGoalBoxProgress(unlockedNewLevel ? PlayerModel::GetGoalBoxOffsetNum(targetLevel - 1) : reached, reached);
}

void WinPopup::SetGoalBoxProgress(int oldValue, int newValue) {
    caluLevel = oldValue == newValue ? Player().NextLevel.Value() - 1 : targetLevel;
    boxCycleNum = Config().levelBoxes.GetGoalBoxCyCleNum(caluLevel);
    // Also keeps FillBar from dividing by zero.
    if (boxCycleNum == 0) return;
    goalBoxObj->SetActive(true);
    newProgressValue = newValue;
    count = 0;
    progressBar->endCallback.Connect(*this, [this] { OnProgressAnimComp(); });
    ShowBoxAs(PlayerModel::IsGoalBoxGet(caluLevel) ? boxOpen : boxStand);

    // With a cycle of 5, going from 5 to 1 begins a new cycle: bar and tip start at 0, and the
    // fill to 1 waits for OnUpdate. Going from 2 to 3 fills at once.
    const bool beginsCycle = oldValue > newValue;
    FillBar(beginsCycle ? 0 : oldValue, 0);
    ShowProgressTip(beginsCycle ? 0 : newValue);
    if (oldValue == newValue) return;
    if (!beginsCycle) FillBar(newValue, kFirstFillSeconds);
    After(beginsCycle ? kNewCycleArmDelay : kArmDelay, [this] {
        isPlayProgress = true;
        ++count;
    });
    if (!IsGoalBoxDue()) return;
    // The debt is entered now, though the box opens only after the fill and kOpenDelay. The mask
    // raised here stays until OnOpenGoalBox lowers it.
    BoxClaims::OweGoalBox(caluLevel);
    _mask->SetActive(true);
}

void WinPopup::OnUpdate() {
    // The exchange stands last, so the arming is spent only when both other flags hold; until then
    // it waits for a later frame.
    if (isCoinFlyComplete && isHoodProgress && std::exchange(isPlayProgress, false))
        FillBar(newProgressValue, kFillSeconds);
}

void WinPopup::FillBar(int value, float seconds) const {
    progressBar->SetPercentage(static_cast<float>(value) / static_cast<float>(boxCycleNum), seconds);
}

void WinPopup::ShowProgressTip(int value) const { progressTip->Set(fmt::format("{0}/{1}", value, boxCycleNum)); }

void WinPopup::ShowBoxAs(const Ref<Object>& look) const {
    for (const Ref<Object>& box : {boxStand, boxFx, boxOpen}) box->SetActive(box == look);
}

bool WinPopup::IsGoalBoxDue() const {
    return newProgressValue == boxCycleNum && !PlayerModel::IsGoalBoxGet(targetLevel);
}

// Acts once, on the first fill that ends after the arming.
void WinPopup::OnProgressAnimComp() {
    // Zeroing count lets a further fill, such as the one OnUpdate starts, end without opening the
    // box again.
    if (std::exchange(count, 0) <= 0) return;
    ShowProgressTip(newProgressValue);
    if (!IsGoalBoxDue()) return;
    ShowBoxAs(boxFx);
    After(kOpenDelay, [this] { OnOpenGoalBox(); });
}

void WinPopup::OnOpenGoalBox() {
    _mask->SetActive(false);
    const int coinsBefore = Player().GetCoins();
    const Ref<GoalBoxPopup> popup = BoxClaims::OpenGoalBox(*ParentScreen, caluLevel, boxFx->Position());
    // The counter must not give the prize away before the box has opened.
    CoinsMainText->Set(coinsBefore);
    popup->OnCloseCall = {*this, [this] { CoinsMainText->Set(Player().GetCoins()); }};
    ShowBoxAs(boxOpen);
}

}  // namespace orbwright
