// Where two two-stars send their stars, and what the pac-man with a row bomb sweeps.
#pragma once

#include "bubbles/board_picks.h"

namespace orbwright {

class GameLogic;

// Two two-stars: up to eight bubbles from the ten lowest rows that hold bubbles, and the colour groups of those
// that are colour bubbles. Claims nothing, and does not look at what others have claimed.
class ThreeStarDoubleManager {
public:
    static ThreeStarDoubleManager& GetInstanse();

    static constexpr int kStars = 8;

    // `bubble` is not asked.
    BubbleList GetBubbleList(GameLogic& gameLogicModel, const Bubble* bubble);
    BubbleList GetStarBubbleList(int length) const;
    // Each target after its colour group; a target that lies in an earlier group comes twice.
    BubbleList GetClearBubble(GameLogic& gameLogicModel, const BubbleList& bubbleList) const;
    int GetScreenBubbleNum() const;
    int CaculateStartIndex() const;

    Ref<GameLogic> gameLogic;
};

// A pac-man and a row bomb: a triangle of cells in front of the pac-man. Facing sideways it rests on the pac-man's
// row, seven cells wide, and rises six rows; facing up it widens from two cells above the pac-man to seven.
class PacManHorizontalManager {
public:
    static PacManHorizontalManager& GetInstanse();

    // The pac-man is back in its pool by now, so its cell stands for it.
    BubbleList GetBubbleList(GameLogic& gameLogicModel, Cell bubbleItem, PacManType pacType);
    BubbleList GetMatrice(int Row, int Column, PacManType pacType) const;
    static CellPoints GetPoses(int Row, int Column, const Level& level, PacManType pacType);
    static bool NotOutRange(Vec2 p, bool isTen, const Level& level);

    Ref<GameLogic> gameLogic;
};

}  // namespace orbwright
