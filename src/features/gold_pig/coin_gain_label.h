// The "+N" that swells beside the pig when coins come out of it, holds, and rises as it fades.
#pragma once

#include "engine/engine.h"
#include "framework/widgets/pop_rise.h"

namespace orbwright {

struct CoinGainLabel {
    PopRise rise;

    // Lets the template retime it.
    void Bind(Fields& fields);
    // Shows "+coins" on `label` at `at` and plays it through; the sequence ends when the label has faded.
    Tween Play(const Scope& owner, const Ref<Object>& label, const Ref<Text>& number, Vec2 at, int coins) const;
};

}  // namespace orbwright
