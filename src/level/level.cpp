/*
 * Keeps the bubbles in a grid of rows, where Place writes both the grid and the bubble's own cell
 * while Remove finds the bubble by that cell, so a bubble that moves must be removed before it is
 * placed again.
 */
#include "level/level.h"

namespace orbwright {

Level::Level(const LevelInfo& info) : Rows(info.Rows), Columns(info.Columns), IsColumnsSame(info.IsColumnsSame) {
    for (int row = 0; row < Rows; ++row) Tiles.emplace_back(info.Tiles[row].Tiles.size());
    const int last = RowLength(Rows - 1);
    // The spare row continues the alternation of lengths: 11 cells after a row of 10, and 10 after
    // a row of 11.
    Tiles.emplace_back(last % 2 == 0 ? last + 1 : last - 1);
}

Vec2 Level::GetTilePos(Cell cell) const {
    return cell.row < Rows && IsValidTile(cell) ? Vec2(cell.column, cell.row) : Vec2(-1);
}

bool Level::IsRowEmpty(int row) const {
    return std::ranges::none_of(Tiles[row], [](const Ref<Bubble>& bubble) { return static_cast<bool>(bubble); });
}

int Level::GetGround() const {
    // ClearTiles leaves Rows as it was, so taking the smaller count keeps the loop inside Tiles.
    int ground = std::min(Rows, RowCount());
    while (ground > 0 && IsRowEmpty(ground - 1)) --ground;
    return ground;
}

BubbleList Level::Bubbles() const {
    BubbleList bubbles;
    for (const BubbleList& row : Tiles) {
        for (const Ref<Bubble>& bubble : row) {
            if (bubble) bubbles.push_back(bubble);
        }
    }
    return bubbles;
}

void Level::Place(Bubble& bubble, Cell cell) {
    Tiles.at(cell.row).at(cell.column) = bubble;
    bubble.Row = cell.row;
    bubble.Column = cell.column;
}

void Level::Remove(const Bubble& bubble) {
    if (Holds(bubble)) Tiles[bubble.Row][bubble.Column] = {};
}

void Level::AddBottomRow() {
    // The new row repeats the length of the row above the present last one, so that long and short
    // rows go on alternating.
    Tiles.emplace_back(RowLength(RowCount() - 2));
    Rows = RowCount();
}

std::string Level::ToString() const {
    std::string text;
    for (const BubbleList& row : Tiles) {
        for (const Ref<Bubble>& bubble : row) text += bubble ? "X" : "O";
        text += "\n";
    }
    return text;
}

}  // namespace orbwright
