// The colours of random tiles, on the grid and on an asset's rows.
#include <set>

#include "bubbles/color_bubble.h"
#include "level/level_utils.h"

namespace orbwright::LevelUtils {
namespace {

// Left, lower left and lower right.
constexpr std::array kFilledSides{2, 4, 5};
// Indices into the result of NeighbourCells, as are those above.
constexpr std::array kAllSides{0, 1, 2, 3, 4, 5};

// Draws a colour by weight; the range must not be empty. A colour gets p for its share of the
// neighbours and an equal part of 1 - p for the rest. With p = 0.7, four colours and the
// neighbours red, red and blue, red weighs 2/3 * 0.7 + 1/3 * 0.1 = 0.5, blue 0.3 and the others
// 0.1 each.
ColorBubbleType Draw(std::span<const ColorBubbleType> beside, float p, std::span<const ColorBubbleType> range) {
    // A single colour would make count - 1 zero in the weights.
    if (range.size() == 1) return range.front();
    const auto count = static_cast<float>(range.size());
    const auto weightOf = [&](ColorBubbleType color) {
        if (beside.empty()) return 1 / count;
        const float same = static_cast<float>(std::ranges::count(beside, color)) / static_cast<float>(beside.size());
        return same * p + (1 - same) * (1 - p) / (count - 1);
    };
    // Walks down the weights until the number is used up. In the example, 0.6 leaves 0.1 after red
    // and falls below zero at blue, which is drawn.
    float left = Random().Value();
    for (const ColorBubbleType color : range) {
        left -= weightOf(color);
        if (left <= 0) return color;
    }
    // Reached when rounding, or neighbours whose colour is not in the range, leave the weights
    // short of the number drawn.
    return range.back();
}

std::vector<PlacedTile> TilesBeside(std::span<const LevelRow> rows, Cell cell, std::span<const int> sides) {
    std::vector<PlacedTile> tiles;
    if (cell.row < 0 || cell.row >= std::ssize(rows)) return tiles;
    // The length of the cell's own row decides which columns lie above and below it.
    const auto cells = NeighbourCells(cell, static_cast<int>(rows[cell.row].Tiles.size()));
    for (const int side : sides) {
        const auto [row, column] = cells[side];
        if (row < 0 || row >= std::ssize(rows) || column < 0 || column >= std::ssize(rows[row].Tiles)) continue;
        // Colourless tiles such as blockers are kept; callers sort them out through TileColor.
        if (const TileInfo& tile = rows[row].Tiles[column]; !std::holds_alternative<EmptyTile>(tile))
            tiles.push_back({cells[side], tile});
    }
    return tiles;
}

void GrowGroup(std::span<const LevelRow> rows, const PlacedTile& from, std::set<Cell>& taken,
               std::vector<PlacedTile>& group) {
    // The insert both tests and marks the cell, which ends the recursion where neighbours lead
    // back to each other.
    if (!taken.insert(from.cell).second) return;
    group.push_back(from);
    for (const PlacedTile& next : GetNeighboursFromLevelInfo(rows, from.cell)) {
        // Colours must be equal as a whole, so red does not join red and blue, as it would under
        // IsSame.
        if (TileColor(next.tile) == TileColor(from.tile)) GrowGroup(rows, next, taken, group);
    }
}

}  // namespace

std::vector<PlacedTile> GetNeighboursFromLevelInfo(std::span<const LevelRow> rows, Cell cell) {
    return TilesBeside(rows, cell, kAllSides);
}

std::vector<PlacedTile> GetHNalfeighboursFromLevelInfo(std::span<const LevelRow> rows, Cell cell) {
    return TilesBeside(rows, cell, kFilledSides);
}

ColorBubbleType CalculateRandomColor(const Level& level, Cell cell, float p,
                                     std::span<const ColorBubbleType> randomRange) {
    std::vector<ColorBubbleType> beside;
    const auto neighbours = NeighbourBubbles(level, cell);
    for (const int side : kFilledSides) {
        // A missing neighbour or one that is not a colour bubble is left out, so it does not
        // dilute the shares in Draw.
        if (const ColorBubble* colored = neighbours[side] != nullptr ? neighbours[side]->AsColor() : nullptr)
            beside.push_back(colored->Type);
    }
    return Draw(beside, p, randomRange);
}

ColorBubbleType CalculateRandomColor(std::span<const LevelRow> rows, Cell cell, float p,
                                     std::span<const ColorBubbleType> randomRange) {
    std::vector<ColorBubbleType> beside;
    for (const PlacedTile& placed : GetHNalfeighboursFromLevelInfo(rows, cell)) {
        if (const auto color = TileColor(placed.tile)) beside.push_back(*color);
    }
    return Draw(beside, p, randomRange);
}

// Each tile is replaced as soon as it is drawn, so the next cell and the row above already see its
// colour. Another direction would leave the sides in kFilledSides undrawn.
void CalculateRandom(std::span<LevelRow> rows, float p, std::span<const ColorBubbleType> randomRange) {
    for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row) {
        for (int column = 0; TileInfo & tile : rows[row].Tiles) {
            if (const auto* found = std::get_if<RandomBubbleTileInfo>(&tile)) {
                RandomBubbleTileInfo random = *found;
                // Resolved would turn these later kinds into empty cells, so they are drawn as
                // plain colours.
                if (random.Type > RandomBubbleType::RCandy) random.Type = RandomBubbleType::RColor;
                tile = Resolved(random, CalculateRandomColor(rows, {row, column}, p, randomRange));
            }
            ++column;
        }
    }
}

std::vector<std::vector<PlacedTile>> GetAllMatches(std::span<const LevelRow> rows) {
    std::vector<std::vector<PlacedTile>> groups;
    std::set<Cell> taken;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row].Tiles); ++column) {
            const PlacedTile start{{row, column}, rows[row].Tiles[column]};
            // The new group is added only when the test passes, so none is empty. Tiles without a
            // colour start no group.
            if (TileColor(start.tile) && !taken.contains(start.cell))
                GrowGroup(rows, start, taken, groups.emplace_back());
        }
    }
    return groups;
}

}  // namespace orbwright::LevelUtils
