// Components that change how everything on and below their object is drawn.
#pragma once

#include <optional>

#include "engine/render/draw_state.h"
#include "engine/scene/component.h"

namespace orbwright::engine {

// Sets the sorting layer or order. What it leaves unset is inherited.
class Sorting : public Component {
public:
    void Bind(Fields& fields) override;
    void ShapeDrawing(DrawState& state) const override;

    std::optional<SortingLayer> layer;
    std::optional<int> order;
};

// The root of an interface: a rectangle of the design size, in pixels, that fills the view. One inside another only
// sorts.
class Canvas : public Sorting {
public:
    Canvas() { layer = SortingLayer::UI; }

    void Bind(Fields& fields) override;
    void ShapeDrawing(DrawState& state) const override;

    // Lays each root canvas over the camera's view.
    static void FitAll();

    // An overlay needs no camera and is drawn over everything; its world space is the screen.
    bool overlay = false;

protected:
    void OnCreate() override;

private:
    void Fit();
};

// Hides what lies outside the object's rectangle, from the eye and from the pointer.
class ClipArea : public Component {
public:
    void ShapeDrawing(DrawState& state) const override;
};

// Makes the object's own space design pixels, so that what was made for a canvas can stand in the world.
class Pixels : public Component {
public:
    void ShapeDrawing(DrawState& state) const override { state.pixel = 1; }

protected:
    void OnCreate() override { Self().SetScale(1 / kPixelsPerUnit); }
};

}  // namespace orbwright::engine
