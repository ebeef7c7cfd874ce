/*
 * Turns a share of time into a share of the way, by a named ease or by a designer's points. Eased
 * settles the two ends itself and derives the Out and InOut forms from the In form that EaseIn
 * computes. Curve finds the two points around x by binary search, which is why ParseField insists
 * on sorted points.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/scene/field_types.h"

namespace orbwright::engine {
namespace {

float BounceIn(float t) {
    // Four parabolic hops, each half as long as the one after it.
    struct Hop {
        float end;
        float middle;
        float lowest;
    };
    constexpr std::array<Hop, 4> kHops{{{1, 0, 0}, {2, 1.5F, 0.75F}, {2.5F, 2.25F, 0.9375F}, {3, 2.625F, 0.984375F}}};
    // Falls from 2.75 to 0 as t rises, so the last hop in the table plays first. At t = 0.5, x is
    // 1.375, which lies in the second hop, and the result is 0.234375.
    const float x = (1 - t) * 2.75F;
    const Hop& hop = *std::ranges::find_if(kHops, [x](const Hop& candidate) { return x < candidate.end; });
    return 1 - ((x - hop.middle) * (x - hop.middle) + hop.lowest);
}

float EaseIn(Ease family, float t) {
    constexpr float kBackSwing = 1.70158F;
    switch (family) {
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((kBackSwing + 1) * t - kBackSwing);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3F);
        default: return BounceIn(t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // Written this way round so that NaN gives 0 as well.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;
    // InOutCubic is 5, hence variant 2 of family 3, which is InCubic. This holds only while the
    // enum keeps its groups of three, with Linear and Step behind them.
    const int variant = static_cast<int>(ease) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EaseIn(family, t);
    if (variant == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5F ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

float Curve::Evaluate(float x) const {
    if (points.empty()) return x;
    // The first point beyond x, so that from->x <= x < next->x and the division below is never by
    // zero, even when two points share an x.
    const auto next = std::ranges::upper_bound(points, x, {}, [](Vec2 point) { return point.x; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;
    const auto from = next - 1;
    const float before = (from != points.begin() ? from - 1 : from)->y;
    const float after = (next + 1 != points.end() ? next + 1 : next)->y;
    return CatmullRom(before, from->y, next->y, after, (x - from->x) / (next->x - from->x));
}

void ParseField(std::string_view text, Curve& value, const FieldContext& context) {
    ParseField(text, value.points, context);
    if (!std::ranges::is_sorted(value.points, {}, [](Vec2 point) { return point.x; }))
        ThrowExpected("points from left to right", text);
}

}  // namespace orbwright::engine
