// Where the fusions that start from a bomb strike.
#pragma once

#include "bubbles/board_picks.h"

namespace orbwright {

class GameLogic;

// A bomb and a one-star: one bubble low on the board, well surrounded if it can be, and the twelve cells around it,
// two on each side in its row and four in each row beside. The pick is claimed until it bursts.
class BombAndOneStarManager {
public:
    static BombAndOneStarManager& GetInstanse();

    // The pick first, then the cells around it that can be blasted; empty when there is nothing to pick.
    BubbleList BombAndStar(GameLogic& gameLogicModel);
    // A list of one, the pick; empty when there is no candidate.
    BubbleList GetHorse();
    // Whether the bubble's twelve cells are all taken, by at least one bubble that can be blasted.
    bool GetIsHorse(const Bubble& bubble) const;
    BubbleList GetMatrice(int Row, int Column) const;
    static CellPoints GetPoses(int Row, int Column, const Level& level);
    static bool NotOutRange(Vec2 p, bool isTen, const Level& level);
    int CaculateStartIndex() const;

    Ref<GameLogic> gameLogic;
};

// Two bombs: the eighteen cells around the fused cell, three on each side in its row and six in each row beside.
class BombDoubleComboManager {
public:
    static BombDoubleComboManager& GetInstanse();

    BubbleList GetMatrice(int Row, int Column) const;
    static CellPoints GetPoses(int Row, int Column, const Level& level);
    static bool NotOutRange(Vec2 p, bool isTen, const Level& level);

    Ref<GameLogic> gameLogic;
};

}  // namespace orbwright
