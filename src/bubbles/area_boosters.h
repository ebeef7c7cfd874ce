// The boosters whose reach is an area of the board: the bomb, the row bombs, the colour bomb, the lightning and the
// stars. Each works on the board, where a shot sets it off, and on the launcher, where its aim shows what it will take.
#pragma once

#include "bubbles/booster_bubble.h"

namespace orbwright {

// One ring around its cell.
class BombBubble : public BoosterBubble {
public:
    // What was around the aimed cell at the last aim, or, for a bomb that was never aimed, around its own cell.
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void Shoot(Vec2 dir, float topHeight) override;
    void SetDir(Vec2 dir, float topHeight) override;
    void DestroyBubble() override;
    // Marks what a bomb on the board would take, when the aim touches it.
    void ShowBoosterFanwei(Vec3 direction) const;
};

// Its own row.
class HorizontalBombBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void SetDir(Vec2 dir, float topHeight) override;
    void DestroyBubble() override;
};

// The row that the shot stops at: the row of the bubble that it touches, or the top row.
class HorizontalBombPropBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void SetDir(Vec2 dir, float topHeight) override;
    // In the chosen row, under the booster.
    void ShowExplosionFx(FxPool& fxPool) override;
    // Takes the row from the present aim.
    int SetRowPos();

    // Kept from one use to the next.
    int hitRow = 0;
};

// Every bubble of the shot's colour low on the board.
class ColorBombBubble : public BoosterBubble {
public:
    // Only itself for a shot that has no colour.
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void DestroyBubble() override;
    // The lowest row that holds a bubble; the last row of an empty board.
    static int CaculateStartIndex(const Level& level);
    // The bubbles of exactly that colour in the lowest rows, up to the first one above `top`.
    static BubbleList TargetsOfColor(const Level& level, ColorBubbleType color, float top);
};

// Ten cells in the four rows above it.
class LightingBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void SetDir(Vec2 dir, float topHeight) override;
    // Lives two seconds.
    void ShowExplosionFx(FxPool& fxPool) override;

    // The bubbles of the pattern around a cell, in pattern order.
    static BubbleList GetLightningMatrice(const Level& level, Cell cell);
    // The pattern's cells that lie on the grid, with the stagger of the cell's row.
    static std::vector<Cell> GetPoses(Cell cell, const Level& level);
    // The column limits are fixed: 11 cells, or 10 when `isTen`.
    static bool NotOutRange(const Level& level, Cell point, bool isTen);
    // The middles of those cells, occupied or not.
    static std::vector<Vec3> GetV3Pos(std::span<const Cell> points);
};

// One (OneStar) or three (TwoStar) random targets low on the board, each with its colour group.
class StarBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    // The picks, which it claims.
    BubbleList GetStarBubbleList(int length) const;
    // The lowest row that holds a bubble or the star.
    int CaculateStartIndex() const;
    static int GetScreenBubbleNum(const Level& level);
    // A colour bubble in a group of more than three.
    static bool ResolveIsClear(const Level& level, Bubble& bubble);

    // What a star of that kind which stood in `ownRow` takes. The rules ask it once the star has gone.
    static BubbleList ResolveFrom(const Level& level, BoosterBubbleType type, int ownRow);
    static int PickCount(BoosterBubbleType type) { return type == BoosterBubbleType::OneStar ? 1 : 3; }
};

void RegisterAreaBoosters(ComponentRegistry& registry);

}  // namespace orbwright
