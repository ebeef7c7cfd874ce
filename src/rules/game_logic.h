// One attempt at one level: what a shot does to the board, and how the attempt begins and ends.
// The members are spread over the files named in the comments below.
#pragma once

#include "framework/singletons.h"
#include "level/game_info.h"
#include "rules/game_state.h"
#include "shooter/player_bubbles.h"

namespace orbwright {

class ColorBubble;
class Falling;
class GameScreen;
class GameScroll;
class GameUi;
struct ShootPointInfo;

enum class LevelLoseType { Normal = 1, Exit, Restart };

struct BurstStyle {
    // A long effect follows.
    bool transformVoids = false;
    bool isSlow = false;
};

class GameLogic : public Singleton_Scene<GameLogic> {
public:
    enum class E_DesType {
        hit,
        fall,
        // A launcher bubble that is not shot.
        end,
        // Without effect or score.
        no,
    };

    void Bind(Fields& fields) override;

    GameState& State() { return gameState; }
    Level& GetLevel() const { return Info().level; }
    const LevelInfo& GetLevelInfo() const { return Info().levelInfo; }
    int GetTargetLevel() const { return GetLevelInfo().Number; }
    LevelType GetLevelType() const { return GetLevelInfo().Type; }

    // The attempt: game_logic.cpp.

    void SetGameInfo();
    void StartGame();
    void LockInput();
    void LockInput(float waitTime);
    void UnlockInput();
    // A win is closed once, however often this is called.
    void EndGame();
    void ContinueGame(E_AddStepType type);
    // The player leaves. Nothing is decided after this.
    void OnGameLose(LevelLoseType levelLoseType);
    // Replays the level without loading the scene again.
    void RestartGame();
    void Reset();
    // For the difficulty. Closing the game afterwards counts no further failure.
    void CountFailure();
    void GetScreenBubbleNum();
    void AddScreenBubbleNum();
    void BuyGift();
    void AddBattleItem();
    static void SetPurchasablePos();

    // Winning and losing: level_outcome.cpp.

    void CheckGoals();
    void HandleEvent(const orbwright::CheckGoals& /*event*/) { CheckGoals(); }
    // After a shot that did not stay on the board.
    void OnHaveOnBubble();
    // Nothing flies, bursts, falls or scrolls.
    bool IsSettled() const;
    bool IsJudging() const { return judging.IsRunning(); }
    bool IsWinPlayedOut() const { return !winning.IsRunning() && !AnyFalling(); }
    void Skip();
    void skipScore(int NumBubblesLeft);

    // A shot lands: shot_resolution.cpp.

    void HandleMatches(Bubble& shotColorBubble, Bubble& touchedBubble, bool needHand);
    void HandleTopRowMatches(Bubble& bubble);
    void SupplementSoapBubble(const ShootPointInfo& info) const;
    // Recolours the launcher's bubble when its colour has left the lower board.
    void ResetCurBubbleColor();

    // Bursts: destruction.cpp.

    // Bursts the bubbles in a wave that spreads from the last shot.
    void DestroyTiles(const BubbleList& tiles, BurstStyle style);
    void DestroyBubble(Bubble& bubble, E_DesType desType, BurstStyle style);
    void ClearCurrentExplodingBubbles();

    // Drops: floating_bubbles.cpp.

    void SearchFloatingBubbles() { Start(DropIslands()); }
    void HandleEvent(const TurKeyMoveEndAndDesSomeBubble& /*event*/) { RemoveFloatingBubbles(); }
    void DestroyBubbleFalling(Bubble& bubble);
    // Drops the groups if the field can follow.
    void DestroyTilesWithFalling(const std::vector<BubbleList>& tiles);

    bool GameStarted = false;
    bool GameWon = false;
    bool GameLost = false;
    bool IsRestartGame = false;
    // The offer of more shots is pending.
    bool isShowAddBubble = false;
    // The most bubbles that fell at once.
    int maxFaillNum = 0;
    // Flights of gems and candies, and of aircraft, that the goals have to wait for.
    int _waitForCollect = 0;
    int waitAircraftBubbleFly = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override;

private:
    struct Verdict {
        bool won = false;
        BubbleList fallList{};
    };

    GameInfo& Info() const;
    void ReportPoint(bool isWin, LevelLoseType levelLoseType);
    void AddScore(int points);

    void OnChangeGolas();
    std::optional<Verdict> Judge();
    void End(const BubbleList& fallList, bool allGoalsCompleted);
    Routine Win(std::vector<UseRef<Bubble>> fallList);
    // Loses, unless what the last shot set off saves the level.
    Routine DoEnd();
    bool IsOutOfShots() const;
    bool AnyFalling() const;

    void Snap(Bubble& shot, Cell touched);
    void MoveNeighbours(const Bubble& shot);
    void ResolveTouchedClouds(const Bubble& shot) const;
    bool TouchedDoubleHitBubbles(const Bubble& shot) const;
    void StartRunPostShootingLogic(Bubble& shot);
    void RunPostShootingLogic(Bubble& shot);
    void UpdateAvailableColors() const;

    void RingExplodeBubbles(const BubbleList& bubbles, BurstStyle style);
    void RingExplodeBubblesList(const std::vector<BubbleList>& bubbleTeams, BurstStyle style);
    void PlayWave(const std::vector<BubbleList>& groups, float stepSeconds, BurstStyle style);
    float GetBubbleDDime() const;
    BubbleList SimulatedRingExplodeBubbles(BubbleList bubbles) const;
    int ApplyCover(ColorBubble& bubble, E_DesType desType);
    void OnBubbleExploded(const Bubble& bubble, E_DesType desType, int bubblesNum);

    void RemoveFloatingBubbles();
    Routine DropIslands();

    Ref<GameScreen> gameScreen;
    Ref<GameScroll> gameScroll;
    Ref<PlayerBubbles> playerBubbles;
    Ref<GameUi> gameUi;

    std::shared_ptr<GameInfo> gameInfo;
    GameState gameState;
    std::optional<PaintWinCondition> paintWinCondition;
    // The bubbles on the board, for the counter.
    int ScreenBubbleNum = 0;
    Ref<Bubble> lastShotBubble;
    Ref<Bubble> lastTouchedBubble;
    bool didBubbleCollideWithTop = false;
    // A long effect has run, so the next drop waits longer before it scrolls.
    bool isTimeLen = false;
    BubbleList currentExplodingBubbles;
    // This shot has had its first wave.
    bool shotHasBurst = false;
    // Waves that are running. The last to end looks for islands.
    int m_needRemoveFloating = 0;
    std::vector<Ref<Falling>> fallers;
    RoutineHandle judging;
    RoutineHandle winning;
    bool winClosed = false;
    bool hasLeft = false;
    bool failureCounted = false;
};

}  // namespace orbwright
