// What a graphic draws with. It takes shapes in the graphic's own space, and culls, clips and batches them.
#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/render/draw_state.h"

namespace orbwright::engine {

class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    Painter(DrawList& target, const DrawState& inherited, const Affine& worldToScreen, const Affine& localToWorld,
            Blend blending);

    // The length of one design pixel in the graphic's own space.
    float Pixel() const { return state.pixel; }
    // From here on, positions are in world space.
    void UseWorldSpace() { toScreen = view; }
    bool IsVisible(const Box& box) const { return visible.Overlaps(toScreen.Bounds(box)); }

    // A convex polygon of up to twelve corners.
    void Polygon(Sprite sprite, std::span<const Corner> corners);
    // `part` is the part of the sprite to show, as fractions from its bottom left.
    void Quad(Sprite sprite, const Box& box, Color color, const Box& part = {{0, 0}, {1, 1}});
    // A band along the points with the sprite's height across it; width and colour change evenly from end to end.
    void Ribbon(Sprite sprite, std::span<const Vec2> points, float startWidth, float endWidth, Color start, Color end);

private:
    void Emit(const TexturePage* page, std::span<const Corner> corners);

    DrawList& list;
    const DrawState& state;
    Affine view;
    Affine toScreen;
    Box visible;
    Blend blend;
};

}  // namespace orbwright::engine
