// How the stars choose their targets low on the board: the one-star and two-star boosters, and the little plane of the
// star buff. Every pick is claimed, so that two stars in flight never go for the same bubble.
#pragma once

#include <memory>

#include "bubbles/bubble.h"

namespace orbwright {

class GameLogic;
class Level;

namespace StarTargets {

// What sets one kind of star apart from the others.
struct Rule {
    // Scanned from the lowest occupied row upward.
    int rows = 0;
    // A first-pass pick must burst with a colour group larger than this.
    std::size_t groupAbove = 0;
    // The draw never takes the first candidate while two or more remain.
    bool skipsFirst = false;
};

// A bubble that a star may fly to: not claimed, not falling, no stone, iron, placeholder or soap bubble.
bool IsCandidate(const Bubble& bubble);
bool PassesGroupTest(const Level& level, Bubble& bubble, std::size_t groupAbove);
// Up to `length` picks, claimed, in the order in which they were made. First the bubbles that burst with a colour group
// (one try for each pick), then any candidate for the picks still missing.
BubbleList Pick(const Level& level, const Rule& rule, int startRow, int length);
// The picks, then the members of their colour groups that are not picks themselves.
BubbleList WithColorGroups(const Level& level, const BubbleList& picks);
// The occupied cells of the whole grid.
int OccupiedCells(const Level& level);
// The lowest row that holds a bubble or is `alsoRow`; the last row when there is none.
int StartRow(const Level& level, int alsoRow = -1);

}  // namespace StarTargets

// The targets of a star buff.
class BuffBubbleManager {
public:
    static BuffBubbleManager& GetInstanse();

    // One pick for OneStar, three for any other kind, each followed by its colour group. `shotBubble` and the cell are
    // kept for the record; the picking does not use them.
    BubbleList Resolve(GameLogic& _gameLogic, const Bubble* shotBubble, BoosterBubbleType Type, int row, int colum);
    BubbleList GetStarBubbleList(int length) const;
    int GetScreenBubbleNum() const;
    int CaculateStartIndex() const;
    // A colour bubble in a group of three or more.
    bool ResolveIsClear(Bubble& bubble) const;

    Ref<GameLogic> gameLogic;
    int Row = 0;
    int Column = 0;

    static constexpr StarTargets::Rule kRule{.rows = 6, .groupAbove = 2, .skipsFirst = true};

private:
    // The one instance of the running game, made on first use.
    struct Held {
        std::unique_ptr<BuffBubbleManager> instanse;
    };
};

}  // namespace orbwright
