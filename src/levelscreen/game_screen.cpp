/*
 * Builds a level and leads it from the loading screen to the first shot. initUIPoint loads the
 * level data, creates the bubbles row by row and ends by starting CameraPreviewMove.
 * CutsceneComplete then starts two strands side by side: a chain of popups that ends by unlocking
 * the input and starting the game logic, and the slide that brings in the launcher. gameInfo holds
 * the level that all these steps share, and IsInputLocked counts the holders that keep the player
 * from shooting. For a replay, OnGameRestarted clears the scene before initUIPoint runs again.
 */
#include "levelscreen/game_screen.h"

#include "bubbles/blockers.h"
#include "city/dice.h"
#include "combos/fx_pool.h"
#include "features/turkey/turkey_manager.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/event_manager.h"
#include "framework/profile/lives.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/transition.h"
#include "framework/sound/sound_player.h"

#include "level/file_utils.h"
#include "levelscreen/booster_bar.h"
#include "levelscreen/cooking_panel.h"
#include "levelscreen/goal_widgets.h"
#include "levelscreen/popups/bubble_popups.h"
#include "levelscreen/popups/hood_mark.h"
#include "levelscreen/popups/level_goals_popup.h"
#include "levelscreen/score_widget.h"
#include "rules/battle_system.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"
#include "services/ads/ads_system.h"
#include "services/analytics/attribution.h"
#include "services/analytics/report_events.h"
#include "services/analytics/report_manager.h"
#include "services/backend/backend_events.h"
#include "shooter/bubble_factory.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

constexpr float kCameraDepth = -10;
// The board leaves a little of the screen's width free.
constexpr float kFieldMargin = 1.02F;
constexpr float kTurkeyTopPivotHeight = 0.71F;
// Heights closer than this, in world units, are one: the row laid at the top line counts as standing on it.
constexpr float kSameHeight = 1e-4F;
// In cells above the top row's middle, and in world units below the line.
constexpr float kTopLineRise = 0.6F;
constexpr float kCeilingGap = 0.15F;
// A shorter board is seen whole from the start.
constexpr int kLeastRowsForPreview = 9;
constexpr float kRestartPreviewTime = 0.8F;
constexpr Vec2 kGameBoxHidden{0, -800};
// The booster bar waits this far below its place, in world units: from under the screen's edge it rises to stand a
// little above it.
constexpr float kBoosterBarDrop = 8.06F - (kDesignHalfHeight - 0.9F);

}  // namespace

void GameScreen::Bind(Fields& fields) {
    BaseScreen::Bind(fields);
    fields.Required("GameLogic", gameLogic);
    fields.Required("GameScroll", gameScroll);
    fields.Required("Shooter", shooter);
    fields.Required("PlayerBubbles", playerBubbles);
    fields.Required("GameUi", gameUi);
    fields.Required("LevelGoalsWidget", levelGoalsWidget);
    fields.Required("FreeLivesChecker", FreeLivesChecker);
    fields.Required("GameBox", GameBox);
    fields.Required("topLine", topLine);
    fields.Required("adsLoadTip", adsLoadTip);
    fields.Required("TopCanvas", TopCanvas);
    fields.Required("levelText", _levelText);
    fields.Required("mascot", mascot);
    fields.Required("bubbleSizeSprite", m_bubbleSizeSprite);
    fields.Required("m_skipBtn", m_skipBtn);
    fields.Required("inGameBoostersWidget", inGameBoostersWidget);
    fields.Required("lujing", lujing);
    fields.Required("DiceSctipt", DiceSctipt);
    fields.Required("HitAnimator", HitAnimator);
    fields.Records("ByScore", diffcultyConfiguration.list);
    fields.Records("ByFailures", diffcultyConfiguration_level.list);
    fields.Optional("LevelNum", LevelNum);
    fields.Optional("previewTime", previewTime);
    fields.Optional("previewMoveTime", previewMoveTime);
    fields.Optional("moveInTime", moveInTime);
    fields.Handler("OnPauseButtonPressed", [this] { OnPauseButtonPressed(); });
    fields.Handler("OnClickSkipBtn", [this] { OnClickSkipBtn(); });
    BindSpecialLevels(fields);
}

void GameScreen::OnEnable() {
    if (const auto ads = AdsSystem::Instance())
        ads->AdsOpenFailCallBack = {*this, [this] { OpenPopup("Popups/CutOffNetPop"); }};
    EventManager::RegisterListener<ScreenUnLockEvent, HitBossEvent, TryAddBubble>(*this);
}

void GameScreen::OnDisable() {
    if (const auto ads = AdsSystem::Instance()) ads->AdsOpenFailCallBack = {};
    // Drops the shared level that OnCreateFinish published, so it doesn't outlast the screen.
    GameInfo::ReleaseInstance();
    EventManager::UnregisterListener<ScreenUnLockEvent, HitBossEvent, TryAddBubble>(*this);
}

void GameScreen::OnStart() {
    BaseScreen::OnStart();
    initUIPoint();
    // When the level could not be loaded there is no gameInfo, and Number would read through a
    // null pointer.
    if (gameInfo) ReportManager::TrackGeneral("level_start", "level_start", Number());
    TrackNextDay();
}

void GameScreen::UnlockInput() {
    // Only the step that lands on 0 does the work below. From 2 locks the first unlock leaves 1
    // and returns, the second reaches 0 and goes on. An unlock from 0 gives -1 and also returns;
    // the lock that brings it back to 0 does none of this work.
    if (--IsInputLocked != 0) return;
    GhostBubbleManager::GetInstanse().SetGhostType(gameScroll->ghostType);
    gameLogic->ResetCurBubbleColor();
}

Object& GameScreen::GoalsPanel() const { return levelGoalsWidget->Self(); }

bool GameScreen::CanPlayerShoot() const {
    return playerBubbles->NumBubblesLeft > 0 && IsInputLocked == 0 && gameLogic->GameStarted && CurrentPopups().empty();
}

float GameScreen::GetTop() const { return topLine->Position().y - kCeilingGap; }
float GameScreen::TopLineHeight() const { return GetTopRowHeight() + gameInfo->GetLayout().TileHeight * kTopLineRise; }

Vec3 GameScreen::CalculateTopLinePos() const {
    // The result depends on where the camera stands and how much it shows at the time of the call.
    // Callers that want the line of the resting view must ask while the camera is at height 0.
    return Camera::Main()->ViewportToWorld(
        {0, gameInfo->levelInfo.turkeyBubble ? kTurkeyTopPivotHeight : GameplayConstants::TopPivotHeight});
}

int GameScreen::SelectedLevel() const {
    const int selected =
        (TempData().EnterThanksLevel ? Player().LastSelectLevelThanks : Player().LastSelectLevel).Value();
    // Zero means that no level is selected. A number past the last level is cut down to it: with
    // maxLevel 500, a stored 501 plays 500.
    return selected == 0 ? LevelNum : std::min(selected, Config().game.maxLevel);
}

void GameScreen::initUIPoint() {
    // CreateRow only appends to this list, so without the clearing a replay would keep the guide
    // cells of the previous build.
    guidePosList.clear();
    InitializeLevel();
}

bool GameScreen::LoadLevel(int levelNum) {
    std::optional<LevelInfo> levelInfo = FileUtils::LoadLevelGame(levelNum);
    if (!levelInfo) {
        // The caller has to stop on false: the hub is already being loaded, and gameInfo is left
        // as it was.
        Transition::LoadLevel(kHubScene);
        return false;
    }
    // Both steps work on the local copy and so must run before it is moved into the GameInfo.
    levelInfo->ComputeStarScores();
    levelInfo->SetItemsState();
    gameInfo = std::make_shared<GameInfo>(std::move(*levelInfo), m_bubbleSizeSprite->size / kPixelsPerUnit);
    return true;
}

void GameScreen::InitializeLevel() {
    // Hides the panel left from an earlier run; it returns only when the goals popup closes and
    // CutsceneComplete's callback hands it the level.
    cookingCollectPanel->Init();
    const int number = SelectedLevel();
    GhostBubbleManager::GetInstanse().Reset(*gameLogic);
    (TempData().EnterThanksLevel ? Enter_Thanks_Level : Enter_Level)(number).Track();
    startTime = TimeHelper::GetTimeSecond();
    const std::string body = fmt::format("level,{0}|levelid,{0}|leveltype,1", number);
    Track(SendGameStart{body});
    Send_Game_Start(body).Track();

    if (!LoadLevel(number)) return;
    BattleSystem::Instance().StartBattle(number, static_cast<float>(Time().realNow), gameInfo->levelInfo.NumBubbles);
    // The factory learns of the level before CreateLevel asks it for bubbles; its second step,
    // PostLevelInitialize, waits until the board is filled.
    BubbleFactory::Instance()->PreLevelInitialize(gameInfo->levelInfo);
    CreateLevel();
    OnCreateFinish();
    // A level without the orb goes without the bar too.
    const LevelInfo& levelInfo = gameInfo->levelInfo;
    inGameBoostersWidget->Self().SetActive(!levelInfo.IsCloseEnergy);
    if (!levelInfo.IsCloseEnergy) inGameBoostersWidget->Initialize(levelInfo);
    ShowTurkeyBg();
}

float GameScreen::Difficulty() const {
    const float score = DiffcultyHelper::GetDiffcultyScore();
    const int fails = DiffcultyHelper::GetAgedFail(Number());
    float p = diffcultyConfiguration.GetDiffculety(Number(), score);
    // Failures at this level outrank the score: once there is one, the second table's answer
    // replaces p, unless that table has no opinion.
    if (DiffcultyHelper::GetFail(Number()) > 0) {
        const float kinder = diffcultyConfiguration_level.GetDiffculety(Number(), static_cast<float>(fails));
        if (kinder != DiffcultyConfiguration::kNoOpinion) p = kinder;
    }
    AttributionEventBase{"Diffculty_Score", {{"score", fmt::format("{}", score)}}}.Track();
    AttributionEventBase{"Diffculty_P", {{"p", fmt::format("{}", p)}}}.Track();
    // The present try is counted too, so 2 failures are sent as try 3.
    AttributionEventBase{"Diffculty_TryCount", {{"trycount", std::to_string(SaturatingAdd(fails, 1))}}}.Track();
    return p;
}

void GameScreen::CreateLevel() {
    _levelText->Set(GetGameUITextNum(std::to_string(Number()), UITextType::TopCanvas));
    Camera& camera = *Camera::Main();
    camera.MoveTo({0, 0, kCameraDepth});
    // Fits the view's width to the board and turns it into half a height by the design's
    // proportions. For a board 10 wide and a design twice as tall as wide, this gives 10 * 1.02 *
    // 2 / 2 = 10.2.
    camera.SetHalfHeight(gameInfo->GetLayout().TotalWidth * kFieldMargin * kDesignSize.y / kDesignSize.x / 2);
    gameInfo->top = camera.HalfHeight();

    // Read only after the camera has been placed and sized, since the line is a fixed share of the
    // view.
    const float topY = CalculateTopLinePos().y;
    // A tall board shows its top row whole under the top bar, the rows above it hidden by the bar; as the field moves
    // by whole rows, it stays so until the first row comes to rest at the top line. A turkey's board stands on the
    // fence instead.
    if (!gameInfo->levelInfo.turkeyBubble) gameInfo->LowerToRowAt(topY);
    // Worked out once and handed to every row, because each call also sends three tracking events.
    const float difficulty = Difficulty();
    const int rows = gameInfo->level.Rows;
    // Row 0 is the top row, so the greatest index at or above the line is the hidden row nearest
    // to it. It stays 0 when no row reaches that high.
    int lowestHiddenRow = 0;
    for (int row = rows - 1; row >= 0; --row) {
        CreateRow(row, difficulty);
        if (gameInfo->tilePositions[row][0].y >= topY - kSameHeight) lowestHiddenRow = std::max(lowestHiddenRow, row);
    }
    // Counts the rows beneath the hidden ones. With 12 rows of which 0 to 3 stand at or above the
    // line, it is 12 - 1 - 3 = 8.
    m_lockMoveRow = rows - 1 - lowestHiddenRow;
    DrawTopLine();
}

void GameScreen::DrawTopLine() const {
    topLine->SetPosition(Vec2(0, TopLineHeight()));
    // The scale grows with the camera's view, so the line keeps its size on the screen however
    // wide the board is.
    topLine->SetScale(Camera::Main()->HalfHeight() / kDesignHalfHeight);
    topLine->SetActive(true);
}

void GameScreen::CreateRow(int row, float difficulty) {
    const BubbleFactory& factory = *BubbleFactory::Instance();
    LevelInfo& levelInfo = gameInfo->levelInfo;
    for (int column = 0; column < gameInfo->level.RowLength(row); ++column) {
        const TileInfo tile = levelInfo.GetTile(row, column);
        const Vec3 position = WithZ(gameInfo->tilePositions[row][column]);
        if (std::holds_alternative<GuideBubbleTileinfo>(tile)) guidePosList.push_back(position);
        if (const auto* blocker = std::get_if<BlockerTileInfo>(&tile);
            blocker != nullptr && blocker->BubbleType == BlockerBubbleType::VoidBubble)
            levelInfo.haveVoid = true;
        // A random bubble is made with the level as filled so far: the rows below and the cells to
        // the left are already placed, as CreateLevel goes from the bottom row up.
        const auto* random = std::get_if<RandomBubbleTileInfo>(&tile);
        const Ref<Bubble> bubble =
            random != nullptr
                ? factory.CreateRandomBubble(*random, gameInfo->level, {row, column}, difficulty, levelInfo.randomRange)
                : factory.CreateBubble(tile);
        // A tile may yield no bubble; its cell then stays empty.
        if (!bubble) continue;
        bubble->Self().SetPosition(position);
        gameInfo->level.Place(*bubble, {row, column});
    }
}

void GameScreen::OnCreateFinish() {
    const LevelInfo& levelInfo = gameInfo->levelInfo;
    isInPut = false;
    BubbleFactory::Instance()->PostLevelInitialize(gameInfo->level);
    gameUi->scoreWidget->Fill(levelInfo);
    star1Boo = star2Boo = star3Boo = false;
    levelGoalsWidget->Initialize(levelInfo.Goals);
    // The level is published before the logic and the scroll are told to take it up, as neither
    // call passes it along.
    GameInfo::SetInstance(gameInfo);
    gameLogic->SetGameInfo();
    gameScroll->SetGameInfo(*topLine);
    lujing->SetActive(false);
    GameBox->SetAnchoredPosition(kGameBoxHidden);
    Object& bar = inGameBoostersWidget->Self();
    // Remembered at the first build only. By a replay the bar has been moved, and reading its
    // place again could take a lowered position for its rest.
    if (!boosterBarRest) boosterBarRest = bar.AnchoredPosition();
    bar.SetAnchoredPosition(*boosterBarRest - Vec2(0, kBoosterBarDrop * kPixelsPerUnit));
    HitAnimator->Self().SetActive(false);
    gameLogic->GetScreenBubbleNum();
    m_skipBtn->SetActive(false);
    PlaceBoss();
    EventManager::RaiseEvent(TopUITypeInfo{levelInfo.Type});
    Start(CameraPreviewMove());
}

Routine GameScreen::CameraPreviewMove() {
    Camera& camera = *Camera::Main();
    const bool pans = gameInfo->levelInfo.Type == LevelType::Normal && gameInfo->level.Rows >= kLeastRowsForPreview;
    // The pan begins with the top row where it will come to rest.
    const float top = std::max(GetTopRowHeight() - CalculateTopLinePos().y, 0.0F);
    // Done before the wait, so that the board's top is already in view when the loading screen
    // goes.
    if (pans) camera.MoveTo({0, top, kCameraDepth});
    co_await Until([] { return !Globals::Instance()->loadingUI->IsLive(); });
    if (pans) {
        co_await Seconds(previewTime);
        TweenValue(*this, top, 0, previewMoveTime, [](float y) {
            Camera::Main()->MoveTo({0, y, kCameraDepth});
        }).SetEase(Ease::OutCubic);
        // The tween runs by itself; this wait of equal length keeps the popups back until the
        // camera is down.
        co_await Seconds(previewMoveTime);
    }
    co_await NextFrame();
    CutsceneComplete();
}

void GameScreen::CutsceneComplete() {
    // This one lock is given back by play in OpenNewBubble, which every way through the popups
    // reaches. A new step in the chain must pass control on, or the input stays locked.
    LockInput();
    SoundPlayer::PlayBGMusic("1002");
    OpenPopup<LevelGoalsPopup>("Popups/LevelGoalsPopup", [this](LevelGoalsPopup& popup) {
        popup.SetGoals(gameInfo->levelInfo);
        popup.CloseCB = {*this, [this] {
                             cookingCollectPanel->SetData(gameInfo->levelInfo);
                             OpenHoodGoals();
                         }};
    });
    playerBubbles->ShowSpecialGauges(gameInfo->levelInfo);
    // Shows the count while the launcher slides in; playerBubbles itself is initialized only when
    // the slide ends.
    playerBubbles->SetStepNumberText(gameInfo->levelInfo.NumBubbles);
    TweenAnchoredMove(*this, GameBox, Vec2(0), moveInTime).SetEase(Ease::OutBack).OnComplete([this] {
        gameBoxMovecomplete();
    });
    TweenAnchoredMove(*this, inGameBoostersWidget->Self(), *boosterBarRest, moveInTime);
}

void GameScreen::OpenHoodGoals() {
    const int number = Number();
    // Without a banner to show, the chain goes straight on, so the lock from CutsceneComplete is
    // still released.
    if (number < GameplayConstants::hood_goals_level || HoodMark::StateOf(number) != HoodState::Open)
        return OpenNewBubble();
    OpenPopup<HoodGoalsPopup>("Popups/HoodGoalsPopup", [this, number](HoodGoalsPopup& popup) {
        popup.SetLevel(number);
        popup.CloseCB = {*this, [this] { OpenNewBubble(); }};
    });
}

void GameScreen::OpenNewBubble() {
    const LevelInfo& levelInfo = gameInfo->levelInfo;
    // The end of the popup chain: it runs at once when there is no new bubble to present, or else
    // is handed to the popup as its callback.
    const auto play = [this] {
        UnlockInput();
        gameLogic->Start(gameLogic->StartGame());
    };
    if (!levelInfo.openNewBubble || TempData().EnterThanksLevel) return play();
    OpenPopup<NewBubblePopup>("Popups/NewBubblePopup",
                              [&](NewBubblePopup& popup) { popup.SetIcon(levelInfo.BubbleData, {*this, play}); });
}

void GameScreen::gameBoxMovecomplete() {
    playerBubbles->Initialize(gameInfo->levelInfo);
    shooter->Initialize();
    lujing->SetActive(true);
    isInPut = true;
    // The launcher comes to life.
    HitAnimator->Self().SetActive(true);
    HitAnimator->SetEnabled(true);
    HitAnimator->Play("start");
}

void GameScreen::ResetObjectPools() {
    BubbleFactory::Instance()->Pools().ReturnAll();
    for (const Ref<ObjectPool>& pool : FxPool::Instance()->Self().GetAllInChildren<ObjectPool>())
        pool->ResetWithoutGetComponent();
}

// Leaves the scene ready for initUIPoint but builds nothing itself. gameInfo still holds the old
// level here, which is how a turkey is known to need clearing.
void GameScreen::OnGameRestarted() {
    previewTime = kRestartPreviewTime;
    if (gameInfo->levelInfo.turkeyBubble) TurkeyManager::GetInstanse().ClearTurkey();
    // Routines and tweens stop before the pools take their objects back, or they could go on
    // moving objects that are no longer in play. A star effect cut off here never reaches its own
    // ReturnToPool.
    StopRoutines();
    KillAllTweens();
    ResetObjectPools();
    // Whatever held a lock has been stopped, and what still holds one gives nothing back.
    IsInputLocked = 0;
    // Ends the round that tickets from LockRound belong to, so an older holder can tell that its
    // lock no longer counts.
    lockRound.NextRound();
    gameLogic->Reset();
    gameScroll->Reset();
    shooter->ResetShooter();
    levelGoalsWidget->Reset();
    BubbleFactory::Instance()->Reset();
    mascot->Loop("idle");
}

void GameScreen::ResolveScoreIsStar(int score) {
    const ScoreWidget& widget = *gameUi->scoreWidget;
    const std::array<bool*, ScoreWidget::kStars> celebrated{&star1Boo, &star2Boo, &star3Boo};
    for (int star = 0; star < ScoreWidget::kStars; ++star) {
        // A score below the threshold leaves the flag alone; the first one to reach it sets the
        // flag and starts the star. With thresholds 100, 200 and 300, a score of 250 sends two
        // stars at once, and a later 320 sends only the third.
        if (score < widget.Threshold(star) || std::exchange(*celebrated.at(star), true)) continue;
        Start(CreateStarEffect(widget.StarPosition(star), score));
    }
    ShowSkipButton(score);
}

Routine GameScreen::CreateStarEffect(Vec3 marker, int score) {
    constexpr float kShowSeconds = 1;
    constexpr float kFlightSeconds = 0.4F;
    const FxPool& fx = *FxPool::Instance();
    SoundPlayer::PlaySoundFx("27");
    Ref<Object> star = PlayFx(fx.Star_Appear_ParticlesPool, Self().Position());
    co_await Seconds(kShowSeconds);
    ReturnToPool(star);
    star = PlayFx(fx.Star_Fly_ParticlesPool, Self().Position());
    TweenMove(*this, star, marker, kFlightSeconds).SetEase(Ease::InSine);
    // Matches the tween's length, so the star is returned and the fall begins just as it arrives.
    // The score bar flashes then, 1.4 seconds after the start, with the score that set the star
    // off.
    co_await Seconds(kFlightSeconds);
    ReturnToPool(star);
    star = PlayFx(fx.Star_Fall_ParticlesPool, marker);
    gameUi->scoreWidget->updataStarFlash(score);
    co_await Seconds(kShowSeconds);
    ReturnToPool(star);
}

}  // namespace orbwright
