/*
 * Finds cells and bubbles in the level grid for effects that need targets. LayPattern can lay
 * offsets around a centre, keeping the points its filter accepts, and BubblesAt turns them into
 * bubbles; ScanRows gathers whole rows instead. The IsFree tests and Destroyable narrow the
 * candidates, and DrawFromTop picks an index among them. The grid itself is only read.
 */
#include "bubbles/board_picks.h"

#include <algorithm>

#include "bubbles/blockers.h"
#include "bubbles/falling.h"
#include "combos/combination_bomb_manager.h"
#include "engine/engine.h"
#include "level/game_info.h"
#include "level/level_utils.h"

namespace orbwright {

CellPoints LayPattern(const std::vector<PatternRow>& rows, Cell centre, bool isTen, const Level& level,
                      Accepts accepts) {
    // The length of the centre's row picks the column list for the whole pattern, whatever row a
    // point falls in.
    const bool even = LevelUtils::NeedOffSet(level.RowLength(centre.row));
    CellPoints points;
    for (const PatternRow& row : rows) {
        for (const int dColumn : even ? row.even : row.odd) {
            const Vec2 point(centre.column + dColumn, centre.row + row.dRow);
            if (accepts(point, isTen, level)) points.push_back(point);
        }
    }
    return points;
}

bool InsideColumns(Vec2 point, bool isTen, const Level& level) {
    constexpr float kLongRow = 11;
    // One limit serves the whole pattern: with isTen set, column 10 is dropped even from a longer
    // row.
    return point.x > -1 && point.x < (isTen ? kLongRow - 1 : kLongRow) && point.y > -1 &&
           point.y < static_cast<float>(level.RowCount());
}

// Points are (column, row) and cells are (row, column), so the two swap here.
Cell CellOf(Vec2 point) { return {static_cast<int>(point.y), static_cast<int>(point.x)}; }

BubbleList BubblesAt(const Level& level, const CellPoints& points) {
    BubbleList bubbles;
    for (const Vec2 point : points) {
        if (Bubble* bubble = level.GetTile(CellOf(point))) bubbles.emplace_back(bubble);
    }
    return bubbles;
}

BubbleList Destroyable(BubbleList bubbles) {
    std::erase_if(bubbles, [](const Ref<Bubble>& bubble) { return !bubble->CanBeDestroyed(); });
    return bubbles;
}

bool IsBlockerOf(const Bubble& bubble, std::initializer_list<BlockerBubbleType> types) {
    const auto* blocker = dynamic_cast<const BlockerBubble*>(&bubble);
    return blocker != nullptr && std::ranges::count(types, blocker->Type) > 0;
}

BubbleList ScanRows(const Level& level, int start, int rows) {
    BubbleList found;
    // A start below the grid is clamped first: start 12 and 3 rows on a 10-row level scan rows 9,
    // 8 and 7. A negative start finds nothing.
    for (int row = std::min(start, level.RowCount() - 1), scanned = 0; row >= 0 && scanned < rows; --row, ++scanned) {
        for (const Ref<Bubble>& bubble : level.Tiles[row]) {
            if (bubble) found.push_back(bubble);
        }
    }
    return found;
}

int LowestOccupiedRow(const Level& level) {
    for (int row = level.RowCount() - 1; row >= 0; --row) {
        if (!level.IsRowEmpty(row)) return row;
    }
    return level.RowCount() - 1;
}

bool IsRestingOnBoard(const Bubble& bubble) {
    const Ref<Falling> falling = bubble.Get<Falling>();
    // A bubble without a Falling component does not count as resting, so the free-target tests
    // reject it too.
    return falling && !falling->IsFalling();
}

bool IsFreeColorTarget(Bubble& bubble) {
    return !CombinationBombManager::GetInstanse().IsClaimed(bubble) && bubble.AsColor() != nullptr &&
           IsRestingOnBoard(bubble);
}

bool IsFreeTarget(const Bubble& bubble) {
    using enum BlockerBubbleType;
    return !CombinationBombManager::GetInstanse().IsClaimed(bubble) &&
           !IsBlockerOf(bubble, {Stone, IronBubble, PlaceHolderBubble}) && IsRestingOnBoard(bubble);
}

Vec3 CellPosition(Cell cell, Vec3 otherwise) {
    const auto& cells = GameInfo::Current().tilePositions;
    // The row must be checked before its own length can be read. A bubble at kNowhere also ends
    // here and gets the fallback.
    if (cell.row < 0 || cell.row >= std::ssize(cells)) return otherwise;
    if (cell.column < 0 || cell.column >= std::ssize(cells[cell.row])) return otherwise;
    return WithZ(cells[cell.row][cell.column], otherwise.z);
}

int CountBubbles(const Level& level) { return static_cast<int>(level.Bubbles().size()); }

// Test for -1 before using the result as an index.
int DrawFromTop(int count) { return count > 0 ? Random().Range(count - 1, 0) : -1; }

}  // namespace orbwright
