// One attempt at one level: what a shot does to the board, and how the attempt begins and ends.
// The members are spread over the files named in the comments below.
#pragma once

#include <map>

#include "city/bubble_dragon.h"
#include "framework/singletons.h"
#include "level/game_info.h"
#include "rules/game_state.h"
#include "shooter/player_bubbles.h"

namespace orbwright {

class BlackHoleBubble;
class BlockerBubble;
class BoosterBubble;
class BoxBubble;
class ColorBubble;
class ColorPaint;
class Falling;
class FlowerBubbleAction;
class PacManBubble;
class PaintBubble;
class PropsBubble;
class PurchasableBoosterBubble;
class GameScreen;
class GameScroll;
class GameUi;
struct ShootPointInfo;

enum class LevelLoseType { Normal = 1, Exit, Restart };

struct BurstStyle {
    // A long effect follows.
    bool transformVoids = false;
    bool isSlow = false;
    // Eaten by a pac-man or bitten by the snake: their own hit marks replace the burst.
    bool isPacMan = false;
    bool isSnake = false;
};

class GameLogic : public Singleton_Scene<GameLogic> {
    friend class InputHold;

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
    // The opening: a hired dragon's help, then the carried items; input is held until both are done.
    Routine StartGame();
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
    // Points the hand at a level's new bubble, on that level only: guide_manager.cpp.
    void OpenBubbleGuide(int level, Vec3 guidePos);

    // Winning and losing: level_outcome.cpp.

    void CheckGoals();
    // Wins the level whatever remains on the board, unless it has already ended.
    void EndAsWon();
    void HandleEvent(const orbwright::CheckGoals& /*event*/) { CheckGoals(); }
    // After a shot that did not stay on the board.
    void OnHaveOnBubble();
    // Nothing flies, bursts, falls or scrolls.
    bool IsSettled() const;
    bool IsJudging() const { return judging.IsRunning(); }
    bool IsWinPlayedOut() const { return !winning.IsRunning() && !AnyFalling(); }
    void Skip();
    void skipScore(int NumBubblesLeft);
    // The scroll after the next drop waits its longer delay, for a long effect.
    void SetIsTimeLen() { isTimeLen = true; }

    // A shot lands: shot_resolution.cpp.

    void HandleMatches(Bubble& shotColorBubble, Bubble& touchedBubble, bool needHand);
    void HandleTopRowMatches(Bubble& bubble);
    void SupplementSoapBubble(const ShootPointInfo& info) const;
    // Recolours the launcher's bubble when its colour has left the lower board.
    void ResetCurBubbleColor();

    // Bursts: destruction.cpp.

    // Bursts the bubbles in a wave that spreads from the last shot. With `fall` they drop instead, and the field
    // follows.
    void DestroyTiles(const BubbleList& tiles, BurstStyle style, bool fall = false);
    void DestroyBubble(Bubble& bubble, E_DesType desType, BurstStyle style);
    // A bubble that begins to burst is no longer claimed by any effect.
    void clearCacheBubble(const Bubble& bubble);
    void ClearCurrentExplodingBubbles();
    // The hammers among bubbles that burst together, for the length of their flight.
    void SetHammerNum(const BubbleList& bubbles);
    void SetHammerNum(const std::vector<BubbleList>& bubbleTeams);

    // The specials beside a shot, and what sets off a special that is destroyed: special_dispatch.cpp.

    // Once per shot. `swallow`: the shot made no match, so a black hole may take it.
    void ResolveIsNonColor(Bubble& shotBubble, bool swallow);
    // Every bubble destroyed as a hit passes here.
    void ResolveIsTrigger(Bubble& bubble);
    void ResolveTouchedBooster(Bubble& shotBubble, BoosterBubble& booster);
    void ResolvePropBubbles(Bubble& shotBubble, PropsBubble& boxBubble);
    // `shotBubble` is null when something else than a shot set it off.
    void ResolveIsPacMan(Bubble* shotBubble, PacManBubble& pacManBubble);
    BlackHoleDirection ResolveBlackHoleDirection(const Bubble& shotBubble,
                                                 const BlackHoleBubble& blackHoleBubble) const;
    // A rocket or energy shot that found nothing gives the launcher back.
    void EmptyRocket();
    void EmptyEnergy();

    // Stones, clouds and ghosts beside a shot, voids, chests and flowers: blocker_rules.cpp.

    void ResolveTouchedClouds(const Bubble& shot) const;
    void ResolveIsStone(Bubble& shotBubble);
    // A colour bubble that bursts breaks the stones and gifts beside it.
    void DestroyStones(const Bubble& bubble);
    // Turns the voids beside a destruction request. Started by every request.
    Routine PlayVoidBubbleList(BubbleList _bubbleList);
    std::vector<Ref<BlockerBubble>> TransformVoidBubblesList(const BubbleList& bubbles) const;
    Routine DoDelayDestroyVoidChain();
    Routine ChainVoids();
    void ResolveBoxEggBubble(BoxBubble& boxBubble);
    void RandomCreateBubble(Bubble& bubble);
    void ResolveDestroyBubbleFlower(const Bubble& tiles);
    void ResolveDestroyBubbleFlower(const std::vector<BubbleList>& tileTeams);

    // Stars and the colour bomb: star_rules.cpp.

    void ResolveStarBubbles(Bubble& starBubble);
    void ThreeStar(Bubble& bubble);
    // From the colour bubble that carried the buff.
    void ResolveNewStarBubbles(Bubble& starBubble);
    // A shot touched the bomb, which is already off the board.
    void playColorBombBubble(BoosterBubble& colorBomb, Bubble& shotBubble);
    // A colour bomb that something else destroyed only plays its effect.
    void ColorBombEffect(Object& fx);

    // Heart, butterfly, snake and horse: booster_runs.cpp. Each holds one input lock while it runs.

    void ResolveCardioidBubble(Bubble& cardioidBubble);
    void ResolveButterflyBubble(Bubble& butterflyBubble);
    void ResolveSnakeBubble(Bubble& snakeBubble);
    // From where the horse stands: the booster for the first jump, the last landing for the next.
    void ResolveHorseBubble(Bubble& horseBubble, Vec3 BubblePosition);

    // Paint: paint_rules.cpp.

    void ResolvePaintBubbles(Bubble* shotBubble, PaintBubble& paintBubble);
    // A colour-paint level's destroyed colour bubble jumps into the picture.
    void PaintColorChunk(ColorBubble& bubble);
    // Makes the picture of a colour-paint level over its cell, in place of any earlier one.
    void InitColorPaint(const LevelInfo& lvlInfo, const std::vector<std::vector<Vec2>>& tilePositions);

    // Drops: floating_bubbles.cpp.

    void SearchFloatingBubbles() { Start(DropIslands()); }
    void HandleEvent(const TurKeyMoveEndAndDesSomeBubble& /*event*/) { RemoveFloatingBubbles(); }
    void DestroyBubbleFalling(Bubble& bubble);
    // Drops the groups if the field can follow, and tells whether it did. The list is emptied in either case.
    bool DestroyTilesWithFalling(std::vector<BubbleList>& tiles);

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
    // The shot being resolved is an energy bubble, so what it brings down does not fill the orb.
    bool isEnergyBomb = false;
    // Hammers in the present burst.
    int HummerNum = 0;
    bool HitStarBubble = false;
    // Bubbles are on their way into a paint level's picture.
    bool _isWaitPaintColor = false;
    // The award whose box opens when the picture is done.
    int PaintColorId = 0;
    // A void chain is running.
    bool IsChainingVoids = false;
    // The picture of a colour-paint level.
    Ref<ColorPaint> m_colorPaint;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override;

private:
    // The opening is over: the level begins.
    void OnOpened();
    struct Verdict {
        bool won = false;
        BubbleList fallList{};
    };

    GameInfo& Info() const;
    // Ends every routine, tween, delayed call and callback of the attempt.
    void EndAttemptWaits();
    void ReportPoint(bool isWin, LevelLoseType levelLoseType);
    void AddScore(int points);
    // A lock that a restart, which stops the routines, takes back with the rest.
    Routine HoldInputLock(float seconds);
    // The gift's boosters come once its chest has opened.
    Routine BuyGiftEffect();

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
    bool TouchedDoubleHitBubbles(const Bubble& shot) const;
    void StartRunPostShootingLogic(Bubble& shot);
    void RunPostShootingLogic(Bubble& shot);
    // The energy bubble's blast, an owned booster's reach, a board booster's end and the rocket's strip.
    void ResolveShotKind(Bubble& shot);
    void ResolveOwnedBooster(PurchasableBoosterBubble& shot, const std::function<BubbleList(BubbleList)>& destroyable);
    void UpdateAvailableColors() const;

    // What both forms of a destruction request begin with; gives the bubbles left to burst.
    BubbleList BeginDestruction(const BubbleList& tiles, bool fall);
    void EndDestruction(bool fall);
    // The island search's request, played in rings around the shot: it leaves the shot's own first wave to come.
    void DestroyTilesInRings(const BubbleList& tiles, BurstStyle style, bool fall);
    void RingExplodeBubbles(const BubbleList& bubbles, BurstStyle style);
    void RingExplodeBubblesList(const std::vector<BubbleList>& bubbleTeams, BurstStyle style);
    // One lock for the whole wave; `ended` runs before it is given back.
    void PlayWave(const std::vector<BubbleList>& groups, const std::vector<float>& pauses, BurstStyle style,
                  std::function<void()> ended);
    void BurstInWave(Bubble& bubble, BurstStyle style);
    float GetBubbleDDime() const;
    BubbleList SimulatedRingExplodeBubbles(BubbleList bubbles) const;
    int ApplyCover(ColorBubble& bubble, E_DesType desType);
    // The buffs and hammers under a cover hatch a booster that fires at once.
    void HatchCoverBooster(ColorBubble& bubble, CoverType cover);
    void ShowBurst(Bubble& bubble, BurstStyle style);
    // Gives false when the booster ends itself later.
    bool FireBooster(BoosterBubble& booster);
    void CollectCooking(Bubble& bubble);
    void OnBubbleExploded(const Bubble& bubble, E_DesType desType, int bubblesNum);

    void RemoveFloatingBubbles();
    Routine DropIslands();
    bool EndBeforeFalling(Bubble& bubble);

    Ref<GameScreen> gameScreen;
    LevelDragons dragons;
    Ref<GameScroll> gameScroll;
    Ref<PlayerBubbles> playerBubbles;
    Ref<GameUi> gameUi;

    std::shared_ptr<GameInfo> gameInfo;
    GameState gameState;
    std::optional<PaintWinCondition> paintWinCondition;
    // The bubbles on the board, for the counter.
    int ScreenBubbleNum = 0;
    // Empty once its bubble has been dealt again: then it is no longer this move's shot.
    UseRef<Bubble> lastShotBubble;
    Ref<Bubble> lastTouchedBubble;
    bool didBubbleCollideWithTop = false;
    // A long effect has run, so the next drop waits longer before it scrolls.
    bool isTimeLen = false;
    BubbleList currentExplodingBubbles;
    // This shot has had its first wave.
    bool shotHasBurst = false;
    // Where the shot stood at its first wave. Later waves of the shot spread from there: the bubble itself may have
    // burst and been dealt again by then.
    Cell shotCell{Bubble::kNowhere, Bubble::kNowhere};
    // Waves that are running. The last to end looks for islands.
    int m_needRemoveFloating = 0;
    std::vector<Ref<Falling>> fallers;
    RoutineHandle judging;
    RoutineHandle winning;
    bool winClosed = false;
    // The attempt's waits have ended with it, but a goal check may still come by the bus.
    bool hasLeft = false;
    bool failureCounted = false;

    // Voids (blocker_rules.cpp): new colour bubbles whose chain has not run, and the chains running.
    std::vector<UseRef<Bubble>> newBubbles;
    bool shouldChainVoids = false;
    int voidCounter = 0;
    bool _isRingExplodeBubbles = false;
    // Flowers (blocker_rules.cpp): the flowers that a destroyed cell has opened, all of them.
    std::map<Cell, std::vector<UseRef<FlowerBubbleAction>>> _flowerBubblePool;
    // Forgets the voids and flowers of an attempt that is over.
    void ResetBlockers();

    // Stars (star_rules.cpp). Each run holds one input lock until it hands its targets over, and copies what it needs
    // of the star, which has gone back to its pool by the time it picks.
    Routine FlyOneStar(UseRef<Object> effect, int starRow);
    Routine FlyThreeStars(UseRef<Object> effect, int starRow);
    Routine FlyStarPlane(UseRef<Object> effect, Cell from);
    Routine SweepColor(UseRef<Object> effect, Vec3 at, std::optional<ColorBubbleType> color);
    void SendColorBombTrail(Vec3 from, const UseRef<Bubble>& target);
    Routine CloseColorBombEffect(UseRef<Object> effect);

    // Runs (booster_runs.cpp). A booster is back in its pool by the time that its run goes on, so each run is given
    // what it needs of it.
    Routine HeartRun(Vec3 at, BubbleList others, BubbleList ownBlast);
    Routine ButterflyRun(Vec3 at);
    Routine SnakeRun(UseRef<Bubble> snake, Cell cell, Vec3 at, ColorBubbleType color);
    Routine SnakeBite(UseRef<Object> head, UseRef<Bubble> target);
    Routine HorseRun(int ownRow, Vec3 from);

    // Paint (paint_rules.cpp): the bubbles jumping into the picture.
    int paintJumps = 0;
};

}  // namespace orbwright
