/*
 * Finds which graphics lie under a screen point and sends the pointer's events to the listeners
 * above them. A press picks a control and a draggable from the topmost graphic, and the dispatcher
 * keeps both until the release. Moving far enough turns the press into a drag and takes the click
 * from the control. Otherwise the release may end in a click.
 */
#include "engine/ui/pointer.h"

#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"

namespace orbwright::engine {
namespace {

// Design pixels that a finger may wander before its tap becomes a drag.
constexpr float kDragThreshold = 20;

// Starts at the graphic's own object and climbs through the parents. A listener that is not live
// is passed over, and the search goes on above it.
template <class T>
Ref<T> NearestLive(const Graphic& graphic) {
    for (Ref<Object> object = graphic.Self(); object; object = object->Parent()) {
        if (const auto listener = object->Get<T>(); listener && listener->IsLive()) return listener;
    }
    return {};
}

template <class T, class... Args>
void Send(const Ref<T>& listener, void (T::*handler)(Args...), const auto& argument) {
    if (listener) Contain([&] { return listener->Describe(); }, [&] { (listener.Get()->*handler)(argument); });
}

// The nearest live draggable decides: if its group refuses input, none further up is tried.
Ref<Draggable> DraggableOf(const Graphic& graphic) {
    const auto draggable = NearestLive<Draggable>(graphic);
    return draggable && Group::AllowInput(draggable->Self()) ? draggable : nullptr;
}

bool IsUnderPointer(const Ref<Control>& control) {
    const auto under = GraphicsAt(Input().Position());
    return !under.empty() && ControlOf(*under.front().graphic) == control;
}

}  // namespace

std::vector<DrawItem> GraphicsAt(Vec2 screen) { return GraphicsAt(screen, GraphicsInOrder()); }

// The span runs from back to front, so putting each hit at the front of the result leaves the
// topmost first. Points outside the design area hit nothing, and neither do the parts of a graphic
// that its clip cuts off.
std::vector<DrawItem> GraphicsAt(Vec2 screen, std::span<const DrawItem> inOrder) {
    std::vector<DrawItem> under;
    if (!Box{Vec2(0), kDesignSize}.Contains(screen)) return under;
    for (const DrawItem& item : inOrder) {
        if (!item.graphic->hit || !item.state.takesPointer) continue;
        const Vec2 world = item.View().Inverse().Point(screen);
        const Vec2 scale = item.graphic->Self().WorldScale();
        if (scale.x == 0 || scale.y == 0 || (item.state.clip && !item.state.clip->Contains(world))) continue;
        if (item.graphic->Covers(world)) under.insert(under.begin(), item);
    }
    return under;
}

Ref<Control> ControlOf(const Graphic& graphic) { return NearestLive<Control>(graphic); }

bool TapReaches(Vec2 screen, const Object& object, std::span<const DrawItem> inOrder) {
    const auto under = GraphicsAt(screen, inOrder);
    // Only the topmost graphic counts, so an invisible hit area over the object is enough to block
    // the tap.
    return !under.empty() && under.front().graphic->Self().IsWithin(object);
}

bool IsUncovered(const Object& object, std::span<const DrawItem> inOrder) {
    bool takesTaps = false;
    for (const DrawItem& item : inOrder) {
        if (!item.graphic->hit || !item.state.takesPointer || !item.graphic->Self().IsWithin(object)) continue;
        takesTaps = true;
        if (TapReaches(item.View().Bounds(item.graphic->Self().WorldRect()).Center(), object, inOrder)) return true;
    }
    return !takesTaps;
}

// Reads the raw fields instead of the public accessors, which hide presses made while the game is
// held. Move runs before Release, so a drag gets its last position before it ends; held is already
// false in that frame, hence the check of released.
void PointerDispatcher::Dispatch() {
    const InputState& input = Input();
    if (input.pressed) Press();
    if (input.held || input.released) Move();
    if (input.released) Release();
    if (input.Wheel() == 0) return;
    if (const auto under = GraphicsAt(input.Position()); !under.empty()) {
        Send(DraggableOf(*under.front().graphic), &Draggable::OnWheel, input.Wheel());
    }
}

PointerEvent PointerDispatcher::Event() const {
    const Vec2 position = Input().Position();
    return {position, pressPosition, onOverlay ? position : Camera::WorldToScreen().Inverse().Point(position)};
}

void PointerDispatcher::Press() {
    pressPosition = Input().Position();
    const auto under = GraphicsAt(pressPosition);
    if (under.empty()) return;
    // Set before the first Event call, which uses it to choose between screen and camera
    // coordinates.
    onOverlay = under.front().state.overlay;
    draggable = DraggableOf(*under.front().graphic);
    control = ControlOf(*under.front().graphic);
    // A control that refuses input is dropped without trying one further up.
    if (control && !control->AcceptsInput()) control = {};
    Send(control, &Control::OnPress, Event());
}

void PointerDispatcher::Move() {
    if (!draggable || !draggable->IsLive()) return;
    if (!dragging) {
        // A move of 12 across and 16 up is exactly 20 and already starts the drag.
        if (glm::distance(Input().Position(), pressPosition) < kDragThreshold) return;
        dragging = true;
        // Emptying control here is what keeps Release from sending a click after a drag.
        Send(std::exchange(control, {}), &Control::OnRelease, Event());
        Send(draggable, &Draggable::OnBeginDrag, Event());
    }
    Send(draggable, &Draggable::OnDrag, Event());
}

void PointerDispatcher::Release() {
    // The members are emptied before any handler runs, so nothing of this press carries over to
    // the next.
    const Ref<Control> pressed = std::exchange(control, {});
    const Ref<Draggable> dragged = std::exchange(draggable, {});
    if (std::exchange(dragging, false)) Send(dragged, &Draggable::OnEndDrag, Event());
    if (!pressed) return;
    // A control may be larger or smaller while it is held, and either size counts.
    const bool wasOnIt = IsUnderPointer(pressed);
    Send(pressed, &Control::OnRelease, Event());
    // Input is asked about again because the control may have stopped accepting it since the
    // press.
    if ((wasOnIt || IsUnderPointer(pressed)) && pressed->AcceptsInput()) Send(pressed, &Control::OnClick, Event());
}

}  // namespace orbwright::engine
