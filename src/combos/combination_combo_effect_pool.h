// The effects of the fusions of two specials: one pool for each effect object, in the order of the types.
#pragma once

#include "combos/fx_pool.h"

namespace orbwright {

// What each effect object shows; the comment names the pair of specials that uses it.
enum class CombinationComboType {
    BombAndOneStarEffectPartic,            // bomb and one-star: at the fused cell
    BombAndOneFlyEffectParticles,          // bomb and one-star: the bomb that flies
    BombAndOneStarBombEffectParticles,     // bomb and one-star, bomb and two-star: the blast at a target
    BombDoubleComboParticles,              // two bombs
    BombAndThreeStarParticles,             // bomb and two-star: carries the stars
    BombAndThreeStarBoomParticles,         // bomb and two-star: where a star lands
    HorizontalBombDoubleParticles,         // two row bombs
    ColorBombAndBombParticles,             // colour bomb and bomb
    ColorBombAndBombTrailParticles,        // colour bomb and bomb: the fuse to each pick
    ColorBombAndBombCreateBomb,            // colour bomb and bomb: where a bomb is made
    PacManHorizontalParticles,             // pac-man and row bomb
    LightingDoubleParticles,               // two lightnings
    LightingAndHorizontalFuseParticles,    // lightning and row bomb: at the fused cell
    LightingAndHorizontalTipsParticles,    // lightning and row bomb: marks a row before it clears
    LightingAndHorizontalEjectParticles,   // lightning and row bomb: across the row that clears
    ColorBombAndLightingParticles,         // colour bomb and lightning
    ColorBombAndLightingFuseParticles,     // colour bomb and lightning: the fuse to each pick
    ColorBombAndLightingEjectParticles,    // colour bomb and lightning: where a lightning is made
    ColorBombAndHorizontalParticles,       // colour bomb and row bomb
    ColorBombAndHorizontalFuseParticles,   // colour bomb and row bomb: the fuse to each pick
    ColorBombAndHorizontalEjectParticles,  // colour bomb and row bomb: where a row bomb is made
    HorizontalAndOneStarFuseParticles,     // row bomb and one-star: at the fused cell
    HorizontalAndOneStarFuseFlyParticles,  // row bomb and one-star: the first flight
    HorizontalAndOneStarFlyParticles,      // row bomb and one-star: the second flight
    HorizontalAndOneStarTargetParticles,   // row bomb and one-star: at a target
    HorizontalAndOneStarBoomParticles,     // row bomb and one-star: where a made row bomb bursts
    ThreeStarDoubleParticles,              // two two-stars: carries the stars
    ColorBombAndThreeStarParticles,        // colour bomb and two-star
    ColorBombAndThreeStarFuseParticles,    // colour bomb and two-star: the fuse to each pick
    ColorBombAndThreeStarEjectParticles,   // colour bomb and two-star: where a two-star is made
    ColorBombAndThreeStarCreateParticles,  // colour bomb and two-star: each made two-star going off, with its stars
    ThreeAndOneStarParticles,              // two-star and one-star: carries the stars
    ThreeStarAndPacManParticles,           // two-star and pac-man: carries the stars
    ThreeStarAndPacManTriggerParticles,    // two-star and pac-man: where a pac-man is made, turned its way
    LightingAndOneStarParticles,           // lightning and one-star: carries the stars
    LightingAndOneStarTriggerParticles,    // lightning and one-star: where a lightning is made
};

inline constexpr int kCombinationComboTypes = 36;

class CombinationComboEffectPool : public Component {
public:
    void Bind(Fields& fields) override;
    // The pool in use; the first one enabled keeps the place until it is disabled.
    static Ref<CombinationComboEffectPool> instance() { return InstanceSlot<CombinationComboEffectPool>(); }

    // A type without a pool is a fault of the scene.
    ObjectPool& GetCombinationComboEffectPools(CombinationComboType type) const;
    // Takes an effect object and places it.
    Ref<Object> Take(CombinationComboType type, Vec3 at) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PoolList CombinationComboEffectPools;
};

void RegisterCombinationEffects(ComponentRegistry& registry);

}  // namespace orbwright
