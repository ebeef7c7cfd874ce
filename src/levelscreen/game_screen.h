// The level scene's controller: it builds the level, plays its opening, holds the input lock, and opens the popups
// that end it (game_screen_endings.cpp).
#pragma once

#include "engine/motion/rig.h"
#include "framework/events.h"
#include "framework/popups/base_screen.h"
#include "level/diffculty.h"
#include "level/game_info.h"

namespace orbwright {

class BuyCoinsWidget;
class CoinBoss;
class CookingCollectPanel;
class CheckForFreeLives;
class Dice;
class GameLogic;
class GameScroll;
class GameUi;
class InGameBoostersWidget;
class LevelGoalsWidget;
class PlayerBubbles;
class Shooter;
class StartThanksGamePopup;
class WinPopup;

class GameScreen : public BaseScreen {
public:
    void Bind(Fields& fields) override;

    // Empty outside a level.
    static Ref<GameScreen> Current() { return CurBaseScreen().As<GameScreen>(); }
    // The rules of the running level, for a popup that may be shown elsewhere too; empty outside a level.
    static Ref<GameLogic> RunningLogic() {
        const Ref<GameScreen> screen = Current();
        return screen ? screen->gameLogic : nullptr;
    }

    void LockInput() { ++IsInputLocked; }
    // Valid until the count is set back to 0.
    Ticket LockRound() const { return Ticket(lockRound); }
    void UnlockInput();
    void HandleEvent(const ScreenUnLockEvent& /*event*/) { UnlockInput(); }
    bool CanPlayerShoot() const;

    // The ceiling for shots.
    float GetTop() const;
    float GetTopRowHeight() const { return gameInfo->tilePositions[0][0].y; }
    // Where the top line belongs for the cells as they lie now.
    float TopLineHeight() const;
    // Where the top row comes to rest.
    Vec3 CalculateTopLinePos() const;
    Rig& Mascot() const { return *mascot; }
    GameScroll& Scroll() const { return *gameScroll; }
    // Where collected gems and candies fly.
    Object& GoalsPanel() const;

    // Builds the selected level and begins its opening.
    void initUIPoint();
    // Clears the scene for another initUIPoint.
    void OnGameRestarted();
    // Sends a star to the score bar for each threshold that the score has newly passed.
    void ResolveScoreIsStar(int score);

    Routine OpenWinPopupAsync();
    Routine OpenOutOfBubblesPopupAsync();
    Routine OpenLosePopupAsync();
    void OnGameContinued();
    // The player's coins, above the popups that spend them.
    void OpenTopCanvas() const { TopCanvas->SetActive(true); }
    void CloseTopCanvas() const { TopCanvas->SetActive(false); }
    // The top canvas's counter; empty while that is closed.
    Ref<BuyCoinsWidget> ShownCoinCounter() const;
    void OnPauseButtonPressed();
    // Time goes on in a pause, so a level can be won behind it. It must not then be given up.
    void EndPause();
    void PenalizePlayer();
    static void OpenCoinsPopup();

    // The booster bar: game_screen_boosters.cpp.

    // Puts the booster on the launcher. A use that is free or temporary takes nothing from the stock, so nothing is
    // owed back if it is never shot.
    void ApplyBooster(PurchasableBoosterBubbleType type, bool isTempUse);

    // Boss levels: game_screen_boss.cpp.

    // Where hammers fly.
    Vec3 BossPosition() const;
    // Empty but on a boss level.
    Ref<CoinBoss> Boss() const { return _bossGo; }
    // A hit may refill the board, and brings new hammers when none is left.
    void HandleEvent(const HitBossEvent& event);
    // After a shot the board is refilled when it holds no hammer.
    void HandleEvent(const TryAddBubble& event);
    bool IsRefilling() const { return m_isAdding; }
    // Ends the introductory level at once; shown once its score has come far enough.
    void OnClickSkipBtn();

    // Tutorials: game_screen_guides.cpp.

    // Lifts the booster that a tutorial teaches above its overlay, and puts it back: game_screen_boosters.cpp.
    void setOrder(int level);
    void recoveryButton(int level);
    // The guide cells of the level, in the world.
    const std::vector<Vec3>& GuidePositions() const { return guidePosList; }

    // Cooking, colour-paint and turkey levels: special_levels.cpp.

    // Puts the turkey on the board of a turkey level, once the opening is over.
    void InitShowTurkey();
    // Shown on turkey levels alone.
    void ShowTurkeyBg() const;

    Ref<CookingCollectPanel> cookingCollectPanel;
    // The die of the carried items.
    Ref<Dice> DiceSctipt;

    // A signed count, never clamped: a continue passes through -1.
    int IsInputLocked = 0;
    // The launcher has moved in.
    bool isInPut = false;
    // The ground below which the field does not follow.
    int m_lockMoveRow = 0;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Lifeline lockRound = Lifeline::Begin();

    int SelectedLevel() const;
    int Number() const { return gameInfo->levelInfo.Number; }
    void InitializeLevel();
    bool LoadLevel(int levelNum);
    float Difficulty() const;
    void DrawTopLine() const;
    static void ResetObjectPools();
    void CreateLevel();
    void CreateRow(int row, float difficulty);
    void OnCreateFinish();
    Routine CameraPreviewMove();
    void CutsceneComplete();
    // The banners that follow the goals: the first-try medal, a new bubble, and then play.
    void OpenHoodGoals();
    void OpenNewBubble();
    void gameBoxMovecomplete();
    Routine CreateStarEffect(Vec3 marker, int score);

    void OnUseBoosterSucc(PurchasableBoosterBubbleType type, bool isTempUse) const;
    void OpenWinUI();
    void PlayAdsAndOpenWinUI();
    void OpenOutOfBubblesPopup();
    void OpenLosePopup();
    void SaveProgress();
    void SaveRecords();
    void OpenGoldPig();
    void OpenWinPopupAndRating();
    void OpenWinPopup();
    void FillWinPopup(WinPopup& popup) const;
    void FillThanksResult(StartThanksGamePopup& popup) const;
    void ReportLevelEnd(bool won) const;
    void OpenCommentPop();

    Ref<GameLogic> gameLogic;
    Ref<GameScroll> gameScroll;
    Ref<Shooter> shooter;
    Ref<PlayerBubbles> playerBubbles;
    Ref<GameUi> gameUi;
    Ref<LevelGoalsWidget> levelGoalsWidget;
    Ref<CheckForFreeLives> FreeLivesChecker;
    Ref<Object> GameBox;
    // The aim line and its target, kept out of sight until the launcher has moved in.
    Ref<Object> lujing;
    // The launcher's own flourish as play begins.
    Ref<Animator> HitAnimator;
    Ref<Object> topLine;
    Ref<Object> adsLoadTip;
    Ref<Object> TopCanvas;
    Ref<Text> _levelText;
    Ref<Rig> mascot;
    // Its size is a cell's.
    Sprite m_bubbleSizeSprite;
    // By the player's score, and by the failures at this level.
    DiffcultyConfiguration diffcultyConfiguration;
    DiffcultyConfiguration diffcultyConfiguration_level;
    // Played when the profile names no level.
    int LevelNum = 0;
    float previewTime = 1;
    float previewMoveTime = 0.6F;
    float moveInTime = 0.9F;

    std::shared_ptr<GameInfo> gameInfo;
    std::vector<Vec3> guidePosList;
    // Each star's threshold is celebrated once a level.
    bool star1Boo = false;
    bool star2Boo = false;
    bool star3Boo = false;
    int startTime = 0;
    bool isUnlockNewLevel = false;
    // The level's best stars before this win.
    int starsBefore = 0;

    // Boss levels (game_screen_boss.cpp).
    bool IsBossType() const;
    // Made at every build, so that a replay meets a boss in full health.
    void PlaceBoss();
    void ReAddBubble();
    Routine IEReAddBubble();
    void RefillEmptyCells();
    // Gives the board two hammers when it has none.
    Routine PdBubbleHaveHammer();
    bool HasHammer() const;
    // The skip button of the introductory level.
    void ShowSkipButton(int score) const;

    Ref<CoinBoss> _bossGo;
    bool m_isAdding = false;
    // Hits since the last refill began.
    int m_haveHit = 0;
    Ref<Object> m_skipBtn;

    // Tutorials (game_screen_guides.cpp).

    // The booster bar (game_screen_boosters.cpp).
    Ref<InGameBoostersWidget> inGameBoostersWidget;
    // Where the bar stands in play; it rises there at every opening.
    std::optional<Vec2> boosterBarRest;
    // Cooking and colour-paint levels (special_levels.cpp): what their ends show before the win popup.
    void BindSpecialLevels(Fields& fields);
    bool HasSpecialLevelEnd() const;
    // Goes on to the win popup by itself.
    Routine PlaySpecialLevelEnd();
    void ShowFinishedPicture();

    Ref<Object> cookingAnim;
    Ref<Image> cookingSprite;
    std::string cookingAtlas;
    Ref<Object> thanksGivingPinTuShow;
    // The strip behind the lowest row of a turkey level.
    Ref<Object> turkeyBg;
    Ref<Image> PinTuIcon;
};

}  // namespace orbwright
