/*
 * Gives boosters their shared preview and burst, leaving the choice of victims to Resolve in the
 * derived kinds.
 */
#include "bubbles/booster_bubble.h"

#include "combos/fx_pool.h"

namespace orbwright {

void BoosterBubble::Bind(Fields& fields) {
    Bubble::Bind(fields);
    fields.Required("Type", Type);
}

void BoosterBubble::SetDir(Vec2 dir, float topHeight) {
    // Still needed though its list is replaced next: it trims placeholders beyond the landing
    // point from the shooter's path.
    Bubble::SetDir(dir, topHeight);
    _exloadBubble = {Ref<Bubble>(this)};
}

void BoosterBubble::ShowExplosionFx(FxPool& fxPool) {
    using enum BoosterBubbleType;
    static constexpr std::array kOwnEffects{ColorBomb, OneStar, TwoStar, Horse, Cardioid, Butterfly};
    if (std::ranges::count(kOwnEffects, Type) > 0) return;
    PlayFx(fxPool.GetBoosterBubbleParticlePool(Type), Self().Position());
}

}  // namespace orbwright
