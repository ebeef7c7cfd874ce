// One rendered sprite, before it is packed.
#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/maths.h"

namespace orbwright::bake {

// A transparent surface and the means to draw on it.
struct Surface {
    Surface() = default;
    Surface(int width, int height);

    int Width() const { return cairo_image_surface_get_width(pixels.get()); }
    int Height() const { return cairo_image_surface_get_height(pixels.get()); }
    // Premultiplied 0xAARRGGBB.
    std::uint32_t At(int x, int y) const;
    bool IsEmpty() const;

    std::shared_ptr<cairo_surface_t> pixels;
    std::shared_ptr<cairo_t> pen;
};

struct Picture {
    std::string name;
    std::string place;
    // In design pixels, from the top left.
    Vec2 size{0};
    Vec2 pivot{0};
    // Left, top, right, bottom.
    std::array<float, 4> slice{};
    Surface surface;
};

}  // namespace orbwright::bake
