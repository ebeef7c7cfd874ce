// What the map plays when the player comes back to it, and the greeting that follows.
#include "city/city_manager.h"
#include "city/city_title_box.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "features/pass_card/pass_card_btn.h"
#include "features/pass_card/pass_card_popup.h"
#include "features/pass_card/pass_card_system.h"
#include "framework/config/configuration.h"
#include "framework/pools/object_pool.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/popups/box_claims.h"
#include "levelscreen/popups/goal_box_popup.h"
#include "map/buttons/level_button.h"
#include "map/level_screen.h"
#include "map/map_surroundings.h"
#include "map/map_system.h"

namespace orbwright {
namespace {

constexpr float kPauseSeconds = 0.5F;
constexpr float kGoalBoxSeconds = 1.5F;
constexpr float kSurpriseBoxSeconds = 2;
constexpr float kBoxBurstSeconds = 0.7F;
constexpr float kKeyShownSeconds = 0.5F;
constexpr float kKeyFlySeconds = 0.2F;
constexpr float kKeyLandSeconds = 0.2F;
constexpr float kAfterKeySeconds = 1.5F;

// A new goal box stands some levels ahead, so the map looks a little further up.
int LevelAheadOf(int next) { return std::min(next + (next % 6 == 1 || next % 6 == 4 ? 2 : 1), Config().game.maxLevel); }

}  // namespace

// The flags are read once, before anything plays, because the shows use up the lists and the key
// counter behind them, and the last line must still know that something was shown. The shows run
// one at a time, each awaited before the next begins.
Routine MapSystem::StartGamePopup() {
    const bool isHaveHood = TempData().FirstGitLevel > 0;
    const CityItemData* const owedBook = CityManager::GetInstanse().bookParticlesData;
    const bool isHaveCityFly = owedBook != nullptr;
    const bool isHaveGoalBoxShow = !Player().goalBoxShowList.Levels().empty();
    const bool isHaveSurpriseBoxShow = !Player().SurpriseBoxShowList.Levels().empty();
    const bool isHaveSurpriseBoxOpen = !Player().SurpriseBoxOpenList.Levels().empty();
    const bool isGoalBoxOwed = BoxClaims::OwedGoalBox() > 0;
    const bool isShowPassCard = PassCardSystem::Instance().CurrViewAddKeyCount > 0;
    const bool isHaveBox =
        isGoalBoxOwed || isHaveSurpriseBoxOpen || isShowPassCard || isHaveGoalBoxShow || isHaveSurpriseBoxShow;

    const int next = Player().NextLevel.Value();
    // Jumps without a glide and so places the pages at once, which lets GetButtonByLevel find the
    // buttons near the level when the shows ask for them. With 7 as the next level and a goal box
    // to show, the map looks at 9, since 7 % 6 is 1; with 8 it looks at 9 too.
    OnFucusByLevelNum(isHaveGoalBoxShow ? LevelAheadOf(next) : next, false);
    // Clicks stay blocked through the box and key shows, except while a popup waits for the
    // player. The greeting at the end lets them through again, which is why isHaveBox is part of
    // its condition.
    if (isHaveBox) OnOpenOrClosClickEventsystem(false);

    if (isHaveHood) co_await hub->screen->Start(hub->screen->Hood());
    if (isHaveCityFly) co_await hub->cityTitleBox->Start(hub->cityTitleBox->PlayBooksParticle(owedBook->cityBookType));
    if (isGoalBoxOwed) co_await OpenOwedGoalBox();
    if (isHaveSurpriseBoxOpen) co_await SetSurpriseBoxOpen();
    co_await OpenPassAndBoxShow();
    // A player who comes back with nothing new is left in peace.
    if (isHaveHood || isHaveCityFly || isHaveBox) OnFucusCurLevelOpenStartGamePopUp(false, true);
}

// Waits a frame before it asks for the level and the button's position. With no button on the
// placed pages, the popup opens from the origin and the button's own animation is skipped.
Routine MapSystem::OpenOwedGoalBox() {
    co_await NextFrame();
    const int level = BoxClaims::OwedGoalBox();
    const Ref<LevelButton> button = GetButtonByLevel(level);
    const Ref<GoalBoxPopup> popup =
        BoxClaims::OpenGoalBox(*hub->screen, level, button ? button->Self().Position() : Vec3(0));
    if (button) button->SetGoalBoxShow(BoxState::PlayToEnd);
    co_await LetPlayerCollect(popup);
}

// A box whose button is off the map opens from the middle of the screen.
Routine MapSystem::SetSurpriseBoxOpen() {
    co_await NextFrame();
    // Checked again, because a frame has passed since StartGamePopup read the list, and front()
    // needs an element.
    if (Player().SurpriseBoxOpenList.Levels().empty()) co_return;
    const int level = Player().SurpriseBoxOpenList.Levels().front();
    const Ref<LevelButton> button = GetButtonByLevel(level);
    const Ref<GoalBoxPopup> popup =
        BoxClaims::OpenSurpriseBox(*hub->screen, level, button ? button->surpriseBoxPos->Position() : Vec3(0));
    if (button) button->DestroySurpriseBoxStandEffect(Self());
    co_await LetPlayerCollect(popup);
}

// The Ref tests false once the popup is gone, so the loop waits frame by frame until the player
// has closed it. If no popup opened, the wait ends at once. Either way clicks end up blocked, as
// the shows that follow expect.
Routine MapSystem::LetPlayerCollect(Ref<GoalBoxPopup> popup) {
    OnOpenOrClosClickEventsystem(true);
    while (popup) co_await NextFrame();
    OnOpenOrClosClickEventsystem(false);
}

Routine MapSystem::OpenPassAndBoxShow() {
    if (PassCardSystem::Instance().CurrViewAddKeyCount > 0) co_await DoShowPassCardKeyItem();
    co_await ShowBox();
}

// The keys of the last win fly from the middle of the screen into the pass card's button, which opens its popup when a
// stage is there to claim.
Routine MapSystem::DoShowPassCardKeyItem() {
    // Zeroed before the first wait, so that a second run started meanwhile does not fly the same
    // keys again. StartGamePopup took its own flag earlier, so the greeting still follows.
    const bool owed = std::exchange(PassCardSystem::Instance().CurrViewAddKeyCount, 0) > 0;
    // The hub shows its buttons as it is enabled, which may be after the map.
    co_await NextFrame();
    if (!owed) co_return;
    const Ref<PassCardBtn> button = hub->screen->PassCardButton();
    // With no button to fly to, the keys count as shown: the counter is already zero, and the
    // award popup below is not offered. ShowBox still runs after the pause.
    if (!button || !button->Self().IsActive()) {
        co_await Seconds(kAfterKeySeconds);
        co_return co_await NextFrame();
    }
    const Ref<Object> key = button->m_passCardKeyFlyEffect;
    // Takes x and y from the scroll view but keeps the key's own z, so its depth does not change.
    key->SetPosition(WithZ(Vec2(hub->scrollRect->Self().Position()), key->Position().z));
    key->SetActive(true);
    SoundPlayer::PlaySoundFx("uifeedback1");
    co_await Seconds(kKeyShownSeconds);

    TweenMove(*this, key, button->Self().Position(), kKeyFlySeconds);
    // The tween itself is not awaited. This wait has the same length, so the key is hidden as it
    // arrives.
    co_await Seconds(kKeyFlySeconds);
    SoundPlayer::PlaySoundFx("keyFly");
    key->SetActive(false);
    const Ref<Object> landing = button->Gold_coin_Fall_pool->GetAt(button->Self().Position());
    button->PlayHit();
    co_await Seconds(kKeyLandSeconds);
    ReturnToPool(landing);

    if (PassCardSystem::CanGiveAward()) {
        OnOpenOrClosClickEventsystem(true);
        const Ref<Pass_cardPopup> popup = hub->screen->OpenPopup<Pass_cardPopup>(Pass_cardPopup::kPath);
        while (popup) co_await NextFrame();
        OnOpenOrClosClickEventsystem(false);
    }
    co_await Seconds(kAfterKeySeconds);
}

// One call plays at most one box of each kind, the front of its list, with the goal box first.
// Others stay queued for a later call.
Routine MapSystem::ShowBox() {
    if (!Player().goalBoxShowList.Levels().empty()) co_await SetGoalBoxShow();
    if (!Player().SurpriseBoxShowList.Levels().empty()) co_await SetSurpriseBoxShow();
}

Routine MapSystem::SetGoalBoxShow() {
    co_await Seconds(kPauseSeconds);
    if (Player().goalBoxShowList.Levels().empty()) co_return;
    // The box rises where the city's box stands.
    hub->cityTitleBox->Self().SetScale(0);
    // The number in the queue and the button's level can differ, and GetCycleMaxLevelNum turns the
    // first into the second. The removal needs the number as queued; the button and the
    // PlayerModel take the converted one.
    const int queued = Player().goalBoxShowList.Levels().front();
    const int level = Config().levelBoxes.GetCycleMaxLevelNum(queued);
    Player().RemoveShowGoalBox(queued);
    co_await NextFrame();
    const Ref<LevelButton> button = GetButtonByLevel(level);
    if (!button) co_return;
    PlayerModel::SetGoalBoxShow(level);
    button->SetGoalBoxShow(BoxState::Play);
    SoundPlayer::PlaySoundFx("box_popsup");
    co_await Seconds(kGoalBoxSeconds);
    hub->cityTitleBox->Self().SetScale(1);
    co_await Seconds(kPauseSeconds);
}

// Unlike a goal box, the queued number is used as the level without conversion. It leaves the
// queue before the button is looked up, so a box without a button on the placed pages is dropped
// and does not hold up those behind it.
Routine MapSystem::SetSurpriseBoxShow() {
    co_await Seconds(kPauseSeconds);
    if (Player().SurpriseBoxShowList.Levels().empty()) co_return;
    const int level = Player().SurpriseBoxShowList.Levels().front();
    Player().RemoveSurpriseBoxShow(level);
    co_await NextFrame();
    const Ref<LevelButton> button = GetButtonByLevel(level);
    if (!button) co_return;
    PlayerModel::GetSurpriseBoxShow(level);
    button->SetSurpriseBoxShow(BoxState::Play);
    SoundPlayer::PlaySoundFx("box_popsup");
    co_await Seconds(kSurpriseBoxSeconds);
}

// Coins decide the burst: an award of 50 coins and an item plays White, one of items alone plays
// yellow. An award with neither is logged and leaves the button's standing effect as it is.
void MapSystem::FlyBox(const AwardCfg& award, Vec3 position, const LevelButton& button) {
    if (award.CoinNum <= 0 && award.item.empty()) return LogError("未找到惊喜宝箱奖励{}", award.id);
    AddBoxEffect(position, award.CoinNum > 0 ? SurproseBoxType::White : SurproseBoxType::yellow, button);
}

void MapSystem::AddBoxEffect(Vec3 position, SurproseBoxType type, const LevelButton& button) {
    button.DestroySurpriseBoxStandEffect(Self());
    // The type's number is the index of its pool, so the pools must stand in the order of the
    // enum.
    surpriseBoxStandPool.at(static_cast<std::size_t>(type))->GetAtFor(*this, position, kBoxBurstSeconds);
}

}  // namespace orbwright
