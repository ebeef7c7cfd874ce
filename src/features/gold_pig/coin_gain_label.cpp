#include "features/gold_pig/coin_gain_label.h"

#include <fmt/core.h>

namespace orbwright {

void CoinGainLabel::Bind(Fields& fields) {
    fields.Optional("showTime", showTime);
    fields.Optional("showScale", showScale);
    fields.Optional("toSmallTime", toSmallTime);
    fields.Optional("toSmallScale", toSmallScale);
    fields.Optional("stopTime", stopTime);
    fields.Optional("offsetY", offsetY);
    fields.Optional("fadeDuration", fadeDuration);
}

Tween CoinGainLabel::Play(const Scope& owner, const Ref<Object>& label, const Ref<Text>& number, Vec2 at,
                          int coins) const {
    number->Set(fmt::format("+{}", coins));
    label->SetAnchoredPosition(at);
    label->SetAlpha(1);
    label->SetScale(1);
    return Sequence(owner)
        .Append(TweenScale(owner, label, showScale, showTime))
        .Append(TweenScale(owner, label, toSmallScale, toSmallTime))
        .AppendInterval(stopTime)
        .Append(TweenAnchoredMoveY(owner, label, at.y + offsetY, fadeDuration))
        .Join(TweenAlpha(owner, label, 0, fadeDuration).SetEase(Ease::InSine));
}

}  // namespace orbwright
