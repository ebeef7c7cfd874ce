// Anything that is drawn.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/draw_state.h"
#include "engine/scene/component.h"

namespace orbwright::engine {

class Painter;

class Graphic : public Component {
public:
    void Bind(Fields& fields) override;
    Graphic* AsGraphic() final { return this; }

    virtual void Draw(Painter& painter) = 0;
    // Whether a pointer at this world point is on the graphic; only asked when `hit` is set. By default, its rectangle.
    virtual bool Covers(Vec2 world) const { return Self().Rect().Contains(Self().WorldToLocal(world)); }

    Color color;
    Blend blend = Blend::Normal;
    // For this graphic alone, in place of what it inherits.
    std::optional<SortingLayer> layer;
    std::optional<int> order;
    bool hit = false;
};

// A graphic that shows one sprite, or the part of it that `fill` says.
class Picture : public Graphic {
public:
    void Bind(Fields& fields) override;

    Sprite sprite;
    float fill = 1;
};

}  // namespace orbwright::engine
