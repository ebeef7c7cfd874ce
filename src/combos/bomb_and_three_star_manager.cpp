/*
 * Turns the cell a star lands on into the list of bubbles it blasts. BombListBubble stores the
 * game logic and calls GetMatrice, which lays the pattern, drops cells past a row's end and looks
 * up the rest. GetMatrice reads gameLogic without a test, so it must be set before a direct call.
 */
#include "combos/bomb_and_three_star_manager.h"

#include "framework/singletons.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

// Each entry is a row offset with two alternative lists of column offsets. Row 0 leaves out offset
// 0, the bubble itself.
const std::vector<PatternRow>& BlastRows() {
    static const std::vector<PatternRow> rows{
        {-1, {-1, 0, 1, 2}, {-2, -1, 0, 1}},
        {0, {-2, -1, 1, 2}, {-2, -1, 1, 2}},
        {1, {-1, 0, 1, 2}, {-2, -1, 0, 1}},
    };
    return rows;
}

}  // namespace

BombAndThreeStarManager& BombAndThreeStarManager::GetInstanse() { return Shared<BombAndThreeStarManager>(); }

BubbleList BombAndThreeStarManager::BombListBubble(const Bubble& bubbleModel, GameLogic& logic) {
    gameLogic = &logic;
    return GetMatrice(bubbleModel.Row, bubbleModel.Column);
}

BubbleList BombAndThreeStarManager::GetMatrice(int Row, int Column) const {
    const Level& level = gameLogic->GetLevel();
    // A short row has no cell at the end of a long one.
    CellPoints cells = GetPoses(Row, Column, level);
    // Columns count from 0, so a row of length 9 keeps column 8 and loses column 9.
    std::erase_if(cells, [&level](Vec2 p) { return p.x >= static_cast<float>(level.RowLength(CellOf(p).row)); });
    return BubblesAt(level, cells);
}

CellPoints BombAndThreeStarManager::GetPoses(int Row, int Column, const Level& level) {
    return LayPattern(BlastRows(), {Row, Column}, true, level, &NotOutRange);
}

bool BombAndThreeStarManager::NotOutRange(Vec2 p, bool isTen, const Level& level) {
    return InsideColumns(p, isTen, level);
}

}  // namespace orbwright
