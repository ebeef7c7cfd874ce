/*
 * Prepares a label and hands it to the PopRise tween.
 */
#include "features/gold_pig/coin_gain_label.h"

#include <fmt/core.h>

namespace orbwright {

void CoinGainLabel::Bind(Fields& fields) { rise.Bind(fields); }

Tween CoinGainLabel::Play(const Scope& owner, const Ref<Object>& label, const Ref<Text>& number, Vec2 at,
                          int coins) const {
    number->Set(fmt::format("+{}", coins));
    // An earlier play leaves the label faded, so place, opacity and scale are set afresh.
    label->SetAnchoredPosition(at);
    label->SetAlpha(1);
    label->SetScale(1);
    return rise.Play(owner, label);
}

}  // namespace orbwright
