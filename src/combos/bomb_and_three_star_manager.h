// Where the stars of a bomb fused with a two-star strike: each blasts the twelve cells around the bubble it lands on.
#pragma once

#include "bubbles/board_picks.h"

namespace orbwright {

class GameLogic;

// Two cells on each side in the bubble's row, and four in each row beside it, leaning the way those rows sit.
// Column 10 is never part of a blast.
class BombAndThreeStarManager {
public:
    static BombAndThreeStarManager& GetInstanse();

    // The bubbles around that bubble, without it.
    BubbleList BombListBubble(const Bubble& bubbleModel, GameLogic& gameLogic);
    BubbleList GetMatrice(int Row, int Column) const;
    static CellPoints GetPoses(int Row, int Column, const Level& level);
    static bool NotOutRange(Vec2 p, bool isTen, const Level& level);

    Ref<GameLogic> gameLogic;
};

}  // namespace orbwright
