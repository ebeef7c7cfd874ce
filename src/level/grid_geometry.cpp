// Where cells are, and what an aim ray meets.
#include <ranges>

#include "engine/core/device/store.h"
#include "framework/config/gameplay_constants.h"
#include "level/level_utils.h"

namespace orbwright::LevelUtils {
namespace {

// The ray is followed this many cells along a row after its first hit there.
constexpr int kHitSpread = 2;
// Of a short row on a board of the usual width.
constexpr int kRightEdgeColumn = 9;

struct Ray {
    Vec2 start;
    Vec2 dir;

    // A row is scanned from the side on which the ray starts.
    int Column(int step, int length) const { return start.x > 0 ? length - 1 - step : step; }
};

struct Crossing {
    int column = -1;
    float distance = std::numeric_limits<float>::max();

    void Offer(int at, float after) {
        if (after < distance) *this = {at, after};
    }
};

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

// Gives the nearest solid bubble that the ray meets in the row. Transparent bubbles go to
// placeholders and do not stop the ray, so a row where it meets nothing else gives a column of -1.
Crossing CrossRow(const GameInfo& info, int row, const Ray& ray, BubbleList& placeholders) {
    Crossing best;
    std::optional<int> first;
    const int length = info.level.RowLength(row);
    for (int step = 0; step < length; ++step) {
        const int column = ray.Column(step, length);
        const Ref<Bubble>& bubble = info.level.Tiles[row][column];
        if (!bubble) continue;
        if (first && std::abs(column - *first) > kHitSpread) break;
        const auto distance = GetBound(info, {row, column}, bubble->Self().Position()).RayDistance(ray.start, ray.dir);
        if (!distance) continue;
        first = first.value_or(column);
        if (bubble.Is<TransparentBubble>()) {
            placeholders.push_back(bubble);
        } else {
            best.Offer(column, *distance);
        }
    }
    return best;
}

// Picks the cell of row 0 for a ray that no bubble stopped, by the cells' own positions, since
// they may be empty. If the ray meets none of them, the row is 0 and the column stays at the
// caller's -1.
void CrossTopLine(const GameInfo& info, const Ray& ray, BubbleRayCastInfo& rayInfo) {
    rayInfo.row = 0;
    Crossing best;
    const int length = info.level.RowLength(0);
    for (int step = 0; step < length; ++step) {
        const int column = ray.Column(step, length);
        if (const auto distance =
                GetBound(info, {0, column}, info.tilePositions[0][column]).RayDistance(ray.start, ray.dir))
            best.Offer(column, *distance);
    }
    if (best.column < 0) return;
    rayInfo.hitPos = ray.start + ray.dir * best.distance;
    rayInfo.column = best.column;
    rayInfo.hittop =
        info.level.GetTile({0, best.column - 1}) != nullptr || info.level.GetTile({0, best.column + 1}) != nullptr;
}

// Skips empty slots, and gives an empty one when there is nothing else. The comparison is strict,
// so on a tie the earlier slot wins and the order of the slots matters.
template <class Slots>
EmptyTileInfo FirstNearest(const Slots& slots, Vec2 point) {
    EmptyTileInfo nearest;
    for (const EmptyTileInfo& slot : slots) {
        if (slot && (!nearest || SquaredDistance(slot.Position, point) < SquaredDistance(nearest.Position, point)))
            nearest = slot;
    }
    return nearest;
}

}  // namespace

float RowPitch(const ScreenLayoutInfo& layout, const Level& level) {
    using namespace GameplayConstants;
    return layout.TileHeight * (level.IsColumnsSame ? TileHeightMultiplierStandard : TileHeightMultiplier);
}

// Works from baseHeight and the stored scroll instead of reading tilePositions. For the spare row
// under 10 rows, TotalHeight less 10 pitches is 0, which leaves baseHeight plus the scroll.
Vec2 CalculatePosition(const GameInfo& info, Cell cell) {
    if (cell.row < 0 || cell.column < 0) return Vec2(0);
    const ScreenLayoutInfo& layout = info.GetLayout();
    const float first = NeedOffSet(info.level.RowLength(cell.row)) ? 1.0F : 0.5F;
    return {(first + static_cast<float>(cell.column)) * layout.TileWidth - layout.TotalWidth / 2,
            info.baseHeight + layout.TotalHeight - static_cast<float>(cell.row) * info.RowPitch() +
                Store().GetFloat(kScrolledHeightKey)};
}

EmptyTileInfo GenerateEmptyTileInfo(const GameInfo& info, Cell cell) { return {cell, CalculatePosition(info, cell)}; }

std::vector<Vec3> GetNoOutPos(const GameInfo& info, std::span<const Cell> cells) {
    std::vector<Vec3> positions;
    for (const Cell cell : cells) {
        if (info.level.IsValidTile(cell)) positions.push_back(WithZ(CalculatePosition(info, cell)));
    }
    return positions;
}

// Slot 0 is the cell itself, and slots 1 to 6 follow the order of NeighbourCells. A slot stays
// empty where its cell is taken or off the board, so the others keep their places; a transparent
// bubble counts as free.
std::array<EmptyTileInfo, 7> GetEmptyNeighbours(const GameInfo& info, Cell cell) {
    std::array<EmptyTileInfo, 7> slots;
    if (!info.level.IsValidTile(cell)) return slots;
    const auto ifFree = [&info](Cell at) {
        if (!info.level.IsValidTile(at)) return EmptyTileInfo();
        // Reads Tiles directly, because GetTile gives null for the spare row even when a bubble
        // stands there.
        const Ref<Bubble>& holder = info.level.Tiles[at.row][at.column];
        return !holder || holder.Is<TransparentBubble>() ? GenerateEmptyTileInfo(info, at) : EmptyTileInfo();
    };
    slots[0] = ifFree(cell);
    std::ranges::transform(NeighbourCells(cell, info.level.RowLength(cell.row)), slots.begin() + 1, ifFree);
    return slots;
}

EmptyTileInfo GetPos(const GameInfo& info, Cell cell, Vec2 point) {
    return FirstNearest(GetEmptyNeighbours(info, cell), point);
}

int CaculateColum(const GameInfo& info, Vec2 point) {
    const std::vector<Vec2>& top = info.tilePositions.front();
    int nearest = 0;
    for (int column = 1; column < std::ssize(top); ++column) {
        // On a tie the right-hand column wins: a point midway between columns 3 and 4 gives 4.
        if (SquaredDistance(top[column], point) <= SquaredDistance(top[nearest], point)) nearest = column;
    }
    return nearest;
}

EmptyTileInfo CaculateWallPos(const GameInfo& info, Vec2 point) {
    const Cell cell{0, CaculateColum(info, point)};
    if (info.level.GetTile(cell) == nullptr) return {cell, info.tilePositions[0][cell.column]};
    // Reversing the slots settles ties in favour of the row below and leaves the cell itself, free
    // only if its bubble is transparent, until last.
    const auto slots = GetEmptyNeighbours(info, cell);
    return FirstNearest(slots | std::views::reverse, point);
}

Box GetBound(const GameInfo& info, Cell cell, Vec2 centre) {
    const float width = info.GetLayout().TileWidth;
    Box box = Box::Around(centre, {width, info.RowPitch()});
    // The end cells of a short row reach the walls, so that no shot slips past them.
    if (NeedOffSet(info.level.RowLength(cell.row))) {
        // With 11 columns of width 1, the first cell of a short row is centred on -4.5, and its
        // left edge moves from -5 to -5.5, which is half the total width.
        if (cell.column == 0) box.min.x -= width / 2;
        if (cell.column == kRightEdgeColumn) box.max.x += width / 2;
    }
    return box;
}

// Scans the rows from the bottom up for a rising ray, otherwise from the top down, and returns the
// bubble from the first row with a solid hit. Row and column of rayInfo then stay -1, as they are
// set just for a hit on the top line. tlist is added to, not emptied.
Bubble* GetRayCastTarget(const GameInfo& info, const RayLimits& limits, Vec2 start, Vec2 dir,
                         BubbleRayCastInfo& rayInfo) {
    const Ray ray{start, Normalized(dir)};
    const bool upward = ray.dir.y > 0;
    const float reach = info.GetLayout().TileHeight;
    const int rows = info.level.RowCount();
    rayInfo.row = rayInfo.column = -1;
    for (int step = 0; step < rows; ++step) {
        const int row = upward ? rows - 1 - step : step;
        const float y = info.tilePositions[row].front().y;
        // For a rising ray the rows still to come are higher yet, so the search ends here and
        // leaves hitPos as it was.
        if (y > limits.topHeight && ray.dir.y >= 0) return nullptr;
        // Skips rows behind the start, with one tile height to spare. For a ray that rises from 0
        // with tiles 1 high, a row at -0.5 is still tested and one at -1.5 is not.
        if (y > limits.topHeight || (upward ? y + reach < start.y : y - reach > start.y)) continue;
        if (const Crossing best = CrossRow(info, row, ray, rayInfo.tlist); best.column >= 0) {
            rayInfo.hitPos = start + ray.dir * best.distance;
            return info.level.Tiles[row][best.column].Get();
        }
    }
    rayInfo.hitPos = Vec2(0);
    // Follows the ray to lineY and asks whether it is still within the board's width there. From
    // (0, 0) along (0.6, 0.8), a line at 8 is met at x = 6, outside a half-width of 5.5. Testing
    // upward first also keeps dir.y from being 0 in the division.
    if (upward && start.y < limits.lineY &&
        std::abs(start.x + (limits.lineY - start.y) * ray.dir.x / ray.dir.y) <= limits.halfWidthX)
        CrossTopLine(info, ray, rayInfo);
    return nullptr;
}

// The width is measured along x, not across the line. From (0, 0) along (0.6, 0.8), the line is at
// x = 3 at a height of 4, so a bubble at (3.2, 4) lies in a strip of width 1. dir.y must not be 0.
BubbleList GetNeighboursInWidth(const Level& level, Vec2 from, float width, Vec2 dir, float topHeight) {
    BubbleList strip;
    for (const BubbleList& row : level.Tiles | std::views::reverse) {
        for (const Ref<Bubble>& bubble : row) {
            if (!bubble) continue;
            const Vec2 at = bubble->Self().Position();
            if (at.y > topHeight) return strip;
            if (std::abs(from.x + (at.y - from.y) * dir.x / dir.y - at.x) < width / 2) strip.push_back(bubble);
        }
    }
    return strip;
}

}  // namespace orbwright::LevelUtils
