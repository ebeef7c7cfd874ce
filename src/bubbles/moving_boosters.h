// The boosters that travel when they fire: the heart flies to another heart, the butterfly sends out stars, the
// aircraft flies up and out along a row, the snake eats its way through colour bubbles and the horse jumps.
//
// A booster goes back to its pool as soon as it has fired, while its run goes on for seconds. So each choice that a
// run makes later is also offered by the cell that the booster had, and never needs the booster itself.
#pragma once

#include "bubbles/board_picks.h"
#include "bubbles/booster_bubble.h"

namespace orbwright {

class CardioidBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    // Marks the heart around the aimed cell.
    void SetDir(Vec2 dir, float topHeight) override;
    // The other hearts low on the board, lowest row first.
    BubbleList ResolveIdenticalBubble() const;
    static BubbleList ResolveIdenticalBubble(const Level& level, Cell own);
    // The heart pattern around this heart, and the heart.
    BubbleList ResolveBoomBubble();
    // `heart` is left out when it has gone.
    static BubbleList ResolveBoomBubble(const Level& level, Cell at, const Ref<Bubble>& heart);

    // Up to 27 cells around a cell, with the parity of its row; never the cell itself, nor column 10 or beyond.
    static CellPoints GetPoses(int row, int column, const Level& level);
    static bool NotOutRange(Vec2 point, bool isTen, const Level& level);
    // The bubbles in the pattern around a cell, in pattern order.
    static BubbleList GetLightningMatrice(const Level& level, int row, int column);
    // Where the cells are, empty or not.
    static std::vector<Vec3> GetV3Pos(const CellPoints& points);
    static int CaculateStartIndex(const Level& level) { return LowestOccupiedRow(level); }
};

class ButterflyBubble : public BoosterBubble {
public:
    static constexpr int kFewestStars = 10;
    static constexpr int kMostStars = 15;

    // Ten to fifteen picks, claimed.
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    static BubbleList Resolve(const Level& level);
    // Colour bubbles low on the board, well apart from one another as far as that goes.
    static BubbleList GetStarBubbleList(const Level& level, int length);
    // The colour groups of the colour bubbles among the targets, each bubble once.
    static BubbleList GetClearBubbleList(const BubbleList& targets);
    // At least three rows and three columns away from every pick.
    static bool ResolveBubblejvli(const Bubble& bubble, const BubbleList& picks);
    static int GetScreenBubbleNum(const Level& level);
    static int CaculateStartIndex(const Level& level) { return LowestOccupiedRow(level); }
};

class AircraftBubble : public BoosterBubble {
public:
    // The column above it, without flying.
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    BubbleList Resolve(const Level& level) const;
    // The flight: up its column, then out sideways along a row. The rules hold an input lock for it, which the end of
    // the flight gives back; the goals wait until every flight has ended.
    BubbleList Resolve();

    // Eight cells in the four rows above a cell, in a zigzag two cells wide.
    static CellPoints GetPoses(int row, int column, const Level& level);
    static bool NotOutRange(Vec2 point, bool isTen, const Level& level);
    // The bubbles of that column up to the first cell above the screen.
    static BubbleList GetAircraft1(int row, int column, const Level& level);

    // The way out along a row: the bubbles in flight order, from the start cell itself, and the heading.
    struct Transverse {
        BubbleList line;
        float rotation = 0;
    };
    // `ownRowLength` is the length of the aircraft's own row, which decides the side.
    static Transverse GetAircraftTransverse(const Level& level, Cell start, int ownRowLength);
    BubbleList GetAircraftTransverse(const Bubble& target);

    // Where the sideways flight begins, and what it needs of the aircraft, which is back in its pool by then.
    struct TransverseStart {
        Cell cell;
        Vec3 position{0};
        int ownRowLength = 0;
    };
    // Turns the flying effect at the start and flies it out of the field along that row, whose bubbles go in a slow
    // wave. Its end gives the flight's lock back and lets the goals be judged.
    static Routine ResolveAircraftBubbleTransverse(TransverseStart start, UseRef<Object> effect);

    // Degrees: 90 flies out to the left, -90 to the right.
    float rotationNum = 0;
};

class SnakeBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    // Its run plays its effects.
    void ShowExplosionFx(FxPool& /*fxPool*/) override {}
    // The colour bubble that it goes for next, or itself.
    BubbleList ResolveNearbyColorBubble() const;
    // The nearest colour bubble to a cell by steps along rows and columns, the lower and then the further left on a
    // tie; empty when there is none.
    static Ref<Bubble> ResolveNearbyColorBubble(const Level& level, Cell own);
    static int CaculateStartIndex(const Level& level) { return LowestOccupiedRow(level); }

    // Tints its head; taken from the shot that touched it.
    ColorBubbleType colorType() const { return _colorType; }
    void colorType(ColorBubbleType color) { _colorType = color; }

    ColorBubbleType _colorType = ColorBubbleType::Black;

protected:
    // A snake dealt again has no colour of its own yet.
    void OnEnable() override;
};

class HorseBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    // The landing bubble and its neighbours, for a horse that stood in `ownRow`.
    static BubbleList Resolve(const Level& level, int ownRow);
    BubbleList GetHorse() const;
    // One landing bubble, claimed, preferring one with bubbles all round; none when nothing can be landed on.
    static BubbleList GetHorse(const Level& level, int ownRow);
    static bool GetIsHorse(const Bubble& bubble, const Level& level);
    // The lowest row that holds a bubble, or its own row when that is lower.
    static int CaculateStartIndex(const Level& level, int ownRow);

    // 0 between runs. A run counts its jumps itself, since the horse is back in its pool before the first landing.
    int jumpNum = 0;

protected:
    void OnEnable() override;
};

void RegisterMovingBoosters(ComponentRegistry& registry);

}  // namespace orbwright
