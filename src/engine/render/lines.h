// Bands through points. Widths are design pixels; the sprite, if any, is stretched along the band.
#pragma once

#include <span>
#include <vector>

#include "engine/render/graphic.h"

namespace orbwright::engine {

class Line : public Picture {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;

    // In world space.
    std::vector<Vec2> points;
    float width = 8;
    // The width at the first point, as a share of the width at the last.
    float startShare = 1;
};

// A tapering, fading band behind a moving object.
class Trail : public Picture {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;
    void Clear();
    // Oldest first.
    std::span<const Vec2> Points() const { return points; }

    float width = 30;
    float seconds = 0.25F;

protected:
    void OnEnable() override;

private:
    void OnAnimate() override;

    // Oldest first.
    std::vector<Vec2> points;
    std::vector<double> times;
};

}  // namespace orbwright::engine
