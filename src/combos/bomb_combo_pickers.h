// Where the fusions that start from a bomb strike.
#pragma once

#include "bubbles/board_picks.h"

namespace orbwright {

class GameLogic;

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
