/*
 * Decides whether controls take input and how buttons and toggles answer the pointer. A control
 * has to be live and interactable itself, with no enabled Group on or above it that forbids input.
 */
#include "engine/ui/control.h"

#include "engine/render/draw_state.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {

void Control::Bind(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("onClick", onClick);
}

bool Control::AcceptsInput() const { return interactable && IsLive() && GroupsAllowInput(); }

bool Control::GroupsAllowInput() const { return Group::AllowInput(Self()); }

void Group::Bind(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("takesPointer", takesPointer);
}

void Group::ShapeDrawing(DrawState& state) const { state.takesPointer = state.takesPointer && takesPointer; }

bool Group::AllowInput(const Object& object) {
    // A group that allows input does not end the search, so one further up can still forbid it.
    if (const auto group = object.Get<Group>(); group && group->IsEnabled() && !group->interactable) return false;
    const Ref<Object> parent = object.Parent();
    return !parent || AllowInput(*parent);
}

void Button::OnPress(const PointerEvent& /*event*/) {
    constexpr float kHeldScale = 0.94F;
    scaleAtRest = Self().Scale();
    Self().SetScale(*scaleAtRest * kHeldScale);
}

void Button::OnRelease(const PointerEvent& /*event*/) {
    // Emptying scaleAtRest makes a second call harmless, as when OnDisable follows a normal
    // release.
    if (scaleAtRest) Self().SetScale(*std::exchange(scaleAtRest, std::nullopt));
}

void Toggle::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Required("mark", mark);
    fields.Optional("on", on);
}

void Toggle::OnClick(const PointerEvent& event) {
    // Flips first, so onChanged comes before onClick and click handlers see the new state.
    SetOn(!on);
    Control::OnClick(event);
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    on = value;
    mark->SetActive(on);
    onChanged.Emit(on);
}

}  // namespace orbwright::engine
