/*
 * Lays out the world position of each cell of the level on screen and keeps it in step as the
 * field moves. The constructor builds the grid first, then one row of positions for each grid row.
 * Later shifts go both to tilePositions and to baseHeight or the stored scroll, because
 * LevelUtils::CalculatePosition works from those two and has to give the same heights.
 */
#include "level/game_info.h"

#include <cmath>

#include "engine/core/device/store.h"
#include "level/level_utils.h"

namespace orbwright {
namespace {

struct Slot {
    std::shared_ptr<GameInfo> instance;
};

}  // namespace

// level is built from the levelInfo member, as info has been moved from by then, so levelInfo must
// stay declared before level.
GameInfo::GameInfo(LevelInfo info, Vec2 tileSize) : levelInfo(std::move(info)), level(levelInfo) {
    layout = {.TileWidth = tileSize.x, .TileHeight = tileSize.y};
    layout.TotalWidth = tileSize.x * static_cast<float>(level.Columns);
    layout.TotalHeight = RowPitch() * static_cast<float>(level.Rows);
    for (int row = 0; row < level.RowCount(); ++row)
        AddPositions(row, layout.TotalHeight - RowPitch() * static_cast<float>(row));
}

const std::shared_ptr<GameInfo>& GameInfo::Instance() { return Shared<Slot>().instance; }

GameInfo& GameInfo::Current() {
    if (!Instance()) throw Fault("no level is on screen");
    return *Instance();
}

void GameInfo::SetInstance(std::shared_ptr<GameInfo> gameInfo) { Shared<Slot>().instance = std::move(gameInfo); }

float GameInfo::RowPitch() const { return LevelUtils::RowPitch(layout, level); }

void GameInfo::AddPositions(int row, float y) {
    const int length = level.RowLength(row);
    // A short row sits half a cell over, even on a board without stagger: the rows that such a board grows by.
    const float first = LevelUtils::NeedOffSet(length) ? 1.0F : 0.5F;
    // With 11 columns of width 1, the centres of a row of 11 run from -5 to 5 and those of a row
    // of 10 from -4.5 to 4.5.
    std::vector<Vec2>& positions = tilePositions.emplace_back();
    for (int column = 0; column < length; ++column)
        positions.emplace_back((first + static_cast<float>(column)) * layout.TileWidth - layout.TotalWidth / 2, y);
}

void GameInfo::AddBottomRow() {
    // The grid grows first, because AddPositions takes the new row's length from it.
    level.AddBottomRow();
    AddPositions(level.RowCount() - 1, tilePositions.back().front().y - RowPitch());
}

void GameInfo::LowerToRowAt(float height) {
    const float above = tilePositions.front().front().y - height;
    if (above <= 0) return;
    // With the top row at 10.5, a height of 8 and a pitch of 1, the drop is 0.5, which brings the
    // third row to 8.
    const float drop = std::fmod(above, RowPitch());
    baseHeight -= drop;
    for (std::vector<Vec2>& row : tilePositions) {
        for (Vec2& position : row) position.y -= drop;
    }
}

void GameInfo::RaiseCells(float offset) {
    Store().SetFloat(kScrolledHeightKey, Store().GetFloat(kScrolledHeightKey) + offset);
    for (std::vector<Vec2>& row : tilePositions) {
        for (Vec2& position : row) position.y += offset;
    }
}

}  // namespace orbwright
