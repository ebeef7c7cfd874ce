// The boosters whose reach is an area of the board: the bomb, the row bombs, the colour bomb, the lightning and the
// stars.
#pragma once

#include "bubbles/booster_bubble.h"

namespace orbwright {

// One ring around its cell.
class BombBubble : public BoosterBubble {
public:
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

// The row that the shot stops at.
class HorizontalBombPropBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void SetDir(Vec2 dir, float topHeight) override;
    void ShowExplosionFx(FxPool& fxPool) override;
    int SetRowPos();

    // Kept from one use to the next.
    int hitRow = 0;
};

// Every bubble of the shot's colour low on the board.
class ColorBombBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void DestroyBubble() override;
    static int CaculateStartIndex(const Level& level);
};

// Ten cells in the four rows above it.
class LightingBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void SetDir(Vec2 dir, float topHeight) override;
    void ShowExplosionFx(FxPool& fxPool) override;
};

// One (OneStar) or three (TwoStar) random targets low on the board, each with its colour group.
class StarBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    BubbleList GetStarBubbleList(int length) const;
};

void RegisterAreaBoosters(ComponentRegistry& registry);

}  // namespace orbwright
