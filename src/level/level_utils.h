// Questions about the grid. Callers rely on the order of every result.
#pragma once

#include "level/game_info.h"
namespace orbwright {

// What an aim ray met.
struct BubbleRayCastInfo {
    // It reached the top row beside an occupied cell.
    bool hittop = false;
    bool hitEmpty = false;
    Vec2 hitPos{0};
    int row = -1;
    int column = -1;
    // The placeholders that it went through.
    BubbleList tlist;

    void Clear() {
        hittop = hitEmpty = false;
        hitPos = Vec2(0);
        row = column = -1;
        tlist.clear();
    }
};

namespace LevelUtils {

struct EmptyTileInfo {
    Cell cell{-1, 0};
    Vec2 Position{0};

    explicit operator bool() const { return cell.row >= 0; }
};

struct PlacedTile {
    Cell cell;
    TileInfo tile;
};

// Neighbours.

// A row of even length is drawn half a cell to the right.
constexpr bool NeedOffSet(int rowLength) { return rowLength % 2 == 0; }
// Upper left, upper right, left, right, lower left, lower right, whether they exist or not.
std::array<Cell, 6> NeighbourCells(Cell cell, int rowLength);
// The same order; null where there is no bubble.
std::array<Bubble*, 6> NeighbourBubbles(const Level& level, Cell cell);
BubbleList GetNeighbours(const Level& level, Cell cell);
BubbleList GetNeighboursOnlyColorBubble(const Level& level, Cell cell);
void AddNeighbour(const Level& level, BubbleList& neighbours, Cell cell);
// The cell and its neighbours, as far as they exist.
std::vector<Cell> GetNeighboursTileWithoutPostion(const Level& level, Cell cell);
// From the centre outwards.
std::vector<Cell> GetNeighboursPosInRadius(const Level& level, Cell centre, int radius);
BubbleList GetNeighboursInRadius(const Level& level, Cell centre, int radius);
// As (column, row), in the order in which a path is searched.
std::vector<Vec2> GetNeighboursPos(const Level& level, Cell cell);
// Leans the other way than the neighbours do. It only orders waves of bursts.
BubbleList GetRing(const Level& level, Bubble& bubble, int radius);
// The same around a cell, whatever stands in it now; nothing around a cell off the grid.
BubbleList GetRing(const Level& level, Cell centre, int radius);

// Matches and islands.

constexpr bool IsSame(ColorBubbleType type, ColorBubbleType target) {
    constexpr int kColorBits = 0x3FF;
    return type == target || (static_cast<int>(type) & static_cast<int>(target) & kColorBits) != 0;
}
// The bubble's group, itself included, without what lies above topHeight.
BubbleList GetMatches(const Level& level, ColorBubble& bubble, float topHeight);
// Appends the group that a bubble of this colour has, or would have, in the cell. Gives how many that are.
int GetMatches(const Level& level, Cell cell, ColorBubbleType color, float topHeight, BubbleList& matches);
// The group that the bubble would have in another cell.
BubbleList GetMatches(const Level& level, ColorBubble& bubble, Cell cell);
// The groups that hang neither from the top rows nor from above the screen.
std::vector<BubbleList> FindFloatingIslands(const GameInfo& info);

// Geometry.

float RowPitch(const ScreenLayoutInfo& layout, const Level& level);
Vec2 CalculatePosition(const GameInfo& info, Cell cell);
EmptyTileInfo GenerateEmptyTileInfo(const GameInfo& info, Cell cell);
std::vector<Vec3> GetNoOutPos(const GameInfo& info, std::span<const Cell> cells);
// The cell and its six neighbours; a slot is set where its cell is empty or holds a placeholder.
std::array<EmptyTileInfo, 7> GetEmptyNeighbours(const GameInfo& info, Cell cell);
// The first of those that lies nearest to the point.
EmptyTileInfo GetPos(const GameInfo& info, Cell cell, Vec2 point);
// The last of the columns of row 0 that lie nearest to the point.
int CaculateColum(const GameInfo& info, Vec2 point);
// Where a shot that stops at the top line lands.
EmptyTileInfo CaculateWallPos(const GameInfo& info, Vec2 point);
// The hit box of a cell whose middle is at centre.
Box GetBound(const GameInfo& info, Cell cell, Vec2 centre);

struct RayLimits {
    float topHeight = 0;
    float lineY = 0;
    float halfWidthX = 0;
};
Bubble* GetRayCastTarget(const GameInfo& info, const RayLimits& limits, Vec2 start, Vec2 dir,
                         BubbleRayCastInfo& rayInfo);
// The bubbles in a strip of this width along a line, from the bottom up.
BubbleList GetNeighboursInWidth(const Level& level, Vec2 from, float width, Vec2 dir, float topHeight);

// Random colours. The grid is filled from the bottom up and from the left; p is the weight of repeating a neighbour.

ColorBubbleType CalculateRandomColor(const Level& level, Cell cell, float p,
                                     std::span<const ColorBubbleType> randomRange);
ColorBubbleType CalculateRandomColor(std::span<const LevelRow> rows, Cell cell, float p,
                                     std::span<const ColorBubbleType> randomRange);
// Gives every random tile of the rows its colour.
void CalculateRandom(std::span<LevelRow> rows, float p, std::span<const ColorBubbleType> randomRange);
std::vector<PlacedTile> GetNeighboursFromLevelInfo(std::span<const LevelRow> rows, Cell cell);
// The neighbours that the fill has been through.
std::vector<PlacedTile> GetHNalfeighboursFromLevelInfo(std::span<const LevelRow> rows, Cell cell);
// Every group of tiles of one colour, single tiles included.
std::vector<std::vector<PlacedTile>> GetAllMatches(std::span<const LevelRow> rows);

}  // namespace LevelUtils
}  // namespace orbwright
