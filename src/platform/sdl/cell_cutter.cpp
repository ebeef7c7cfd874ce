#include "platform/sdl/cell_cutter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <tuple>

namespace orbwright::platform {
namespace {

using Vertex = DrawList::Vertex;

// Each corner of a cut piece lies on a corner or an edge of its triangle, or where two grid lines cross. Edge i runs
// from corner i to the next one; `edges` holds a bit for each edge that the point lies on.
struct Corner {
    Vertex vertex;
    unsigned edges = 0;
};

// Clipping a convex piece by one line keeps at most one more corner than it had; rounding may add one or two more.
struct Piece {
    std::array<Corner, 16> corners;
    int size = 0;

    void Add(const Corner& corner) {
        if (size < static_cast<int>(corners.size())) corners[size++] = corner;
    }
};

struct Triangle {
    std::array<Vertex, 3> corners;

    Box Bounds() const {
        return Box{corners[0].position, corners[0].position}
            .Including(corners[1].position)
            .Including(corners[2].position);
    }
};

// The same two points give the same order whichever is named first, so that an edge of two triangles is cut in the same
// places in both.
bool Before(const Vertex& a, const Vertex& b) {
    return std::tie(a.position.x, a.position.y, a.uv.x, a.uv.y, a.color) <
           std::tie(b.position.x, b.position.y, b.uv.x, b.uv.y, b.color);
}

Vertex Mix(const std::array<const Vertex*, 3>& from, const std::array<double, 3>& weights, Vec2 position) {
    Vertex mixed{.position = position};
    double u = 0;
    double v = 0;
    std::array<double, 4> color{};
    for (std::size_t i = 0; i < from.size(); ++i) {
        u += weights[i] * from[i]->uv.x;
        v += weights[i] * from[i]->uv.y;
        for (std::size_t channel = 0; channel < color.size(); ++channel)
            color[channel] += weights[i] * from[i]->color[channel];
    }
    mixed.uv = {static_cast<float>(u), static_cast<float>(v)};
    for (std::size_t channel = 0; channel < color.size(); ++channel)
        mixed.color[channel] = static_cast<std::uint8_t>(std::clamp(std::lround(color[channel]), 0L, 255L));
    return mixed;
}

double Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// One side of a grid line: the points whose coordinate on that axis is at least, or at most, the line's.
struct Side {
    int axis = 0;
    float line = 0;
    bool above = true;

    bool Holds(const Vertex& point) const {
        return above ? point.position[axis] >= line : point.position[axis] <= line;
    }
};

class Cutter {
public:
    explicit Cutter(const Triangle& cut) : triangle(cut) {}

    Piece Whole() const {
        Piece whole;
        for (unsigned i = 0; i < 3; ++i) whole.Add({triangle.corners[i], (1U << i) | (1U << ((i + 2) % 3))});
        return whole;
    }

    Piece Clip(const Piece& piece, const Side& side) const {
        Piece kept;
        for (int i = 0; i < piece.size; ++i) {
            const Corner& from = piece.corners[i];
            const Corner& to = piece.corners[(i + 1) % piece.size];
            const bool fromIn = side.Holds(from.vertex);
            if (fromIn) kept.Add(from);
            if (fromIn != side.Holds(to.vertex)) kept.Add(Crossing(from, to, side));
        }
        return kept;
    }

private:
    // Where the line crosses the piece's side from one corner to the next. Worked out from the triangle's own edge, or
    // as the meeting of two grid lines, it is the same point in every piece and triangle that has it.
    Corner Crossing(const Corner& from, const Corner& to, const Side& side) const {
        const unsigned shared = from.edges & to.edges;
        if (shared == 0) {
            Vec2 position = from.vertex.position;
            position[side.axis] = side.line;
            return {Inside(position), 0};
        }
        const int edge = std::countr_zero(shared);
        const Vertex* start = &triangle.corners[edge];
        const Vertex* end = &triangle.corners[(edge + 1) % 3];
        if (Before(*end, *start)) std::swap(start, end);
        const float along =
            (side.line - start->position[side.axis]) / (end->position[side.axis] - start->position[side.axis]);
        Vec2 position = Lerp(start->position, end->position, along);
        position[side.axis] = side.line;
        return {Mix({start, end, start}, {1.0 - along, along, 0.0}, position), shared};
    }

    Vertex Inside(Vec2 position) const {
        const auto& [a, b, c] = triangle.corners;
        const double area = Cross(a.position, b.position, c.position);
        const std::array<double, 3> weights{Cross(position, b.position, c.position) / area,
                                            Cross(a.position, position, c.position) / area,
                                            Cross(a.position, b.position, position) / area};
        return Mix({&a, &b, &c}, weights, position);
    }

    const Triangle& triangle;
};

void AddFan(const Piece& piece, std::vector<Vertex>& triangles) {
    for (int i = 1; i + 1 < piece.size; ++i) {
        const Vertex& first = piece.corners[0].vertex;
        const Vertex& second = piece.corners[i].vertex;
        const Vertex& third = piece.corners[i + 1].vertex;
        if (Cross(first.position, second.position, third.position) == 0) continue;
        triangles.insert(triangles.end(), {first, second, third});
    }
}

bool IsFinite(const Triangle& triangle) {
    return std::ranges::all_of(triangle.corners, [](const Vertex& corner) {
        return std::isfinite(corner.position.x) && std::isfinite(corner.position.y);
    });
}

}  // namespace

int SafeCellSide(int textureSide) {
    // The renderer works in half pixels and keeps a triangle's doubled area there, which for a triangle inside a square
    // of n pixels is at most 4 n^2, times a texel's coordinate, in an int. Half of that range leaves room for rounding.
    constexpr double kRoom = 1 << 30;
    return static_cast<int>(std::sqrt(kRoom / (4.0 * std::max(textureSide, 1)))) - 1;
}

void CutIntoCells(std::span<const DrawList::Vertex> vertices, std::span<const int> indices, const Box& target,
                  Vec2 cell, std::vector<DrawList::Vertex>& triangles) {
    const auto cellOf = [&](Vec2 point) { return glm::floor((point - target.min) / cell); };
    const Vec2 lastCell = glm::max(glm::ceil(target.Size() / cell) - 1.0F, Vec2(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Triangle triangle{{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}};
        if (!IsFinite(triangle)) continue;
        const Box bounds = triangle.Bounds();
        if (!bounds.Overlaps(target)) continue;
        if (Cross(triangle.corners[0].position, triangle.corners[1].position, triangle.corners[2].position) == 0)
            continue;
        const Vec2 first = glm::clamp(cellOf(bounds.min), Vec2(0), lastCell);
        const Vec2 last = glm::clamp(cellOf(bounds.max), Vec2(0), lastCell);
        if (first == last && target.Intersection(bounds) == bounds) {
            triangles.insert(triangles.end(), triangle.corners.begin(), triangle.corners.end());
            continue;
        }
        const Cutter cutter(triangle);
        const Piece whole = cutter.Whole();
        for (float column = first.x; column <= last.x; ++column) {
            const float left = target.min.x + column * cell.x;
            const float right = std::min(target.min.x + (column + 1) * cell.x, target.max.x);
            const Piece strip = cutter.Clip(cutter.Clip(whole, {0, left, true}), {0, right, false});
            for (float row = first.y; row <= last.y && strip.size >= 3; ++row) {
                const float top = target.min.y + row * cell.y;
                const float bottom = std::min(target.min.y + (row + 1) * cell.y, target.max.y);
                AddFan(cutter.Clip(cutter.Clip(strip, {1, top, true}), {1, bottom, false}), triangles);
            }
        }
    }
}

}  // namespace orbwright::platform
