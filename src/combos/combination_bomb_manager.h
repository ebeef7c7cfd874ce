// From level 17 on, a shot special that lands beside another special can fuse with it: both leave the board without
// going off, and one combined effect plays in their place. This is the frame of that: which pairs fuse, the list of
// bubbles that running effects have claimed, and the steps that every combined effect shares.
//
// Every effect is a routine of the level logic, so leaving or restarting the level ends it with the rest. The fused
// bubbles are back in their pools when an effect starts, so an effect keeps their cell and position (`FusedBubble`)
// and holds the bubbles it picks by `UseRef`.
#pragma once

#include <memory>

#include "bubbles/bubble.h"
#include "combos/combination_combo_effect_pool.h"
#include "framework/pools/lists.h"
#include "level/bubble_types.h"

namespace orbwright {

class BubbleFactory;
class GameLogic;
class GameScreen;
class Level;

// What an effect keeps of the bubble that it is centred on.
struct FusedBubble {
    Cell cell;
    Vec3 position{0};
};

class CombinationBombManager {
public:
    static CombinationBombManager& GetInstanse();

    // Binds the manager to the level being built, before its first shot.
    void SetCombinationBombData(GameScreen& screen, GameLogic& logic, BubbleFactory& factory);

    // The claimed list: bubbles that an effect or special has picked and that have not begun to burst.
    bool IsClaimed(const Bubble& bubble) const;
    void Claim(Bubble& bubble);
    // A bubble leaves the list when its destruction begins or it drops.
    void Release(const Bubble& bubble);
    // When a level is bound, since its bubbles go back to their pools.
    void Clear();

    // Whether the shot and the special beside it fuse; if so both have left the board and the effect has begun.
    bool ResolveCombinationProp(Bubble& shotBubble, Bubble& propBubble, int level);
    // Whether the two form one of the sixteen pairs, in either order.
    static bool IsPair(const Bubble& one, const Bubble& other);
    // Whether some fusion is still playing. The level is not judged before they have all ended.
    bool IsFusing() const { return runningFusions > 0; }

    const CombinationComboEffectPool& fxPool() const;

    // The sixteen effects, by pair.

    // Bomb and one-star: a bomb flies to a well-surrounded bubble low on the board and blasts around it.
    Routine BombAndStarCombo(FusedBubble propBubble);
    // Two bombs: a wide blast around the fused cell.
    Routine BombDoubleCombo(FusedBubble propBubble);
    // Bomb and two-star: stars fly to three picks, and each blasts the cells around it.
    Routine BombAndThreeStarCombo(FusedBubble propBubble);
    // Row bomb and one-star: two picks in two rows become row bombs, and both rows clear.
    Routine HorizontalAndOneStarCombo(FusedBubble propBubble);
    // Two row bombs: the fused row and one column.
    Routine HorizontalBombDouble(FusedBubble propBubble);
    // A colour bomb and a bomb, a lightning or a row bomb: fuses turn picks into that special, and they go off.
    Routine ColorBombAndBombCombo(FusedBubble propBubble);
    Routine ColorBombAndLightingCombo(FusedBubble propBubble);
    Routine ColorBombAndHorizontalCombo(FusedBubble propBubble);
    // Two lightnings: a band four rows high above the fused cell.
    Routine LightingDoubleCombo(FusedBubble propBubble);
    // Lightning and row bomb: the fused row, then the row of a pick above it.
    Routine LightingAndHorizontalCombo(FusedBubble propBubble);
    // Its second line: the row of a pick above the last row taken, or above `firstRow`.
    Routine LightingAndHorizontalClear(int firstRow);
    // Two two-stars: eight stars fly to picks and take their colour groups.
    Routine ThreeStarDoubleCombo(FusedBubble propBubble);
    // Two-star and one-star: six picks become one-stars that go off one by one.
    Routine ThreeAndOneStar(FusedBubble propBubble);
    // Colour bomb and two-star: five picks become two-stars that each send their stars.
    Routine ColorBombAndThreeStar(FusedBubble propBubble);
    Routine NewThreeStar(UseRef<Bubble> bubble);
    // Lightning and one-star: two picks become lightnings.
    Routine LightingAndOneStar(FusedBubble propBubble);
    // Two-star and pac-man: three picks become pac-man bubbles.
    Routine ThreeStarAndPacMan(FusedBubble propBubble);
    // Pac-man and row bomb: a triangle of cells in front of the pac-man.
    Routine PacManHorizontalCombo(FusedBubble propBubble, PacManType pacType);

    Ref<GameLogic> gameLogic;
    Ref<GameScreen> gameScreen;
    Ref<BubbleFactory> bubbleFactory;
    // The grid of the running level.
    Level& level() const;
    BubbleList& cacheBubble() { return _cacheBubbleList; }

    // The steps that the effects share.

    // Kept by an effect's routines while they run; the last one to end ends the fusion.
    class Run {
    public:
        explicit Run(CombinationBombManager& manager) : manager(manager) { ++manager.runningFusions; }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        ~Run() { --manager.runningFusions; }

    private:
        CombinationBombManager& manager;
    };
    std::shared_ptr<Run> BeginRun() { return std::make_shared<Run>(*this); }

    void LockInput() const;
    void UnlockInput() const;
    // Takes an effect object from its pool and places it.
    Ref<Object> TakeFx(CombinationComboType type, Vec3 at) const;
    // The next scroll of the board waits its longer delay.
    void SetTimeLen() const;
    // A see-through bubble takes the fused cell, where it stays.
    void PutPlaceholder(const FusedBubble& fused) const;
    // Where the fused cell rests now, since the board may have scrolled.
    Vec3 PositionNow(Cell cell, Vec3 otherwise) const;
    // A picked bubble that is still on the board leaves its cell silently, and the new bubble takes its place; a gem
    // or candy picked so counts as collected. Empty when the pick has burst, fallen or been dealt again.
    Ref<Bubble> ConvertInto(const UseRef<Bubble>& picked, const Ref<Bubble>& made) const;
    // Bursts as if hit: by waves from the last shot.
    void DestroyTiles(const BubbleList& bubbles) const;
    // Only those of the bubbles that are still on the board.
    BubbleList StillOnBoard(const std::vector<UseRef<Bubble>>& bubbles) const;

private:
    BubbleList _cacheBubbleList;
    int runningFusions = 0;
};

}  // namespace orbwright
