// Vectors, boxes and 2D transforms. y points up, angles are degrees, and positive rotation is anticlockwise.
#pragma once

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>

#include "engine/forward.h"

namespace orbwright::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979F;
// The screen that everything is laid out for, in design pixels.
inline constexpr Vec2 kDesignSize{1080, 1920};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
constexpr Vec3 WithZ(Vec2 point, float z = 0) { return {point.x, point.y, z}; }

// Stops at the limits of an int, for sums of stored numbers, which may be anything.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, Limits::min(), Limits::max()));
}

// Not clamped: t outside [0, 1] overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

// Angles are measured from the positive x axis.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);
Vec2 Rotated(Vec2 vector, float degrees);

// One step of critically damped smoothing, which never overshoots. The caller keeps `velocity` between steps.
float SmoothTowards(float current, float target, float& velocity, float smoothSeconds, float stepSeconds);

// An axis-aligned rectangle whose edges belong to it.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static constexpr Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5F, center + size * 0.5F}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5F; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    constexpr Box Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    // Contains nothing when the two do not overlap.
    constexpr Box Intersection(const Box& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // How far along the ray the box begins, in lengths of `direction`; negative when the ray starts inside it.
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;

    bool operator==(const Box&) const = default;
};

// Scale, rotation and translation in the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    // The smallest box around the transformed corners.
    Box Bounds(const Box& box) const;
    // A transform that flattens the plane has no inverse; its result maps everything to zero.
    Affine Inverse() const;

    // `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace orbwright::engine
