/*
 * Draws bands through points, either given ones or those a moving object has left behind. Both
 * kinds switch the painter to world space and scale their pixel width by the object's world scale.
 * A trail records its position as it animates, with a time for each point, and starts afresh when
 * enabled.
 */
#include "engine/render/lines.h"

#include "engine/core/frame_clock.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {

void Line::Bind(Fields& fields) {
    Picture::Bind(fields);
    fields.Optional("points", points);
    fields.Optional("width", width);
}

void Line::Draw(Painter& painter) {
    const float worldWidth = width * painter.Pixel() * Self().WorldScale().y;
    const auto widthAt = [&](std::size_t i) {
        // Runs only inside the loop below, so there are two points or more and the divisor is not
        // zero.
        return worldWidth * Lerp(startShare, 1.0F, static_cast<float>(i) / static_cast<float>(points.size() - 1));
    };
    painter.UseWorldSpace();
    // One band a segment, so that a sharp bend does not pinch the line.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        painter.Ribbon(sprite ? sprite : Sprite::Plain(), std::span(points).subspan(i, 2), widthAt(i), widthAt(i + 1),
                       color, color);
    }
}

void Trail::Bind(Fields& fields) {
    Picture::Bind(fields);
    fields.Optional("width", width);
    fields.Optional("seconds", seconds);
}

void Trail::Draw(Painter& painter) {
    painter.UseWorldSpace();
    painter.Ribbon(sprite ? sprite : Sprite::Plain(), points, 0, width * painter.Pixel() * Self().WorldScale().y,
                   color.WithAlpha(0), color);
}

void Trail::Clear() {
    points.clear();
    times.clear();
}

void Trail::OnEnable() {
    Clear();
    SetAnimating(true);
}

void Trail::OnAnimate() {
    // Times rise, as the search needs. At 10 seconds with a span of 0.25, points from before 9.75
    // go, from both lists alike, to keep them paired.
    const auto expired = std::ranges::lower_bound(times, Time().now - seconds) - times.begin();
    points.erase(points.begin(), points.begin() + expired);
    times.erase(times.begin(), times.begin() + expired);
    const Vec2 here = Self().Position();
    // An object at rest adds no zero-length segment.
    if (!points.empty() && points.back() == here) return;
    points.push_back(here);
    times.push_back(Time().now);
}

}  // namespace orbwright::engine
