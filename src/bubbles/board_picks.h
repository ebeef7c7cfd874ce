// The searches that specials and combined effects make of the board when they pick their targets: rows scanned
// from the bottom, patterns of cells around a centre, and the draw among candidates.
#pragma once

#include <initializer_list>

#include "bubbles/bubble.h"
#include "level/bubble_types.h"
#include "level/level.h"

namespace orbwright {

// Cells of a pattern as (column, row), as the grid's other searches give them.
using CellPoints = std::vector<Vec2>;

// One row of a pattern: its offset from the centre's row, and the columns it takes, by the length of the centre's
// row. A row of even length sits half a cell to the right, which is why the two sides differ.
struct PatternRow {
    int dRow;
    std::vector<int> even;
    std::vector<int> odd;
};

// Whether a point of a pattern is kept; `isTen` keeps the columns below 10 only.
using Accepts = bool (*)(Vec2 point, bool isTen, const Level& level);

CellPoints LayPattern(const std::vector<PatternRow>& rows, Cell centre, bool isTen, const Level& level,
                      Accepts accepts);
// Columns below 10 on a row that has ten cells, below 11 otherwise, and rows inside the grid.
bool InsideColumns(Vec2 point, bool isTen, const Level& level);
Cell CellOf(Vec2 point);
// The bubbles in those cells, in their order; empty cells and cells off the grid give none.
BubbleList BubblesAt(const Level& level, const CellPoints& points);

// The bubbles of at most `rows` rows, from `start` upwards to row 0, each row from the left.
BubbleList ScanRows(const Level& level, int start, int rows);
// The lowest row that holds a bubble; the last row when none does.
int LowestOccupiedRow(const Level& level);
// It can fall, and is not falling: the runs pick nothing else.
bool IsRestingOnBoard(const Bubble& bubble);
// Resting, and claimed by no fusion: a colour bubble, or a bubble of any kind but the stones, iron and place holders
// that a run passes over.
bool IsFreeColorTarget(Bubble& bubble);
bool IsFreeTarget(const Bubble& bubble);
BubbleList Destroyable(BubbleList bubbles);
bool IsBlockerOf(const Bubble& bubble, std::initializer_list<BlockerBubbleType> types);
// How many cells of the grid hold a bubble of any kind.
int CountBubbles(const Level& level);
// An index among `count` candidates, drawn from the top down as the pickers do: with two or more, never 0; 0 for
// one; -1 for none.
int DrawFromTop(int count);

// Where a bubble in the cell rests now, since cells move while the field scrolls; `otherwise` for a cell that the
// board does not have.
Vec3 CellPosition(Cell cell, Vec3 otherwise);

}  // namespace orbwright
