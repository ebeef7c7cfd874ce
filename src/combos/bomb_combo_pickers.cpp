#include "combos/bomb_combo_pickers.h"

#include "framework/singletons.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

const std::vector<PatternRow>& DoubleBombRows() {
    static const std::vector<PatternRow> rows{
        {-1, {-2, -1, 0, 1, 2, 3}, {-3, -2, -1, 0, 1, 2}},
        {0, {-3, -2, -1, 1, 2, 3}, {-3, -2, -1, 1, 2, 3}},
        {1, {-2, -1, 0, 1, 2, 3}, {-3, -2, -1, 0, 1, 2}},
    };
    return rows;
}

}  // namespace

BombDoubleComboManager& BombDoubleComboManager::GetInstanse() { return Shared<BombDoubleComboManager>(); }

BubbleList BombDoubleComboManager::GetMatrice(int Row, int Column) const {
    const Level& level = gameLogic->GetLevel();
    return BubblesAt(level, GetPoses(Row, Column, level));
}

CellPoints BombDoubleComboManager::GetPoses(int Row, int Column, const Level& level) {
    return LayPattern(DoubleBombRows(), {Row, Column}, true, level, &NotOutRange);
}

bool BombDoubleComboManager::NotOutRange(Vec2 p, bool isTen, const Level& level) {
    return InsideColumns(p, isTen, level);
}

}  // namespace orbwright
