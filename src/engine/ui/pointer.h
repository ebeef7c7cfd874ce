// Turns the pointer's presses, moves and releases into the events of controls and draggables.
#pragma once

#include <span>
#include <vector>

#include "engine/render/scene_drawing.h"
#include "engine/ui/control.h"

namespace orbwright::engine {

// The graphics that take a pointer at this screen point, topmost first.
std::vector<DrawItem> GraphicsAt(Vec2 screen);
// The same among graphics that are already in order, for asking about many points.
std::vector<DrawItem> GraphicsAt(Vec2 screen, std::span<const DrawItem> inOrder);
// The live control on or above a graphic's object.
Ref<Control> ControlOf(const Graphic& graphic);
// Whether a tap at this screen point would reach the object or something under it, among graphics in order.
bool TapReaches(Vec2 screen, const Object& object, std::span<const DrawItem> inOrder);
// Whether a tap could reach the object now: nothing lies over the middle of at least one of its graphics that take
// the pointer. An object with none has nothing over it either.
bool IsUncovered(const Object& object, std::span<const DrawItem> inOrder);

class PointerDispatcher {
public:
    // Called by the frame loop.
    void Dispatch();

private:
    void Press();
    void Move();
    void Release();
    PointerEvent Event() const;

    Ref<Control> control;
    Ref<Draggable> draggable;
    bool dragging = false;
    bool onOverlay = false;
    Vec2 pressPosition{0};
};

}  // namespace orbwright::engine
