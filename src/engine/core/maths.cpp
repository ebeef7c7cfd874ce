/*
 * Works out directions, smoothing, ray hits on boxes and affine transforms, with angles taken and
 * given in degrees. Affine::From builds its axes on Direction, and Rotated goes through
 * Affine::From, so all three turn the same way. Vectors near zero and transforms without an
 * inverse give zeros instead of a division by almost nothing.
 */
#include "engine/core/maths.h"

#include <cmath>
#include <limits>

namespace orbwright::engine {
namespace {

constexpr float kShortestVector = 0.00001F;

template <class V>
V NormalizedOrZero(V vector) {
    const float length = glm::length(vector);
    return length > kShortestVector ? vector / length : V(0);
}

}  // namespace

Vec2 Normalized(Vec2 vector) { return NormalizedOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return NormalizedOrZero(vector); }

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
Vec2 Rotated(Vec2 vector, float degrees) { return Affine::From(Vec2(0), degrees, Vec2(1)).Vector(vector); }

// The caller keeps `velocity` from one call to the next, as it is both read and updated.
float SmoothTowards(float current, float target, float& velocity, float smoothSeconds, float stepSeconds) {
    // The exact solution of a critically damped spring over one step.
    constexpr float kShortestSmoothing = 0.0001F;
    const float stiffness = 2 / std::max(smoothSeconds, kShortestSmoothing);
    const float gap = current - target;
    const float slope = velocity + stiffness * gap;
    const float decay = std::exp(-stiffness * stepSeconds);
    const float newGap = (gap + slope * stepSeconds) * decay;
    // A change of sign means that the step passed the target, so the motion ends there. With gap
    // 1, velocity -10, stiffness 4 and a step of 0.25, slope is -6 and newGap about -0.18.
    if (gap * newGap < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * slope * stepSeconds) * decay;
    return target + newGap;
}

std::optional<float> Box::RayDistance(Vec2 origin, Vec2 direction) const {
    if (direction == Vec2(0)) return Contains(origin) ? std::optional(0.0F) : std::nullopt;
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis cannot be divided by; it misses unless it starts between the
        // two sides.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - origin[axis]) / direction[axis];
        const float toMax = (max[axis] - origin[axis]) / direction[axis];
        // The ray is inside the box from the last entry to the first exit. For a box from (1, 1)
        // to (3, 3), a ray from (0, 0) along (1, 1) enters at 1 and leaves at 3.
        entry = std::max(entry, std::min(toMin, toMax));
        exit = std::min(exit, std::max(toMin, toMax));
    }
    if (entry > exit || exit < 0) return std::nullopt;
    // Counted in lengths of `direction`, so it is a true distance only for a unit vector.
    return entry;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 right = Direction(degrees);
    // The second axis is the first after a quarter turn.
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Box Affine::Bounds(const Box& box) const {
    // An empty intersection stays empty; its corners would span the gap between the two boxes.
    if (box.min.x > box.max.x || box.min.y > box.max.y) return box;
    const Vec2 size = box.Size();
    // Absolute values add up the reach of both axes: a box of 2 by 1 turned by 90 degrees becomes
    // 1 by 2.
    return Box::Around(Point(box.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                             std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < std::numeric_limits<float>::min()) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0)};
    // Needs the inverted axes, so it comes after them.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace orbwright::engine
