// The fusion test as the aim asks it, and the pick of colour bubbles that the converting fusions work on.
#pragma once

#include "framework/pools/lists.h"

namespace orbwright {

class Bubble;
class GameLogic;
class Level;

class CombinationBubbleManager {
public:
    static CombinationBubbleManager& GetInstanse();

    // Would the booster on the launcher fuse with that bubble? Changes nothing. Missing bubbles never fuse.
    bool ResolveCombination(const Bubble* shotBubble, const Bubble* propBubble, const GameLogic& logic) const;

    // Up to `bubbleNum` resting colour bubbles from the lowest rows, spread out: no two touch and no row gets more
    // than two. Claims nothing. `bubble` is not asked.
    BubbleList GetBubbleList(GameLogic& gameLogicModel, const Bubble* bubble, int bubbleNum);
    BubbleList GetStarBubbleList(int length);
    BubbleList GetDeleteBubbleList(BubbleList bubbleList, int bubbleNum);
    int GetScreenBubbleNum() const;
    int CaculateStartIndex() const;
    // The bubbles of the cells next to that cell.
    BubbleList GetMatrice(int Row, int Column) const;
    // A bubble whose six neighbours are all there bars them from the rest of the pick, unless none of them rests
    // on the board apart from stones.
    bool GetIsHorse(const Bubble& bubble);
    static int GetRowBubbleNum(const BubbleList& bubbleList, int row);
    static void DeleteRowBubbleList(BubbleList& bubbleList, int row);
    void DeleteBubbleList(BubbleList& bubbleList, int row, int column) const;

    Ref<GameLogic> gameLogic;
    BubbleList recordBubbleList;

private:
    const Level& level() const;
};

}  // namespace orbwright
