/*
 * Presents a won level and guards the ways out of it. SetStars stores the result first, because
 * the streak, the stars and the hood mark read it, and then starts Hood. When the mark is settled,
 * Hood unlocks leaving and brings in the buttons. Close, replay and map presses all pass through
 * AcceptLeavingPress before anything is loaded.
 */
#include "levelscreen/popups/win_popup.h"

#include "city/carry_items.h"
#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "framework/sound/sound_player.h"
#include "framework/stored/daily_records.h"
#include "level/diffculty.h"
#include "level/file_utils.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/hood_mark.h"
#include "levelscreen/popups/level_exits.h"
#include "levelscreen/popups/level_offers.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "services/ads/ads_system.h"

namespace orbwright {
namespace {

constexpr int kAllStars = 3;
constexpr int kFirstLevelWithStreak = 30;
constexpr float kHoodDelay = 0.8F;
constexpr float kHoodSettleSeconds = 0.3F;
constexpr float kButtonGrowSeconds = 0.2F;

}  // namespace

void WinPopup::Bind(Fields& fields) {
    EndGamePopup::Bind(fields);
    BindCoins(fields);
    BindGoalBox(fields);
    fields.Required("targetBox", targetBox);
    fields.Required("targetDataLab", targetDataLab);
    fields.Required("starObjects", starObjects);
    fields.Required("starParticles", starParticles);
    fields.Required("NextButton", NextButton);
    fields.Required("buttonBox", buttonBox);
    fields.Required("hook", hook);
    fields.Required("hookInfo", hookInfo);
    fields.Required("hitEffect", hitEffect);
    fields.Required("difficultIcon", difficultIcon);
    fields.Required("kulou2", kulou2);
    fields.Required("kulou3", kulou3);
    fields.Handler("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
    fields.Handler("OnReplayButtonPressed", [this] { OnReplayButtonPressed(); });
    fields.Handler("OnMapButtonPressed", [this] { OnMapButtonPressed(); });
    fields.Handler("onClosePop", [this] { onClosePop(); });
    fields.Handler("FlyStar", [this](int gainedIndex) { FlyStar(gainedIndex); });
}

void WinPopup::OnCreate() {
    EndGamePopup::OnCreate();
    // Both sets of buttons stay hidden until Hood ends and ShowNextBtn picks one.
    NextButton->SetActive(false);
    buttonBox->SetActive(false);
}

// Tween callbacks reach back into the popup's fields, so they must not run on after it is
// disabled.
void WinPopup::OnDisable() { KillAllTweens(); }

void WinPopup::SetStars(int stars, int oldStar, int level, bool firstWin) {
    targetLevel = level;
    starsNum = stars;
    ShowStreak();
    // Read before PayBossCoins adds its reward, so the counter starts from the old balance.
    targetCoin = Player().GetCoins();
    CoinsMainText->Set(targetCoin);
    isCoinFlyComplete = true;

    SoundPlayer::PlaySoundFx("29");
    ShowStars(oldStar);
    // Only the improvement counts towards today's stars: going from 1 to 3 adds 2, and an equal or
    // worse replay adds none.
    if (stars > oldStar) {
        LocalDB::AddTodayStar(stars - oldStar);
        // Runs when the level earns its first star, which may come on a later win than the first.
        if (oldStar == 0) DiffcultyHelper::Win(level);
    }
    // Started before the level is loaded, so the buttons arrive even if that load fails and the
    // method returns early.
    Start(Hood());
    const std::optional<LevelInfo> info = FileUtils::LoadLevel(level);
    if (!info) return;
    ShowDifficulty(info->LevelType);
    if (firstWin && Config().beatBossLevelConfiguration.IsBossLevel(level)) PayBossCoins();
}

void WinPopup::ShowStreak() const {
    if (targetLevel < kFirstLevelWithStreak) return;
    targetBox->SetActive(true);
    targetDataLab->Set(fmt::format("winning streak <color=yellow>{}</color> level",
                                   SccessiveVctoryManager::GetInstanse().GetSccessiveVctory()));
}

// Stars that the player already had are simply there; only those gained over the best so far fly in.
void WinPopup::ShowStars(int oldStar) {
    // Used as an index from here on, so a negative best counts as 0.
    firstGainedStar = std::max(oldStar, 0);
    for (int i = 0; i < kAllStars; ++i) {
        starObjects.at(i)->Self().SetActive(i < starsNum);
        starParticles.at(i)->SetActive(i < starsNum);
        if (i >= firstGainedStar) starObjects[i]->Play("Waiting");
    }
    // The animation is named after the number of gained stars. With 1 before and 3 now, stars 1
    // and 2 wait, "2" plays, and FlyStar(0) and FlyStar(1) bring them in.
    if (starsNum > firstGainedStar) animator->Play(std::to_string(starsNum - firstGainedStar));
}

void WinPopup::FlyStar(int gainedIndex) const { starObjects.at(firstGainedStar + gainedIndex)->Play("FlyIn"); }

void WinPopup::ShowDifficulty(LevelTypeOfDifficultyType difficulty) const {
    LogDebug("Won level {} of difficulty {}", targetLevel, static_cast<int>(difficulty));
    // A boss level keeps the template's picture.
    difficultIcon->SetEnabled(difficulty != LevelTypeOfDifficultyType::Normal);
    if (difficulty == LevelTypeOfDifficultyType::Difficulties) difficultIcon->sprite = kulou2;
    if (difficulty == LevelTypeOfDifficultyType::VeryDifficult) difficultIcon->sprite = kulou3;
}

Routine WinPopup::Hood() {
    // An event level shares its number with a main level, whose mark is not its to show or to earn.
    const HoodState state = TempData().EnterThanksLevel ? HoodState::Forfeited : HoodMark::StateOf(targetLevel);
    hookInfo->Set(targetLevel);
    hook->SetActive(state == HoodState::Earned);
    if (state == HoodState::Open) {
        // Saved before the animation, so the mark is kept even if the popup goes during the wait.
        // The buttons then follow after 0.8 + 0.3 = 1.1 seconds; in the other two states there is
        // no wait.
        HoodMark::Earn(targetLevel);
        co_await Seconds(kHoodDelay);
        SoundPlayer::PlaySoundFx("uifeedback2");
        hitEffect->SetActive(true);
        hook->SetActive(true);
        co_await Seconds(kHoodSettleSeconds);
    }
    // AcceptLeavingPress turns presses away until this is set, so it comes before the buttons
    // show.
    isHoodProgress = true;
    ShowNextBtn(starsNum);
}

// Only a result that can be bettered offers a replay.
void WinPopup::ShowNextBtn(int stars) const {
    const Ref<Object> shown = stars == kAllStars ? NextButton : buttonBox;
    shown->SetActive(true);
    BtnScale(shown);
}

void WinPopup::BtnScale(const Ref<Object>& button) const {
    // Starts from nothing, so the button grows in and slightly overshoots its full size.
    button->SetScale(0);
    TweenScale(*this, button, 1, kButtonGrowSeconds).SetEase(Ease::OutBack);
}

bool WinPopup::AcceptLeavingPress() {
    // BeginLeaving is asked last, so a press refused because of the hood mark or the mask does not
    // reach it.
    if (!isHoodProgress || _mask->IsActiveSelf() || !BeginLeaving()) return false;
    SccessiveVctoryManager::GetInstanse().inCoinNum = 0;
    return true;
}

void WinPopup::OnCloseButtonPressed() {
    if (!AcceptLeavingPress()) return;
    const int nextLevel = Player().NextLevel.Value();
    // With level 13 next, winning 12 gives 13 < 13, which is false, so 13 becomes the selected
    // level. Winning 5 gives 6 < 13: a replay, which keeps the selection and returns to the hub.
    const bool replayedOlderLevel = targetLevel + 1 < nextLevel;
    if (!replayedOlderLevel) Player().LastSelectLevel.SetValue(nextLevel);
    // Until there are items to choose before a level, one level leads straight into the next.
    if (replayedOlderLevel || targetLevel == GameplayConstants::slotUnlock || TempDataManager::IsOpenCarry()) {
        LevelExits::GoTo(kHubScene, Self());
    } else {
        const auto loadNextLevel = [] { Globals::Instance()->LoadScene(kLevelScene, true, false); };
        // If the offer appears, it is handed the load to run later; otherwise the next level loads
        // at once.
        if (!DontMissPop::IsShwoDontMissPop(*ParentScreen, {*Globals::Instance(), loadNextLevel})) loadNextLevel();
    }
    if (const Ref<AdsSystem> ads = AdsSystem::Instance()) ads->ShowBanner();
}

void WinPopup::OnReplayButtonPressed() {
    const Ref<GameScreen> screen = ParentScreen.As<GameScreen>();
    // The screen is tested first, so a press that cannot restart does not begin leaving.
    if (screen && AcceptLeavingPress()) LevelExits::Restart(*screen, Self());
}

void WinPopup::OnMapButtonPressed() {
    if (AcceptLeavingPress()) LevelExits::GoTo(kHubScene, Self());
}

}  // namespace orbwright
