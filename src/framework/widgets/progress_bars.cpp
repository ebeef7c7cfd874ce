/*
 * Sets a bar's width from a fraction, either directly, by a timed tween, or by a step towards a
 * target in each update. Timed fills share one helper, which reports the end through the bar's own
 * signal after an extra delay.
 */
#include "framework/widgets/progress_bars.h"

#include "engine/engine.h"

namespace orbwright {
namespace {

// `ended` is captured by reference, so it must live as long as the tween; callers pass a member of
// the owner.
Tween Fill(const Scope& owner, const Ref<Object>& bar, Vec2 size, float seconds, float endDelay,
           const Signal<>& ended) {
    return Sequence(owner).Append(TweenSize(owner, bar, size, seconds)).AppendInterval(endDelay).OnComplete([&ended] {
        ended.Emit();
    });
}

}  // namespace

void ProgressBar::Bind(Fields& fields) {
    fields.Required("minWidth", minWidth);
    fields.Required("maxWidth", maxWidth);
    fields.Required("rectTransformBar", rectTransformBar);
}

void ProgressBar::SetPercentage(float value, float totalTime, float endDelay) {
    _seq.Kill();
    const auto [least, most] = std::minmax(minWidth, maxWidth);
    // With widths 20 and 220, 0.5 gives 120, but 0 gives 0 and not 20. The two widths may come in
    // either order.
    const Vec2 size(value > 0 ? std::max(0.0F, Lerp(least, most, Clamp01(value))) : 0, rectTransformBar->SizeDelta().y);
    if (totalTime > 0) {
        _seq = Fill(*this, rectTransformBar, size, totalTime, endDelay, endCallback);
        return;
    }
    rectTransformBar->SetSizeDelta(size);
    // Without a duration the callback runs before this returns, and `endDelay` is not used.
    endCallback.Emit();
}

void SmoothedProgressBar::Bind(Fields& fields) {
    fields.Required("rectTransform", rectTransform);
    fields.Required("rectTransformBar", rectTransformBar);
    fields.Required("m_textValue", m_textValue);
}

// Writes the label as well as working out the size: 0.456 shows as 46%.
Vec2 SmoothedProgressBar::SizeFor(float fraction) {
    m_textValue->Set(fmt::format("{:.0f}%", Clamp01(fraction) * 100));
    return {rectTransform->Size().x * Clamp01(fraction), rectTransformBar->SizeDelta().y};
}

void SmoothedProgressBar::SetPercentage(float value) { rectTransformBar->SetSizeDelta(SizeFor(value)); }

void SmoothedProgressBar::OnUpdate() {
    if (m_progress == 0) return SetPercentage(0);
    const float shown = Clamp01(rectTransformBar->SizeDelta().x / rectTransform->Size().x);
    const float next = SmoothTowards(shown, m_progress, m_velocity, m_smoothTime, Time().delta);
    // A target below what is shown, say 0.5 after 0.8, leaves the bar where it is.
    if (next >= shown) SetPercentage(next);
}

void ProgressBarAnimation::SetPercentage(float value, float totalTime, float endDelay) {
    if (totalTime <= 0) return SmoothedProgressBar::SetPercentage(value);
    _seq.Kill();
    _seq = Fill(*this, rectTransformBar, SizeFor(value), totalTime, endDelay, endCallback);
}

}  // namespace orbwright
