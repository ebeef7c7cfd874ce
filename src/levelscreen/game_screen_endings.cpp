// How a level is paused, won, continued and lost, and what is saved of it.
#include "city/carry_items.h"
#include "city/city_manager.h"
#include "engine/core/device/store.h"
#include "features/gold_pig/gold_pig_popups.h"
#include "features/thanksgiving/start_thanks_game_popup.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/event_manager.h"
#include "framework/profile/lives.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/lose_popup.h"
#include "levelscreen/popups/out_of_bubbles_popup.h"
#include "levelscreen/popups/pause_popup.h"
#include "levelscreen/popups/win_popup.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "rules/game_logic.h"
#include "services/ads/ads_system.h"
#include "services/analytics/attribution.h"
#include "services/analytics/report_events.h"
#include "services/backend/backend_events.h"
#include "services/shop/buy_coins_popup.h"
#include "services/shop/buy_coins_widget.h"

namespace orbwright {
namespace {

// Tracked as milestones on the win that unlocks the next level of the main track, so a replay does
// not count again.
constexpr std::array kMilestoneLevels{2, 15, 20, 25, 30};
constexpr float kShortestAdWait = 1;
constexpr float kLongestAdWait = 1.5F;
constexpr float kAfterGoldPigSeconds = 0.15F;

// Gives the record as it was.
int RaiseRecord(const std::string& key, int value) {
    // An equal value is not written again. With 2 stored, a 3 is written and 2 is returned; a 1
    // changes nothing and 2 is returned as well.
    const int old = Store().GetInt(key);
    if (old < value) Store().SetInt(key, value);
    return old;
}

void AnnounceNextLevel() {
    if (const auto ads = AdsSystem::Instance()) ads->ShowBanner();
    Store().SetInt("have_next_level", 1);
}

}  // namespace

void GameScreen::OnPauseButtonPressed() {
    // Ignored before the game has started and after it is won, so that the pause popup cannot come
    // between a win and its popups. The input lock taken below is still held on return.
    if (!gameLogic->GameStarted || gameLogic->GameWon) return;
    playerBubbles->CloseGuideHand(1);
    LockInput();
    OpenPopup("Popups/PausePopup");
}

void GameScreen::EndPause() {
    // The loop runs over a copy, so it stays valid if closing a popup changes the list behind
    // CurrentPopups().
    for (const Ref<Popup>& popup : std::vector(CurrentPopups())) {
        if (popup.Is<ConfirmationPopup>()) popup->Close();
        if (const auto pause = popup.As<PausePopup>()) pause->OnContinueButtonPressed();
    }
}

void GameScreen::PenalizePlayer() {
    FreeLivesChecker->RemoveLife();
    playerBubbles->ClearPrimaryBubbleEffect();
}

void GameScreen::OpenCoinsPopup() { BuyCoinsPopup::Open(); }

Ref<BuyCoinsWidget> GameScreen::ShownCoinCounter() const {
    // The reference is empty while the top canvas is hidden, so a caller has to test it before
    // use.
    if (!TopCanvas->IsActive()) return {};
    return TopCanvas->Find("CoinCounter")->Get<BuyCoinsWidget>();
}

// Leads from the win to its popups. After the delay and the last falling bubbles, a level without
// a special end goes on through OpenWinUI(), the ad if there is one, SaveProgress(), the gold pig
// and at last the win popup. Saving earlier would miss points that are still being scored.
Routine GameScreen::OpenWinPopupAsync() {
    playerBubbles->isSkip = true;
    co_await Seconds(GameplayConstants::WinPopupDelay);
    // What is still falling belongs to the score that is saved.
    co_await Until([this] { return gameLogic->IsWinPlayedOut(); });
    if (HasSpecialLevelEnd()) {
        co_await PlaySpecialLevelEnd();
    } else {
        OpenWinUI();
    }
}

void GameScreen::OpenWinUI() {
    // Without an ads system, or when it has no ad, there is nothing to wait for and the loading
    // tip is not shown. Otherwise the tip stays for a random time between 1 and 1.5 seconds.
    if (const auto ads = AdsSystem::Instance(); !ads || !ads->IsHaveAds()) {
        PlayAdsAndOpenWinUI();
        return;
    }
    adsLoadTip->SetActive(true);
    After(Random().Range(kShortestAdWait, kLongestAdWait), [this] {
        adsLoadTip->SetActive(false);
        PlayAdsAndOpenWinUI();
    });
}

void GameScreen::PlayAdsAndOpenWinUI() {
    // Runs with or without an ad, and ignores whether one was shown. Saving has to come before the
    // popups, because it sets starsBefore and isUnlockNewLevel, which they and the end report
    // read.
    const auto afterAd = [this](bool /*shown*/) {
        SaveProgress();
        OpenGoldPig();
    };
    if (const auto ads = AdsSystem::Instance()) {
        ads->PlayPassLevelAds({*this, afterAd});
    } else {
        afterAd(false);
    }
}

// The two tracks count differently. NextLevelThanks holds the last event level won, so winning 5
// with 4 stored stores 5. NextLevel holds the level to be played next, so winning 12 with 12
// stored stores 13. Any other number is a replay and moves neither, though SaveRecords() has by
// then kept a better result.
void GameScreen::SaveProgress() {
    const int number = Number();
    SaveRecords();
    if (TempData().EnterThanksLevel) {
        if (number - 1 != Player().NextLevelThanks.Value()) return;
        Player().NextLevelThanks.SetValue(number);
        AnnounceNextLevel();
        return;
    }
    // Compared before NextLevel is raised, since afterwards the win that unlocked the level would
    // look like a replay. It is kept in a field because the win popup, its goal box and the boss
    // coins in the report depend on it later.
    isUnlockNewLevel = Player().NextLevel.Value() == number;
    if (isUnlockNewLevel) {
        Player().NextLevel.SetValue(number + 1);
        EventManager::RaiseEvent(LevelUp{number + 1});
        if (std::ranges::count(kMilestoneLevels, number) > 0) AttributionEventBase::Milestone("Level", number).Track();
        AnnounceNextLevel();
        SccessiveVctoryManager::GetInstanse().AddWin();
        CityManager::GetInstanse().OweBookForWin(number);
    }
    // Written for replays too, so that a 1 left by an earlier win does not stay.
    Store().SetInt("unlocked_next_level", isUnlockNewLevel ? 1 : 0);
    // The test looks at the level just unlocked, not the one won. If the boxes began at level 10,
    // winning level 9 would be the first to pass: the goal box is shown for 10, and the surprise
    // box is opened for 9 and shown for 10.
    if (isUnlockNewLevel && number + 1 >= Config().levelBoxes.goalBoxUnlockLevel) {
        Player().AddShowGoalBox(number + 1);
        Player().AddSurpriseBoxOpen(number);
        Player().AddSurpriseBoxShow(number + 1);
    }
    // The items carried into a won level are used up with the win, however the player then leaves it.
    if (TempDataManager::IsOpenCarry()) GamePropsUtility::DeleteCarry();
}

// The level's best stars and score are kept with the win, before any popup, so that a game ended on one keeps them.
void GameScreen::SaveRecords() {
    // The prefix keeps equal level numbers apart: level 7 uses level_stars_7 in the main track and
    // level_stars_thanks_7 in the event.
    const std::string_view series = TempData().EnterThanksLevel ? "thanks_" : "";
    const GameState& state = gameLogic->State();
    // Holds the record from before this win, for the popups to compare with the new stars. A
    // second call for the same win would read back the record just raised and lose that
    // difference.
    starsBefore =
        RaiseRecord(fmt::format("level_stars_{}{}", series, Number()), state.CalculateStar(gameInfo->levelInfo));
    RaiseRecord(fmt::format("level_score_{}{}", series, Number()), state.Score);
}

// The stars that the pig has not had yet drop into it before the win popup comes.
void GameScreen::OpenGoldPig() {
    const auto fill = GoldPig::FillAfterWin(Number(), gameLogic->State().CalculateStar(gameInfo->levelInfo));
    // An empty result means that the pig has nothing to show, and the win popup follows at once.
    if (!fill) return OpenWinPopupAndRating();
    OpenPopup<GetCoinPigStarPopUp>(GetCoinPigStarPopUp::kName, [this, fill = *fill](GetCoinPigStarPopUp& popup) {
        popup.SetStar(fill.oldStar, fill.newStar, fill.oldCoins, fill.newCoins);
        // The rest of the sequence hangs on this callback: the win popup is opened 0.15 seconds
        // after the pig's popup calls it.
        popup.closeCall = {*this, [this] { After(kAfterGoldPigSeconds, [this] { OpenWinPopupAndRating(); }); }};
    });
}

void GameScreen::OpenWinPopupAndRating() {
    OpenWinPopup();
    OpenCommentPop();
}

void GameScreen::OpenWinPopup() {
    // Reported before the branch, so that wins of both tracks are covered, and after
    // SaveProgress(), whose isUnlockNewLevel decides the boss coins.
    ReportLevelEnd(true);
    if (TempData().EnterThanksLevel) {
        OpenPopup<StartThanksGamePopup>("Popups/StartThanksGamePopup",
                                        [this](StartThanksGamePopup& popup) { FillThanksResult(popup); });
        return;
    }
    OpenPopup<WinPopup>("Popups/WinPopup", [this](WinPopup& popup) { FillWinPopup(popup); });
}

// The event's levels keep their records apart from the main track's.
void GameScreen::FillThanksResult(StartThanksGamePopup& popup) const {
    const int number = Number();
    const GameState& state = gameLogic->State();
    popup.LevelData(number, false);
    popup.SetScore(state.Score);
    popup.SetStars(state.CalculateStar(gameInfo->levelInfo), starsBefore, number);
}

void GameScreen::FillWinPopup(WinPopup& popup) const {
    const int number = Number();
    const GameState& state = gameLogic->State();
    const int stars = state.CalculateStar(gameInfo->levelInfo);
    popup.SetStars(stars, starsBefore, number, isUnlockNewLevel);
    popup.ShowGoalBox(isUnlockNewLevel);
    popup.SetScore(state.Score);
    popup.SetLevel(number);
}

Routine GameScreen::OpenOutOfBubblesPopupAsync() {
    co_await Seconds(GameplayConstants::OutOfBubblesPopupDelay);
    // The win is looked up only after the delay, because the level may still be won while it runs.
    if (!gameLogic->GameWon) OpenOutOfBubblesPopup();
}

void GameScreen::OnGameContinued() {
    CloseTopCanvas();
    UnlockInput();
}

void GameScreen::OpenOutOfBubblesPopup() {
    SoundPlayer::PlaySoundFx("31");
    // Opened here for the popup and closed again by OnGameContinued() or OpenLosePopup(),
    // whichever way the player goes.
    OpenTopCanvas();
    OpenPopup<OutOfBubblesPopup>("Popups/OutOfBubblesPopup", [this](OutOfBubblesPopup& popup) {
        popup.SetInfo(*this, gameInfo->levelInfo, *gameLogic);
    });
}

Routine GameScreen::OpenLosePopupAsync() {
    co_await Seconds(GameplayConstants::LosePopupDelay);
    OpenLosePopup();
}

void GameScreen::OpenLosePopup() {
    CloseTopCanvas();
    SoundPlayer::PlaySoundFx("30");
    ReportLevelEnd(false);
    OpenPopup<LosePopup>("Popups/LosePopup", [this](LosePopup& popup) { popup.SetScore(gameLogic->State().Score); });
}

void GameScreen::ReportLevelEnd(bool won) const {
    const GameState& state = gameLogic->State();
    // Boss coins are reported only for the win that unlocks the next level; a loss or a replay
    // reports 0.
    const bool paysBossCoins = won && isUnlockNewLevel && Config().beatBossLevelConfiguration.IsBossLevel(Number());
    const std::initializer_list<std::pair<std::string_view, int>> values{
        {"level", Number()},
        {"levelid", Number()},
        {"leveltype", 1},
        {"duration", TimeHelper::GetTimeSecond() - startTime},
        {"result", won ? 1 : 2},
        {"score", state.Score},
        {"star", state.CalculateStar(gameInfo->levelInfo)},
        {"remainshot", playerBubbles->shootBubblesNum},
        {"remainbubble", 0},
        {"usebomb", playerBubbles->saveBombNum},
        {"usemissile", playerBubbles->saveHitNum},
        {"oncemaxdrop", gameLogic->maxFaillNum},
        {"coinochg", paysBossCoins ? WinPopup::kBossCoins : 0},
        {"coinnew", Player().GetCoins()},
    };
    std::string body;
    // The separator goes before every pair but the first, so level 12 begins with
    // level,12|levelid,12|leveltype,1. The order of the list above is the order in the text.
    for (const auto& [name, value] : values) body += fmt::format("{}{},{}", body.empty() ? "" : "|", name, value);
    Track(GameOverEnd{body});
    Game_Over_End(body).Track();
}

}  // namespace orbwright
