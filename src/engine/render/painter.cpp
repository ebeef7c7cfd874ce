/*
 * Turns shapes in a graphic's space into coloured triangles in a draw list. Quad and Ribbon work
 * out corners and hand them to Polygon, which takes them to the screen, drops what is out of view
 * and cuts the rest to the clip box. Emit then appends the outline to the last batch or opens a
 * new one. The target and the inherited state are held by reference, so both must outlive the
 * painter.
 */
#include "engine/render/painter.h"

#include <cmath>

#include "engine/core/errors.h"

namespace orbwright::engine {
namespace {

using Corner = Painter::Corner;

constexpr std::size_t kMostCorners = 12;

// Clipping adds at most one corner for each side of the clip box.
struct Outline {
    std::array<Corner, kMostCorners + 4> corners;
    std::size_t count = 0;

    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
    std::span<const Corner> View() const { return {corners.data(), count}; }
};

// Keeps what lies on the side of the line that `sign` points to.
Outline Cut(const Outline& outline, int axis, float limit, float sign) {
    Outline kept;
    for (std::size_t i = 0; i < outline.count; ++i) {
        const Corner& from = outline.corners[i];
        const Corner& to = outline.corners[(i + 1) % outline.count];
        // Depth is the signed distance from the line, zero or more on the side that is kept.
        const float fromDepth = (from.position[axis] - limit) * sign;
        const float toDepth = (to.position[axis] - limit) * sign;
        if (fromDepth >= 0) kept.Add(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The ends lie on different sides, so the divisor is not zero. From 8 to 14 with a limit
        // of 10 and sign 1, the depths are -2 and 4, t is 1/3, and the new corner falls at 10.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

std::uint8_t Byte(float channel) {
    // Negative channels give 0 and those above 1 give 255; 0.5 rounds to 128.
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0F) * 255)) : 0;
}

}  // namespace

Painter::Painter(DrawList& target, const DrawState& inherited, const Affine& worldToScreen, const Affine& localToWorld,
                 Blend blending)
    : list(target),
      state(inherited),
      view(worldToScreen),
      toScreen(worldToScreen * localToWorld),
      visible{Vec2(0), kDesignSize},
      blend(blending) {
    // The clip is in world space while culling happens on the screen, so its bounds go through the
    // view first.
    if (state.clip) visible = visible.Intersection(view.Bounds(*state.clip));
}

void Painter::Polygon(Sprite sprite, std::span<const Corner> corners) {
    if (corners.size() > kMostCorners) throw Fault("a polygon has too many corners");
    if (corners.size() < 3) return;
    Outline outline;
    const Vec2 first = toScreen.Point(corners.front().position);
    Box bounds{first, first};
    for (const Corner& corner : corners) {
        const Vec2 position = toScreen.Point(corner.position);
        bounds = bounds.Including(position);
        outline.Add({position, corner.uv, corner.color});
    }
    if (!visible.Overlaps(bounds)) return;
    // Cutting is skipped for shapes wholly inside. Without a clip box, a shape that crosses the
    // screen's edge is passed on whole.
    if (state.clip && !(visible.Contains(bounds.min) && visible.Contains(bounds.max))) {
        for (int axis = 0; axis < 2; ++axis)
            outline = Cut(Cut(outline, axis, visible.min[axis], 1), axis, visible.max[axis], -1);
    }
    // Bounds can overlap where the shape itself does not, as with a slanted one near a corner, and
    // then cutting may leave nothing.
    if (outline.count >= 3) Emit(sprite->page, outline.View());
}

void Painter::Quad(Sprite sprite, const Box& box, Color color, const Box& part) {
    const Vec2 from = sprite->UvAt(part.min);
    const Vec2 to = sprite->UvAt(part.max);
    Polygon(sprite, std::to_array<Corner>({{box.min, from, color},
                                           {{box.max.x, box.min.y}, {to.x, from.y}, color},
                                           {box.max, to, color},
                                           {{box.min.x, box.max.y}, {from.x, to.y}, color}}));
}

void Painter::Ribbon(Sprite sprite, std::span<const Vec2> points, float startWidth, float endWidth, Color start,
                     Color end) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        // An inner point takes its direction from both neighbours, an end point from its only one.
        // Neighbouring pieces thus share an edge and leave no gap at a bend.
        const Vec2 along = Normalized(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
        // Sides 0 and 1 lie half the width to either side: a width of 10 gives -5 and 5.
        const Vec2 across = Vec2(-along.y, along.x) * (Lerp(startWidth, endWidth, t) * (side - 0.5F));
        return Corner{points[i] + across, sprite->UvAt({t, side}), Lerp(start, end, t)};
    };
    for (std::size_t i = 0; i < last; ++i)
        Polygon(sprite, std::array{edge(i, 0), edge(i + 1, 0), edge(i + 1, 1), edge(i, 1)});
}

void Painter::Emit(const TexturePage* page, std::span<const Corner> corners) {
    // Only the last batch is a candidate, which keeps the triangles in the order they were drawn.
    if (list.batches.empty() || list.batches.back().page != page || list.batches.back().blend != blend) {
        list.batches.push_back(
            {page, blend, static_cast<int>(list.vertices.size()), 0, static_cast<int>(list.indices.size()), 0});
    }
    DrawList::Batch& batch = list.batches.back();
    const int count = static_cast<int>(corners.size());
    for (int i = 2; i < count; ++i) {
        // A fan around the first corner, with indices counted from the batch's first vertex. Four
        // corners added to a batch of 4 vertices give 4, 5, 6 and 4, 6, 7, so vertexCount must not
        // grow until this loop is done.
        list.indices.insert(list.indices.end(), {batch.vertexCount, batch.vertexCount + i - 1, batch.vertexCount + i});
    }
    for (const auto& [position, uv, color] : corners) {
        // The list measures y from the top, the painter from the bottom.
        list.vertices.push_back({{position.x, kDesignSize.y - position.y},
                                 {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * state.alpha)},
                                 uv});
    }
    batch.vertexCount += count;
    batch.indexCount += (count - 2) * 3;
}

}  // namespace orbwright::engine
