/*
 * Moves the content by an offset along one axis, where 0 to Range is the allowed stretch. During a
 * drag the offset follows the pointer, with growing resistance beyond the ends, while OnLateUpdate
 * measures the speed. After the drag, Coast spends that speed or springs the content back. The
 * offset is worked out from the content's real place each time, so moves made by other code are
 * taken into account.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/scene/fields.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"

namespace orbwright::engine {
namespace {

constexpr float kFriction = 2.5F;  // a second
constexpr float kStandstill = 5;   // pixels a second
constexpr float kSpringSeconds = 0.12F;
constexpr float kMostOvershoot = 220;
constexpr float kPixelsPerNotch = 220;
constexpr float kVelocityResponse = 15;  // a second

// How far the content goes beyond an end when the finger has gone this far, and the reverse.
float OvershootFor(float pull) { return kMostOvershoot * pull / (std::abs(pull) + 2 * kMostOvershoot); }
// Undoes OvershootFor: a pull of 440 shows as 220 * 440 / 880 = 110, and 110 gives 440 * 110 / 110
// = 440 again. The lower bound of 1 prevents a division by zero at the full overshoot.
float PullFor(float overshoot) {
    return 2 * kMostOvershoot * overshoot / std::max(kMostOvershoot - std::abs(overshoot), 1.0F);
}

bool WasPressedWithin(const Object& object) {
    if (!Input().WasPressed()) return false;
    const auto under = GraphicsAt(Input().Position());
    return !under.empty() && under.front().graphic->Self().IsWithin(object);
}

}  // namespace

void ScrollView::Bind(Fields& fields) {
    fields.Optional("content", content);
    fields.Optional("horizontal", horizontal);
}

float ScrollView::Range() const { return std::max(0.0F, (content->Size() * content->Scale() - Self().Size())[Axis()]); }

float ScrollView::Offset() const {
    const Vec2 lowEnd = Vec2(content->LocalPosition()) + content->Rect().min * content->Scale();
    // Content that is shorter than the view rests where its pivot says.
    const Vec2 slack = (Self().Size() - content->Size() * content->Scale()) * content->Pivot();
    // In a view of 500, content of 300 with pivot 1 rests 200 above the low end: -200 + 200 makes
    // that offset 0.
    return (Self().Rect().min - lowEnd)[Axis()] + std::max(0.0F, slack[Axis()]);
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    // A larger offset moves the content towards the low end. Nothing is clamped here, so callers
    // set the limits.
    position[Axis()] += Offset() - offset;
    content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition() const { return Range() > 0 ? Offset() / Range() : 0; }

void ScrollView::SetNormalizedPosition(float value) {
    velocity = 0;
    SetOffset(value * Range());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = 0;
    const float allowed = std::clamp(Offset(), 0.0F, Range());
    // Content caught during an overshoot must not jump, so its overshoot is turned back into the
    // pull that OnDrag would need to show it.
    grabbedAt = allowed + PullFor(Offset() - allowed) + PointerAlongAxis(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float wanted = grabbedAt - PointerAlongAxis(event);
    const float allowed = std::clamp(wanted, 0.0F, Range());
    SetOffset(allowed + OvershootFor(wanted - allowed));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging = false; }

// Friction uses up a speed v over a distance of about v / kFriction, so this factor makes a notch
// travel roughly kPixelsPerNotch.
void ScrollView::OnWheel(float notches) { velocity += (horizontal ? -notches : notches) * kPixelsPerNotch * kFriction; }

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::OnLateUpdate() {
    const float step = Time().delta;
    // A step of zero would break the division by step below.
    if (step <= 0 || !content) return;
    if (dragging) {
        // Smooths the speed over several frames: at 60 frames a second each one goes 15 / 60, a
        // quarter, of the way to the latest value.
        velocity = Lerp(velocity, (Offset() - lastOffset) / step, Clamp01(step * kVelocityResponse));
    } else {
        if (velocity != 0 && WasPressedWithin(Self())) StopMovement();
        Coast(step);
    }
    if (std::exchange(lastOffset, Offset()) != Offset()) onMoved.Emit(NormalizedPosition());
}

void ScrollView::Coast(float step) {
    constexpr float kCloseEnough = 0.1F;
    const float offset = Offset();
    const float allowed = std::clamp(offset, 0.0F, Range());
    // Beyond an end the spring takes over from friction, and the clamp holds even a fast throw to
    // kMostOvershoot.
    if (std::abs(offset - allowed) > kCloseEnough) {
        SetOffset(std::clamp(SmoothTowards(offset, allowed, velocity, kSpringSeconds, step), -kMostOvershoot,
                             Range() + kMostOvershoot));
    } else if (std::abs(velocity) > kStandstill) {
        velocity *= std::exp(-kFriction * step);
        SetOffset(offset + velocity * step);
    } else {
        velocity = 0;
    }
}

}  // namespace orbwright::engine
