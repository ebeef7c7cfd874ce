// Three bubbles that clear areas without being boosters: the energy bubble that the full orb loads, the rocket that a
// streak of hits loads, and the pac-man that lies on the board and eats in one direction.
#pragma once

#include "bubbles/bubble.h"

namespace orbwright {

class Level;

class SpecialBubble : public Bubble {
public:
    TileInfo AsTile() const override;
    void SetDir(Vec2 dir, float topHeight) override;
    // What its blast takes where it has landed; plays the blast.
    BubbleList Resolve(const Level& level, const Object& lastTouchedBubble, bool didBubbleCollideWithTop);

    // In rings.
    int range = 2;
};

class RocketBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override;
    void SetDir(Vec2 dir, float topHeight) override;
    void Shoot(Vec2 dir, float topHeight) override;

protected:
    void OnEnable() override;

private:
    Ref<Object> m_idle;
    Ref<Object> m_fire;
};

class PacManBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return PacManInfo{_type}; }
    void ShowExplosionFx(FxPool& fxPool) override;
    // Everything in its direction, nearest first.
    BubbleList GetOneDirectionAllBubble() const;

    PacManType _type = PacManType::LeftHorizontal;
};

void RegisterLauncherSpecials(ComponentRegistry& registry);

}  // namespace orbwright
