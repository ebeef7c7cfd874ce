/*
 * Draws the shot's path as dots that crawl along it, and colours the dots and the landing ring.
 * SetPath only stores points, while SetLineColor recolours the ring at once and leaves the dots to
 * the next late update. That update lays the dots out afresh from the stored path, the standing
 * one first, and hides those left over. Dots are cloned when first needed and then reused by
 * index.
 */
#include "shooter/aim_line.h"

#include "engine/render/lines.h"

namespace orbwright {
namespace {

enum DotChild { kShine = 0, kHeading = 1 };

// Closer than this, the ring has not moved.
constexpr float kStill = 9.9999994e-11F;

}  // namespace

void ShotLineSkin::Bind(Fields& fields) {
    fields.Required("colorType", _colorType);
    fields.Required("tint", tint);
}

void LineRenderController::Bind(Fields& fields) {
    fields.Records("Skin", _lineSkins);
    fields.Required("dot", _dian);
    fields.Required("ring", _huan);
    fields.Optional("markAt", markAt);
    fields.Optional("markReach", markReach);
    fields.Optional("spacing", spacing);
    fields.Optional("crawl", crawl);
}

Trail* LineRenderController::RingTrail() {
    // Looked for at first use, since the line may be coloured before its object has ever been shown.
    if (!_trail) _trail = _huan->Self().GetInChildren<Trail>(Search::All);
    return _trail.Get();
}

void LineRenderController::SetLineColor(ColorBubbleType color) {
    // With no skin for the colour, neither the ring nor the tint is touched.
    const auto skin = std::ranges::find(_lineSkins, color, &ShotLineSkin::_colorType);
    if (skin == _lineSkins.end()) return;
    m_curSkine = static_cast<std::size_t>(skin - _lineSkins.begin());
    _huan->color = tint = skin->tint;
    if (Trail* trail = RingTrail()) trail->color = tint;
    ClearTrailIfMoved();
}

void LineRenderController::ClearTrailIfMoved() {
    const Vec2 at = _huan->Self().Position();
    const Vec2 moved = at - m_oldPos;
    // The squared distance is compared, so the limit is about 0.00001 units.
    if (glm::dot(moved, moved) < kStill) return;
    m_oldPos = at;
    if (Trail* trail = RingTrail()) trail->Clear();
}

// The index may be at most the number of dots made so far, since just one is added. Only dot 0
// gets a visible direction mark.
Graphic& LineRenderController::PlaceDot(std::size_t index, Vec2 at) {
    if (index == _dianList.size()) {
        Object& made = *_dian->Clone(Self());
        made.SetName("waypoint_" + std::to_string(index));
        made.Child(kHeading)->SetActive(index == 0);
        _dianList.emplace_back(made.Get<Graphic>());
    }
    Graphic& dot = *_dianList[index];
    // Reused dots are tinted again at each placing, which is how a new colour reaches them.
    dot.color = tint;
    dot.Self().Child(kHeading)->Get<Graphic>()->color = tint;
    dot.Self().SetPosition(at);
    dot.Self().SetActive(true);
    return dot;
}

// Needs at least one point. On the path (0,0), (0,1), (1,1) a distance of 1.5 uses up the first
// stretch and ends at (0.5,1). A stretch of no length is passed over, so nothing is divided by
// zero.
Vec2 LineRenderController::PointAlong(float distance) const {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const float length = glm::distance(path[i], path[i + 1]);
        if (distance < length) return Lerp(path[i], path[i + 1], distance / length);
        distance -= length;
    }
    return path.back();
}

void LineRenderController::PlaceHeading() {
    Object& heading = PlaceDot(0, PointAlong(markAt)).Self();
    // From straight up, anticlockwise.
    const float turn = AngleOf(path[1] - path[0]) - 90;
    heading.SetRotation(turn);
    // The opposite turn cancels the dot's own: a shot at 45 degrees to the right turns the dot by
    // -45 and the shine by 45.
    heading.Child(kShine)->SetRotation(-turn);
}

void LineRenderController::OnLateUpdate() {
    ClearTrailIfMoved();
    std::size_t used = 0;
    if (path.size() >= 2) {
        PlaceHeading();
        ++used;
        // The others stream out from the tip of its mark, and the newest grows as it comes out.
        const float phase = static_cast<float>(std::fmod(Time().now * crawl, spacing));
        // With the default sizes and a phase of 0.1 the dots stand at 0.8, 1.07, 1.34 and so on.
        // When the phase wraps to 0, each dot has reached the place of the next, so the crawl
        // shows no jump.
        float along = markAt + markReach + phase;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const float length = glm::distance(path[i], path[i + 1]);
            for (; along < length; along += spacing) {
                const bool newest = used == 1;
                PlaceDot(used++, Lerp(path[i], path[i + 1], along / length))
                    .Self()
                    .SetScale(newest ? phase / spacing : 1);
            }
            // What runs past a corner carries over, which keeps the steps even: 1.07 on a stretch
            // of length 1 goes on at 0.07 of the next.
            along -= length;
        }
    }
    // With fewer than two points `used` is still 0, and the whole line disappears.
    for (const Ref<Graphic>& spare : std::span(_dianList).subspan(used)) spare->Self().SetActive(false);
}

}  // namespace orbwright
