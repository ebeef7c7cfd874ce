// Where the fusions that clear lines strike: the rows, the column and the band that they take, and the bubbles that
// they pick at random to mark a second line.
#pragma once

#include <optional>

#include "bubbles/board_picks.h"
#include "rules/held_bubbles.h"

namespace orbwright {

class GameLogic;

// Row bomb and one-star: a colour bubble low on the board, and its row. A second line avoids the first.
class HorizontalAndOneStarManager {
public:
    static HorizontalAndOneStarManager& GetInstanse();

    // The picked bubble first, then the bubbles of its row that rest on the board; empty with nothing to pick.
    BubbleList BombAndStar(GameLogic& gameLogicModel);
    // One colour bubble that no effect has claimed, preferring one outside the lines already taken; it is claimed.
    BubbleList GetHorse();
    // Every bubble of the row.
    BubbleList GetMatrice(int Row, int Column) const;
    int CaculateStartIndex() const;

    Ref<GameLogic> gameLogic;
    // Every bubble that a line of the running fusions has taken, until one of them ends.
    HeldBubbles bubbleList;

private:
    bool IsTaken(const Ref<Bubble>& bubble) const;
};

// Two row bombs: the fused row, and one column from the lowest row that holds a bubble.
class HorizontalBombDoubleManager {
public:
    static HorizontalBombDoubleManager& GetInstanse();

    BubbleList BombDouble(GameLogic& gameLogicModel, Cell bubbleItem);
    BubbleList GetBubblesVertical(Cell bubbleItem) const;
    int CaculateStartIndex() const;

    Ref<GameLogic> gameLogic;
};

// Two lightnings: a band four rows high and about four cells wide, straight above the fused cell.
class LightingDoubleManager {
public:
    static LightingDoubleManager& GetInstanse();

    BubbleList GetBubbleList(GameLogic& gameLogicModel, Cell bubbleItem);
    BubbleList GetLightningMatrice(int Row, int Column) const;
    static CellPoints GetPoses(int Row, int Column, const Level& level);
    static bool NotOutRange(Vec2 p, bool isTen, const Level& level);

    Ref<GameLogic> gameLogic;
};

// Lightning and row bomb: a whole row, and then a bubble above the last row taken, whose row goes next.
class LightingAndHorizontalManager {
public:
    static LightingAndHorizontalManager& GetInstanse();

    // Every bubble of the row, which is remembered as the last line.
    BubbleList GetBubbleList(GameLogic& gameLogicModel, int row);
    // One bubble above the last line, or above `ownRow` when no line is remembered.
    BubbleList GetRandomBubble(int ownRow);
    BubbleList GetStarBubbleList(int length, int ownRow);
    int GetScreenBubbleNum() const;
    // The lowest row that holds a bubble, looking from the last row of the level file up.
    int CaculateStartIndex() const;
    // Forgets the last line, as when a level is bound.
    void Forget();

    Ref<GameLogic> gameLogic;
    // The last line taken. Its bubbles may be back in their pools by the time the next line is picked, so its row
    // is kept as it was.
    BubbleList huancunList;
    std::optional<int> huancunRow;
};

}  // namespace orbwright
