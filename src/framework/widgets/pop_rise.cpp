/*
 * Builds the whole animation as one sequence whose timings, scales and offset are fields that Bind
 * can replace. Bind does not read the space or the easings.
 */
#include "framework/widgets/pop_rise.h"

namespace orbwright {

void PopRise::Bind(Fields& fields) {
    fields.Optional("showTime", showTime);
    fields.Optional("showScale", showScale);
    fields.Optional("toSmallTime", toSmallTime);
    fields.Optional("toSmallScale", toSmallScale);
    fields.Optional("stopTime", stopTime);
    fields.Optional("offsetY", offsetY);
    fields.Optional("fadeDuration", fadeDuration);
}

Tween PopRise::Play(const Scope& owner, const Ref<Object>& label, const Ref<Object>& mover) const {
    Tween rise;
    switch (space) {
        // The goal is fixed when Play is called, not when the rise begins: a mover at y 50 with an
        // offset of 200 ends at 250.
        case Space::World: rise = TweenMoveY(owner, mover, mover->Position().y + offsetY, fadeDuration); break;
        case Space::Local:
            rise = TweenLocalMoveY(owner, mover, mover->LocalPosition().y + offsetY, fadeDuration);
            break;
        case Space::Anchored:
            rise = TweenAnchoredMoveY(owner, mover, mover->AnchoredPosition().y + offsetY, fadeDuration);
            break;
    }
    if (riseEase) rise = rise.SetEase(*riseEase);
    Tween fade = TweenAlpha(owner, mover, 0, fadeDuration);
    if (fadeEase) fade = fade.SetEase(*fadeEase);
    // With the defaults this takes 0.2 + 0.4 + 0.4 + 0.5 = 1.5 seconds, the fade running beside
    // the rise.
    return Sequence(owner)
        .Append(TweenScale(owner, label, showScale, showTime))
        .Append(TweenScale(owner, label, toSmallScale, toSmallTime))
        .AppendInterval(stopTime)
        .Append(rise)
        .Join(fade);
}

}  // namespace orbwright
