// What the pointer talks to. An event goes to the nearest listener on or above the topmost graphic that says `hit`.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/wired_signal.h"

namespace orbwright::engine {

struct PointerEvent {
    // Design pixels from the bottom left.
    Vec2 position{0};
    Vec2 pressPosition{0};
    // The same point in the world space of the graphic that was pressed.
    Vec2 world{0};
};

// Anything that can be tapped.
class Control : public Component {
public:
    void Bind(Fields& fields) override;

    // Whether a tap would do something now. One that would not is still swallowed.
    virtual bool AcceptsInput() const;
    virtual void OnPress(const PointerEvent& /*event*/) {}
    virtual void OnRelease(const PointerEvent& /*event*/) {}
    // Released on the control that was pressed, without a drag in between.
    virtual void OnClick(const PointerEvent& /*event*/) { onClick.Emit(); }

    bool interactable = true;
    WiredSignal onClick;

protected:
    // False below a Group that is not interactable.
    bool GroupsAllowInput() const;
};

// Anything that can be dragged. A drag may begin on a control below it, which then gets no click.
class Draggable : public Component {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual void OnWheel(float /*notches*/) {}
};

// Switches the controls on and below its object off, or lets the pointer through all of it.
class Group : public Component {
public:
    void Bind(Fields& fields) override;
    void ShapeDrawing(DrawState& state) const override;

    static bool AllowInput(const Object& object);

    bool interactable = true;
    bool takesPointer = true;
};

// A plain button. It shrinks while it is held.
class Button : public Control {
public:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

protected:
    void OnDisable() override { OnRelease({}); }

private:
    std::optional<Vec2> scaleAtRest;
};

// A switch that shows its `mark` while it is on.
class Toggle : public Control {
public:
    void Bind(Fields& fields) override;
    void OnClick(const PointerEvent& event) override;

    bool IsOn() const { return on; }
    // Tells the listeners when this is a change.
    void SetOn(bool value);

    Signal<bool> onChanged;

protected:
    void OnCreate() override { mark->SetActive(on); }

private:
    Ref<Object> mark;
    bool on = false;
};

}  // namespace orbwright::engine
