/*
 * Takes one attempt at a level from binding through opening and play to win, loss, continue or
 * restart, and keeps its score and bubble count. SetGameInfo has to come first, because Info
 * throws until a level is bound. StartGame locks input and plays the entrances, and OnOpened gives
 * the lock back and lets play begin. A loss ends the waits before it zeroes the counters and
 * empties the board. A restart is such a loss followed by a new start of the screen.
 */
#include "rules/game_logic.h"

#include "city/bubble_dragon.h"
#include "city/carry_items.h"
#include "combos/combination_bomb_manager.h"
#include "framework/event_manager.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "level/diffculty.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/sccessive_vctory_manager.h"
#include "levelscreen/score_widget.h"
#include "rules/battle_system.h"
#include "rules/game_scroll.h"
#include "rules/guide_manager.h"
#include "services/ads/ads_system.h"
#include "services/analytics/report_events.h"
#include "services/analytics/report_manager.h"
#include "shooter/bubble_factory.h"

namespace orbwright {

void GameLogic::Bind(Fields& fields) {
    fields.Required("gameScreen", gameScreen);
    fields.Required("gameScroll", gameScroll);
    fields.Required("playerBubbles", playerBubbles);
    fields.Required("gameUi", gameUi);
    dragons.Bind(fields);
}

void GameLogic::OnCreate() {
    gameState.OnChangeGoals.Connect(*this, [this] { OnChangeGolas(); });
}

void GameLogic::OnChangeGolas() {
    // Lowered first, so that the goal check no longer waits for the collection just reported.
    --_waitForCollect;
    CheckGoals();
}

void GameLogic::OnEnable() {
    // The qualified name means the event; inside the class plain CheckGoals would find the method.
    // OnDisable must list the same events.
    EventManager::RegisterListener<orbwright::CheckGoals, TurKeyMoveEndAndDesSomeBubble>(*this);
}
void GameLogic::OnDisable() {
    EventManager::UnregisterListener<orbwright::CheckGoals, TurKeyMoveEndAndDesSomeBubble>(*this);
}

void GameLogic::OnQuit() {
    // Leaving a bound level that is not won counts as one failure.
    if (gameInfo && !GameWon && !failureCounted) CountFailure();
}

void GameLogic::CountFailure() {
    // OnQuit asks this flag but CountFailure does not, so another caller has to ask it too.
    failureCounted = true;
    DiffcultyHelper::AddFailCount(GetTargetLevel());
}

GameInfo& GameLogic::Info() const {
    if (!gameInfo) throw Fault("no level is bound");
    return *gameInfo;
}

void GameLogic::SetGameInfo() {
    gameInfo = GameInfo::Instance();
    _isRingExplodeBubbles = _isWaitPaintColor = false;
    paintJumps = 0;
    // Built again from the level for each binding, so nothing of the last one is carried over.
    paintWinCondition.emplace(GetLevelInfo());
    CombinationBombManager& fusions = CombinationBombManager::GetInstanse();
    // The manager is shared, so it gets this level's objects and then loses what it held from
    // before.
    fusions.SetCombinationBombData(*gameScreen, *this, *BubbleFactory::Instance());
    fusions.Clear();
    if (GetLevelType() == LevelType::PaintColor) InitColorPaint(GetLevelInfo(), Info().tilePositions);
    _waitForCollect = 0;
    SccessiveVctoryManager::GetInstanse().inCoinNum = 0;
}

Routine GameLogic::StartGame() {
    // Given back in OnOpened, which Carry receives as its callback after the dragon's entrance is
    // over.
    LockInput();
    co_await BubbleDragon::Dragon(GetLevelInfo(), Ref<Component>(this), gameScreen, playerBubbles,
                                  BubbleFactory::Instance(), FxPool::Instance(), dragons);
    co_await GamePropsUtility::Carry({*this, [this] { OnOpened(); }}, gameScreen, playerBubbles, gameInfo,
                                     FxPool::Instance());
}

void GameLogic::OnOpened() {
    gameScreen->InitShowTurkey();
    UnlockInput();
    GameStarted = true;
    HitStarBubble = false;
    // A restart in place skips the guide, the ads pop and the lent items. The exchange uses the
    // flag up, so the next ordinary opening has them again.
    if (std::exchange(IsRestartGame, false)) return;
    GuideManager::TryOpenGuide(*gameScreen, GetLevelInfo(), *playerBubbles);
    // The items are given by the pop's callback when it opens, or at once when it does not.
    if (!AdsSystem::TryOpenRemovesAdsPop(*gameScreen, {*this, [this] { AddBattleItem(); }})) AddBattleItem();
}

void GameLogic::LockInput() { gameScreen->LockInput(); }
void GameLogic::UnlockInput() { gameScreen->UnlockInput(); }

// Returns at once; the routine gives back its own lock when the time is up.
void GameLogic::LockInput(float waitTime) { Start(HoldInputLock(waitTime)); }

Routine GameLogic::HoldInputLock(float seconds) {
    LockInput();
    co_await Seconds(seconds);
    UnlockInput();
}

namespace {

std::vector<PurchasableBoosterBubbleType> OfferedBoosters(const LevelInfo& level) {
    using enum PurchasableBoosterBubbleType;
    std::vector<PurchasableBoosterBubbleType> offered;
    for (const auto& [type, available] :
         {std::pair(SuperAim, level.IsSuperAimAvailable), std::pair(RainbowBubble, level.IsRainbowBombAvailable),
          std::pair(HorizontalBomb, level.IsHorizontalBombAvailable),
          std::pair(CircleBomb, level.IsCircleBombAvailable)}) {
        if (available) offered.push_back(type);
    }
    // A level that offers none hides the bar.
    if (offered.empty()) {
        // Keeps the result from being empty, because AddBattleItem draws from it. With SuperAim
        // and CircleBomb available the draw is between those two; with nothing available it is
        // among all kinds.
        const auto every = EnumValues<PurchasableBoosterBubbleType>();
        offered.assign(every.begin(), every.end());
    }
    return offered;
}

}  // namespace

void GameLogic::AddBattleItem() {
    BattleSystem& battle = BattleSystem::Instance();
    // The exchange makes the loan good for one opening.
    if (std::exchange(battle.IsTempStimulateItem, false)) {
        // A lent booster of a kind that the level does not offer could not be used at all.
        const auto types = OfferedBoosters(GetLevelInfo());
        const PurchasableBoosterBubbleType type = Random().Pick(types);
        battle.SetTempStimulateItem(type, 1);
        EventManager::RaiseEvent(TempStimulateItemEvent{type, Vec2(0)});
    }
    if (Player().IsShowDontGaveUpRewards.Value()) {
        // Cleared before the flights are raised, so the reward is shown once.
        Player().IsShowDontGaveUpRewards.SetValue(false);
        SetPurchasablePos();
    }
}

void GameLogic::BuyGift() { Start(BuyGiftEffect()); }

Routine GameLogic::BuyGiftEffect() {
    constexpr float kChestSeconds = 2.5F;
    // The booster flights wait until the chest has had its 2.5 seconds.
    co_await Seconds(kChestSeconds);
    SetPurchasablePos();
}

void GameLogic::SetPurchasablePos() {
    using enum PurchasableBoosterBubbleType;
    // One flight for each of the four kinds, with x values from -250 to 250 to keep them apart.
    // They are raised whatever the level offers.
    static constexpr std::array<BuyLevelItemEvent, 4> kFlights{
        {{RainbowBubble, {-100, 0}}, {HorizontalBomb, {100, 0}}, {CircleBomb, {250, 0}}, {SuperAim, {-250, 0}}}};
    for (const BuyLevelItemEvent& flight : kFlights) EventManager::RaiseEvent(flight);
}

void GameLogic::EndGame() {
    // A win is closed once: a second call returns before the result is reported again. A game that
    // is not won passes through each time.
    if (GameWon && std::exchange(winClosed, true)) return;
    // Stored before ReportPoint, which sends it with an ordinary win.
    Battle().SurplusStep = playerBubbles->NumBubblesLeft;
    if (GameWon) {
        BattleSystem::Instance().EndBattle();
        ReportPoint(true, LevelLoseType::Normal);
    }
    GameStarted = false;
    playerBubbles->OnGameEnded();
}

void GameLogic::ContinueGame(E_AddStepType type) {
    GameLost = GameWon = false;
    GameStarted = true;
    gameScreen->OnGameContinued();
    playerBubbles->OnGameContinued(type);
}

void GameLogic::OnGameLose(LevelLoseType levelLoseType) {
    hasLeft = true;
    GameStarted = false;
    BattleSystem::Instance().EndBattle();
    ReportPoint(false, levelLoseType);
    // Has to come before the counters are zeroed, or a wait ending later could count them down
    // again.
    EndAttemptWaits();
    // What they would have counted down: the flights and jumps that were under way, and the waves.
    _waitForCollect = waitAircraftBubbleFly = paintJumps = m_needRemoveFloating = 0;
    _isWaitPaintColor = false;
    gameScroll->Reset();
    GetLevel().ClearTiles();
    playerBubbles->ClearPrimaryBubbleEffect();
    playerBubbles->OnGameRestarted();
    // Comes last, when the board and the launcher have been cleared.
    BubbleFactory::Instance()->Pools().ReturnAll();
}

// The scene goes only after its transition, or not at all for a replay in place, and until then nothing of the attempt
// may go on against the cleared board. The subscriptions stay, for the next attempt.
void GameLogic::EndAttemptWaits() {
    EndWaits();
    gameScroll->EndWaits();
    playerBubbles->EndWaits();
    // The level screen refills a boss's board after a wait.
    gameScreen->StopRoutines();
    // The pools outlive the scene; what waits on their bubbles, covers and turkeys belongs to the attempt.
    for (const Ref<Component>& part :
         BubbleFactory::Instance()->Pools().Self().GetAllInChildren<Component>(Search::All))
        part->EndWaits();
}

void GameLogic::RestartGame() {
    // Restarting counts as a normal loss in the reports and goes through the same clearing.
    OnGameLose(LevelLoseType::Normal);
    gameScreen->OnGameRestarted();
    gameScreen->initUIPoint();
    IsRestartGame = true;
    ReportManager::TrackGeneral("level_start", "level", GetTargetLevel());
}

void GameLogic::Reset() {
    gameState.Reset();
    // IsRestartGame is not among these, because it has to last until OnOpened reads it.
    GameLost = GameStarted = GameWon = isShowAddBubble = isTimeLen = winClosed = hasLeft = failureCounted = false;
    m_needRemoveFloating = maxFaillNum = waitAircraftBubbleFly = 0;
    ResetBlockers();
}

void GameLogic::ReportPoint(bool isWin, LevelLoseType levelLoseType) {
    const BattleData& battle = Battle();
    // Holiday levels have reports of their own and are left out of the general level_end.
    const bool holiday = TempData().EnterThanksLevel;
    const int stars = gameState.CalculateStar(GetLevelInfo());
    if (!isWin) {
        (holiday ? Fail_Thanks_Level : Fail_Level)(battle.ID, battle.BuyStep, battle.MakeStep, battle.Duration(),
                                                   static_cast<int>(levelLoseType))
            .Track();
    } else if (holiday) {
        Pass_Thanks_Level(battle.ID, stars, battle.Step, battle.BuyStep, battle.MakeStep, battle.Duration()).Track();
    } else {
        // Only this report carries the shots left over, which EndGame stores beforehand.
        Pass_Level(battle.ID, stars, battle.Step, battle.BuyStep, battle.MakeStep, battle.Duration(),
                   battle.SurplusStep)
            .Track();
    }
    if (!holiday)
        ReportManager::TrackGeneral(
            "level_end", JsonText::Object({{"level", GetTargetLevel()}, {"success", isWin ? "True" : "False"}}));
}

void GameLogic::AddScore(int points) {
    // Stops at the limit of the type where a plain sum would overflow.
    gameState.Score = SaturatingAdd(gameState.Score, points);
    gameUi->UpdateScore(gameState.Score);
    // In a boss level the score does not decide the stars on screen.
    if (GetLevelType() != LevelType::Boss) gameScreen->ResolveScoreIsStar(gameState.Score);
}

void GameLogic::GetScreenBubbleNum() {
    // Counts the board afresh in spite of the name, which suggests a plain getter. From then on
    // OnBubbleExploded lowers the number and AddScreenBubbleNum raises it one at a time.
    ScreenBubbleNum = static_cast<int>(GetLevel().Bubbles().size());
    gameUi->UpdateBubbleNum(ScreenBubbleNum);
}

void GameLogic::AddScreenBubbleNum() { gameUi->UpdateBubbleNum(++ScreenBubbleNum); }

}  // namespace orbwright
