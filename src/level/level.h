// The grid of the level that is being played. Row 0 is the top, and a spare row lies below the asset's last.
#pragma once

#include "bubbles/bubble.h"
#include "level/level_info.h"

namespace orbwright {

class ColorPaint;

class Level {
public:
    Level() = default;
    explicit Level(const LevelInfo& info);

    // Empty outside the first Rows rows.
    Bubble* GetTile(Cell cell) const {
        return cell.row < Rows && IsValidTile(cell) ? Tiles[cell.row][cell.column].Get() : nullptr;
    }
    // The spare row counts.
    bool IsValidTile(Cell cell) const { return cell.column >= 0 && cell.column < RowLength(cell.row); }
    // (column, row), or (-1, -1) where GetTile does not look.
    Vec2 GetTilePos(Cell cell) const;
    // 0 outside the grid.
    int RowLength(int row) const { return row >= 0 && row < RowCount() ? static_cast<int>(Tiles[row].size()) : 0; }
    int RowCount() const { return static_cast<int>(Tiles.size()); }
    bool IsRowEmpty(int row) const;
    // One more than the lowest occupied row; 0 for an empty board.
    int GetGround() const;
    // Row by row, from the top left.
    BubbleList Bubbles() const;
    // A bubble off the board keeps the cell that it last had, so the cell alone proves nothing.
    bool Holds(const Bubble& bubble) const {
        return IsValidTile(bubble.At()) && Tiles[bubble.Row][bubble.Column] == &bubble;
    }

    void Place(Bubble& bubble, Cell cell);
    void Remove(const Bubble& bubble);
    void AddBottomRow();
    void ClearTiles() { Tiles.clear(); }
    std::string ToString() const;

    std::vector<BubbleList> Tiles;
    int Rows = 0;
    int Columns = 0;
    bool IsColumnsSame = false;
    // The picture of a colour-paint level, and its cell as (column, row).
    Ref<orbwright::ColorPaint> ColorPaint;
    std::array<int, 2> PaintPositon{};
};

}  // namespace orbwright
