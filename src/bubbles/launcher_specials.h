// Three bubbles that clear areas without being boosters: the energy bubble that the full orb loads, the rocket that a
// streak of hits loads, and the pac-man that lies on the board and eats in one direction.
#pragma once

#include "bubbles/bubble.h"

namespace orbwright {

class Level;

// The blast of the full energy orb. It flies its whole path in a fixed time and clears two rings where it lands.
class SpecialBubble : public Bubble {
public:
    // Its flight, its rest and its spin: children that the flight switches.
    static constexpr std::string_view kFlyEffect = "Sfx_RZ_Match_Tnt_fly";
    static constexpr std::string_view kRestEffect = "Sfx_RZ_Match_Tnt_chufa";
    static constexpr std::string_view kSpin = "Tnt_Rotation";
    // Rings that the aim always marks, whatever `range` says.
    static constexpr int kPreviewRings = 2;

    TileInfo AsTile() const override { return EmptyTile{}; }
    // Marks the cells that the blast would reach.
    void SetDir(Vec2 dir, float topHeight) override;
    // What its blast takes where it has landed, itself first; plays the blast.
    BubbleList Resolve(const Level& level, const Object& lastTouchedBubble, bool didBubbleCollideWithTop) const;
    // The blast is the rules' business.
    void PlayEffect(FxPool& /*fxPool*/) const {}

    // In rings.
    int range = 2;

protected:
    void OnEnable() override;
};

// The streak's reward. It turns to the aim and flies straight off the board, through a strip three cells wide.
class RocketBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return EmptyTile{}; }
    // Turns to the aim, and takes the strip from where it stands.
    void SetDir(Vec2 dir, float topHeight) override;
    void Shoot(Vec2 dir, float topHeight) override;
    // Back to its pool after a while, unless that has happened already.
    Routine DODelayDestroy();

    // The signed angle from `up` to `dir`, anticlockwise positive.
    static float AimAngle(Vec2 up, Vec2 dir);

protected:
    void OnEnable() override;

private:
    static constexpr float kStripCells = 3;

    Ref<Object> m_idle;
    Ref<Object> m_fire;
};

// Lies on the board; set off, it eats every bubble in one direction from its cell.
class PacManBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return PacManInfo{_type}; }
    void ShowExplosionFx(FxPool& fxPool) override;
    // Everything in its direction, nearest first, up to the top of the screen for the slanting kinds.
    BubbleList GetOneDirectionAllBubble() const;

    PacManType _type = PacManType::LeftHorizontal;
};

void RegisterLauncherSpecials(ComponentRegistry& registry);

}  // namespace orbwright
