// A label that pops up, shrinks back, holds a moment, and rises as it fades: coins gained, points scored.
#pragma once

#include <optional>

#include "engine/engine.h"

namespace orbwright {

struct PopRise {
    // How the rise is measured: in the world, in the parent's space, or from the label's anchors.
    enum class Space { World, Local, Anchored };

    float showTime = 0.2F;
    float showScale = 2;
    float toSmallTime = 0.4F;
    float toSmallScale = 1;
    float stopTime = 0.4F;
    float offsetY = 200;
    float fadeDuration = 0.5F;
    Space space = Space::Anchored;
    // The rise keeps the tweens' own easing unless told otherwise; the fade always eases in.
    std::optional<Ease> riseEase;
    std::optional<Ease> fadeEase = Ease::InSine;

    // Lets a template retime it.
    void Bind(Fields& fields);
    // Scales `label`, then raises and fades `mover` (the label itself, or what carries it).
    Tween Play(const Scope& owner, const Ref<Object>& label, const Ref<Object>& mover) const;
    Tween Play(const Scope& owner, const Ref<Object>& label) const { return Play(owner, label, label); }
};

}  // namespace orbwright
