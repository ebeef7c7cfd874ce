// SDL's own renderer, which draws without a graphics card, gets the frame's triangles cut into cells that it can map.
// The cut must keep the picture: the same area, the same colours and texture coordinates at every point, and no cracks
// where two triangles meet.
#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

#include "platform/sdl/cell_cutter.h"

namespace orbwright {
namespace {

using platform::CutIntoCells;
using Vertex = DrawList::Vertex;

const Box kTarget{{0, 0}, {100, 100}};
const Vec2 kCell{30, 30};

Vertex At(float x, float y, std::uint8_t red = 0) {
    return {.position = {x, y}, .color = {red, 20, 30, 255}, .uv = {x / 200, y / 400}};
}

// What the triangle has at that point.
Vertex Within(const std::vector<Vertex>& triangle, Vec2 point) {
    const auto cross = [](Vec2 a, Vec2 b, Vec2 c) {
        return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
    };
    const auto& [a, b, c] = std::tie(triangle[0].position, triangle[1].position, triangle[2].position);
    const double area = cross(a, b, c);
    const std::array<double, 3> weights{cross(point, b, c) / area, cross(a, point, c) / area,
                                        cross(a, b, point) / area};
    Vertex mixed{.position = point};
    std::array<double, 4> color{};
    for (std::size_t i = 0; i < 3; ++i) {
        mixed.uv += static_cast<float>(weights[i]) * triangle[i].uv;
        for (std::size_t channel = 0; channel < 4; ++channel) color[channel] += weights[i] * triangle[i].color[channel];
    }
    for (std::size_t channel = 0; channel < 4; ++channel)
        mixed.color[channel] = static_cast<std::uint8_t>(std::lround(color[channel]));
    return mixed;
}

std::vector<Vertex> Cut(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    std::vector<Vertex> triangles;
    CutIntoCells(vertices, indices, kTarget, kCell, triangles);
    return triangles;
}

float AreaOf(const std::vector<Vertex>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position;
        const Vec2 b = triangles[i + 1].position;
        const Vec2 c = triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

struct CutCase {
    const char* name;
    std::vector<Vertex> corners;
    float area;
};

TEST(CellCutter, KeepsTheAreaWithinTheTargetInPiecesOfOneCellThatKeepTheirColoursAndTexture) {
    const std::vector<CutCase> cases = {
        {"half of the target", {At(0, 0, 0), At(100, 0, 100), At(100, 100, 250)}, 5000},
        {"far over every side of it", {At(-5000, -5000, 0), At(9000, -5000, 255), At(-5000, 9000, 40)}, 10000},
        {"a sliver across a row of cells", {At(-10, 50, 255), At(110, 50, 0), At(110, 51, 0)}, 50},
        {"wholly outside it", {At(200, 0), At(300, 0), At(300, 100)}, 0},
        {"flat", {At(0, 0), At(50, 50), At(100, 100)}, 0},
        {"with a corner that is not a number", {At(0, 0), At(100, 0), {.position = {NAN, 100}}}, 0},
    };
    for (const CutCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<Vertex> pieces = Cut(test.corners, {0, 1, 2});
        ASSERT_EQ(pieces.size() % 3, 0U);
        EXPECT_NEAR(AreaOf(pieces), test.area, 0.01F);
        for (std::size_t i = 0; i < pieces.size(); i += 3) {
            const Box bounds = Box{pieces[i].position, pieces[i].position}
                                   .Including(pieces[i + 1].position)
                                   .Including(pieces[i + 2].position);
            // Up to rounding, where an edge meets two grid lines at once.
            const Vec2 cell = glm::floor(bounds.Center() / kCell);
            const Box within = Box(cell * kCell - 1e-3F, (cell + 1.0F) * kCell + 1e-3F).Intersection(kTarget);
            EXPECT_TRUE(within.Contains(bounds.min) && within.Contains(bounds.max));
        }
        for (const Vertex& point : pieces) {
            const Vertex expected = Within(test.corners, point.position);
            for (std::size_t channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(point.color[channel], expected.color[channel], 1);
            EXPECT_NEAR(point.uv.x, expected.uv.x, 1e-5F);
            EXPECT_NEAR(point.uv.y, expected.uv.y, 1e-5F);
        }
    }
}

TEST(CellCutter, PassesOnATriangleWithinOneCellAsItIs) {
    const std::vector<Vertex> corners = {At(31, 32), At(55, 34), At(40, 59)};
    const std::vector<Vertex> pieces = Cut(corners, {0, 1, 2});
    ASSERT_EQ(pieces.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i].position, corners[i].position);
        EXPECT_EQ(pieces[i].uv, corners[i].uv);
        EXPECT_EQ(pieces[i].color, corners[i].color);
    }
}

// Where each triangle's pieces meet the other's edge, which runs the other way round in the second.
std::set<std::tuple<float, float, float, float>> PointsOnTheDiagonal(const std::vector<Vertex>& pieces) {
    std::set<std::tuple<float, float, float, float>> points;
    for (const Vertex& point : pieces) {
        if (std::abs(point.position.x + point.position.y * 1.3F - 120) < 1e-3F)
            points.emplace(point.position.x, point.position.y, point.uv.x, point.uv.y);
    }
    return points;
}

TEST(CellCutter, CutsAnEdgeOfTwoTrianglesAtTheSamePointsInBoth) {
    // A rectangle as two triangles that share the diagonal from (120, 0) to (0, 92.3).
    const std::vector<Vertex> corners = {At(0, 120 / 1.3F), At(120, 120 / 1.3F), At(120, 0), At(0, 0)};
    const auto first = PointsOnTheDiagonal(Cut(corners, {0, 1, 2}));
    const auto second = PointsOnTheDiagonal(Cut(corners, {0, 2, 3}));
    EXPECT_GE(first.size(), 5U);
    EXPECT_EQ(first, second);
}

TEST(CellCutter, MakesCellsThatTheSoftwareRendererCanMapFromAPageOfAnySize) {
    // The software renderer multiplies twice a piece's area in half pixels by a texel's coordinate, in an int.
    for (const int side : {1, 256, 2048, 2691, 8192, 16384}) {
        const double cell = platform::SafeCellSide(side) + 1;
        EXPECT_LT(4 * cell * cell * side, 1U << 31) << side;
        EXPECT_GT(cell, 120) << side;
    }
}

}  // namespace
}  // namespace orbwright
