/*
 * Finds what lies around a cell, as cells, as bubbles or as grid coordinates. The lookups of
 * direct neighbours start from NeighbourCells, which gives six candidates whether or not they
 * exist, and then filter them. Cells are checked with IsValidTile, which lets the spare row
 * through, while bubbles come from GetTile, which does not look past Rows.
 */
#include "level/level_utils.h"

namespace orbwright::LevelUtils {

// In the rows above and below, the two neighbours start at the same column for a short row and one
// further left for a long one. Cell (2, 3) in a long row touches (1, 2) and (1, 3); cell (3, 3) in
// a short row touches (2, 3) and (2, 4).
std::array<Cell, 6> NeighbourCells(Cell cell, int rowLength) {
    const auto [row, column] = cell;
    const int left = NeedOffSet(rowLength) ? column : column - 1;
    // Other methods rely on this order, both to settle ties and to rotate it.
    return {{{row - 1, left},
             {row - 1, left + 1},
             {row, column - 1},
             {row, column + 1},
             {row + 1, left},
             {row + 1, left + 1}}};
}

std::array<Bubble*, 6> NeighbourBubbles(const Level& level, Cell cell) {
    std::array<Bubble*, 6> bubbles{};
    if (!level.IsValidTile(cell)) return bubbles;
    std::ranges::transform(NeighbourCells(cell, level.RowLength(cell.row)), bubbles.begin(),
                           [&level](Cell at) { return level.GetTile(at); });
    return bubbles;
}

BubbleList GetNeighbours(const Level& level, Cell cell) {
    BubbleList neighbours;
    for (Bubble* bubble : NeighbourBubbles(level, cell)) {
        if (bubble != nullptr) neighbours.emplace_back(bubble);
    }
    return neighbours;
}

BubbleList GetNeighboursOnlyColorBubble(const Level& level, Cell cell) {
    BubbleList neighbours = GetNeighbours(level, cell);
    std::erase_if(neighbours, [](const Ref<Bubble>& bubble) { return bubble->AsColor() == nullptr; });
    return neighbours;
}

void AddNeighbour(const Level& level, BubbleList& neighbours, Cell cell) {
    const Ref<Bubble> bubble = level.GetTile(cell);
    if (bubble && std::ranges::count(neighbours, bubble) == 0) neighbours.push_back(bubble);
}

std::vector<Cell> GetNeighboursTileWithoutPostion(const Level& level, Cell cell) {
    if (!level.IsValidTile(cell)) return {};
    std::vector<Cell> cells{cell};
    for (const Cell neighbour : NeighbourCells(cell, level.RowLength(cell.row))) {
        if (level.IsValidTile(neighbour)) cells.push_back(neighbour);
    }
    return cells;
}

std::vector<Cell> GetNeighboursPosInRadius(const Level& level, Cell centre, int radius) {
    std::vector<Cell> cells = GetNeighboursTileWithoutPostion(level, centre);
    // The first ring came with the starting cells, so radius 0 and radius 1 give the same. A
    // radius of 2 gives at most 1 + 6 + 12 = 19 cells.
    for (int ring = 1; ring < radius; ++ring) {
        // Goes over a copy, because cells grows inside the loop: that could invalidate the
        // iteration, and one pass would spread by more than one ring.
        for (const Cell inner : std::vector(cells)) {
            for (const Cell cell : GetNeighboursTileWithoutPostion(level, inner)) {
                if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
            }
        }
    }
    return cells;
}

BubbleList GetNeighboursInRadius(const Level& level, Cell centre, int radius) {
    BubbleList bubbles;
    for (const Cell cell : GetNeighboursPosInRadius(level, centre, radius)) AddNeighbour(level, bubbles, cell);
    return bubbles;
}

std::vector<Vec2> GetNeighboursPos(const Level& level, Cell cell) {
    if (!level.IsValidTile(cell)) return {};
    const int length = level.RowLength(cell.row);
    // Rotated by three, the order becomes right, the two below, the two above, left. A short row
    // keeps the two above first.
    std::array<Cell, 6> cells = NeighbourCells(cell, length);
    // A long row starts with its right neighbour.
    if (!NeedOffSet(length)) std::ranges::rotate(cells, cells.begin() + 3);
    std::vector<Vec2> positions;
    for (const Cell neighbour : cells) {
        if (const Vec2 position = level.GetTilePos(neighbour); position != Vec2(-1)) positions.push_back(position);
    }
    return positions;
}

BubbleList GetRing(const Level& level, Bubble& bubble, int radius) {
    // Without a valid cell there is nothing to search around, so the bubble alone is the result.
    if (radius == 0 || !level.IsValidTile(bubble.At())) return {bubble};
    return GetRing(level, bubble.At(), radius);
}

BubbleList GetRing(const Level& level, Cell centre, int radius) {
    if (!level.IsValidTile(centre)) return {};
    const auto [row, column] = centre;
    if (radius == 0) {
        if (Bubble* found = level.GetTile(centre)) return {Ref(found)};
        return {};
    }
    BubbleList ring;
    const auto add = [&](std::initializer_list<Cell> cells) {
        for (const Cell cell : cells) {
            if (Bubble* found = level.GetTile(cell)) ring.emplace_back(found);
        }
    };
    // Rows that are RowCount or more away lie off the board on both sides, so a large radius ends
    // early.
    for (int i = 1; i <= radius && (i == 1 || i < level.RowCount()); ++i) {
        const int lean = NeedOffSet(level.RowLength(row)) ? i / 2 : (i + 1) / 2;
        const int left = column - radius + lean;
        const int right = column + radius - i + lean;
        add({{row - i, left}, {row - i, right}, {row + i, left}, {row + i, right}});
        // Nearer rows give just their two end cells; the rows at the full radius are also filled
        // in between.
        if (i < radius) continue;
        for (int between = left + 1; between < right; ++between)
            add({{row + radius, between}, {row - radius, between}});
    }
    add({{row, column - radius}, {row, column + radius}});
    return ring;
}

}  // namespace orbwright::LevelUtils
