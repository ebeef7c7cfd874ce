/*
 * Draws a sprite into its object's rectangle, whole, in nine slices or as a radial sweep. Draw
 * fits the box to the sprite's shape if asked, then cuts it down to the filled part and picks the
 * way to draw.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {
namespace {

Box FilledPart(FillFrom from, float fill) {
    switch (from) {
        // A fill of 0.25 from the right leaves x from 0.75 to 1.
        case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

Box PartOf(const Box& box, const Box& fractions) {
    return {box.min + box.Size() * fractions.min, box.min + box.Size() * fractions.max};
}

}  // namespace

void Image::Bind(Fields& fields) {
    Picture::Bind(fields);
    fields.Optional("fillFrom", fillFrom);
    fields.Optional("keepAspect", keepAspect);
}

void Image::OnCreate() {
    const Anchors& anchors = Self().GetAnchors();
    // Only an image with no size and with anchors at one point takes the sprite's size; stretched
    // ones get theirs from the parent.
    if (!sprite || Self().SizeDelta() != Vec2(0) || anchors.min != anchors.max) return;
    SetNativeSize();
    // A centred pivot counts as not chosen and gives way to the sprite's own, turned from pixels
    // into a fraction.
    if (Self().Pivot() == Vec2(0.5F)) Self().SetPivot(sprite->pivot / sprite->size);
}

void Image::Draw(Painter& painter) {
    Box box = Self().Rect();
    if (fill <= 0 || box.Size().x <= 0 || box.Size().y <= 0 || !painter.IsVisible(box)) return;
    const Sprite shown = sprite ? sprite : Sprite::Plain();
    if (keepAspect) {
        // A 50x50 sprite in a 200x100 box has ratios 4 and 2; the smaller makes it 100x100,
        // centred.
        const Vec2 ratios = box.Size() / shown->size;
        box = Box::Around(box.Center(), shown->size * std::min(ratios.x, ratios.y));
    }
    const Box part = FilledPart(fillFrom, std::min(fill, 1.0F));
    if (fillFrom == FillFrom::Radial) {
        DrawRadial(painter, shown, box);
    } else if (shown->IsSliced()) {
        DrawSliced(painter, PartOf(box, part));
    } else {
        // The same part cuts both box and sprite, so the picture is cropped, not squeezed.
        painter.Quad(shown, PartOf(box, part), color, part);
    }
}

void Image::DrawSliced(Painter& painter, const Box& box) const {
    // A sprite that is sliced along one axis only is scaled as a whole to fit the other, so its round ends stay round.
    const Vec2 borders = sprite->borderBottomLeft + sprite->borderTopRight;
    Vec2 scale(borders.y == 0 ? box.Size().y / sprite->size.y : borders.x == 0 ? box.Size().x / sprite->size.x : 1);
    for (int axis = 0; axis < 2; ++axis) {
        // Keeps opposite borders from overlapping: borders of 40 in total in a box 30 wide are
        // scaled by 0.75.
        if (borders[axis] > 0) scale[axis] = std::min(scale[axis], box.Size()[axis] / borders[axis]);
    }
    const std::array edges{box.min, box.min + sprite->borderBottomLeft * scale,
                           box.max - sprite->borderTopRight * scale, box.max};
    // The same four cuts as in edges, as fractions of the sprite.
    const std::array parts{Vec2(0), sprite->borderBottomLeft / sprite->size,
                           Vec2(1) - sprite->borderTopRight / sprite->size, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Box cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            // Without borders on an axis, its outer cells are empty.
            if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
            painter.Quad(sprite, cell, color,
                         {{parts[column].x, parts[row].y}, {parts[column + 1].x, parts[row + 1].y}});
        }
    }
}

void Image::DrawRadial(Painter& painter, Sprite shown, const Box& box) const {
    constexpr int kSector = 45;  // from a side's middle to a corner
    const auto corner = [&](Vec2 fraction) {
        return Painter::Corner{box.min + box.Size() * fraction, shown->UvAt(fraction), color};
    };
    const auto onEdge = [&](float sweep) {
        const Vec2 direction = Direction(90 - sweep);
        // Stretches the direction until it meets the edge: 0.6,0.8 becomes 0.375,0.5, which is
        // 0.875,1 as a fraction of the box.
        return corner(direction * (0.5F / std::max(std::abs(direction.x), std::abs(direction.y))) + 0.5F);
    };
    const float sweep = std::min(fill, 1.0F) * 360;
    // Steps of 45 degrees put a vertex on each corner that is passed, so no triangle cuts one off.
    // A fill of 0.3 sweeps 108 degrees in triangles ending at 45, 90 and 108.
    for (int from = 0; static_cast<float>(from) < sweep; from += kSector) {
        painter.Polygon(shown, std::array{corner(Vec2(0.5F)), onEdge(static_cast<float>(from)),
                                          onEdge(std::min(static_cast<float>(from + kSector), sweep))});
    }
}

}  // namespace orbwright::engine
