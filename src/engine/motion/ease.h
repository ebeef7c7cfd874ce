// How a motion speeds up and slows down.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/maths.h"

namespace orbwright::engine {

struct FieldContext;

// Each family has its In, Out and InOut in this order.
enum class Ease {
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Linear,
    Step,
};
NAME_ENUM(Ease, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, InCirc, OutCirc,
          InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
          Linear, Step)

// 0 gives 0 and 1 gives 1.
float Eased(Ease ease, float t);

// A designer's smooth curve through points, written "0,0 0.3,0.8 1,1". Without points it is a straight line.
struct Curve {
    std::vector<Vec2> points;

    float Evaluate(float x) const;
};

void ParseField(std::string_view text, Curve& value, const FieldContext& context);

// The Catmull-Rom spline between b and c.
template <class T>
T CatmullRom(const T& a, const T& b, const T& c, const T& d, float t) {
    return b + ((c - a) + ((a * 2.0F - b * 5.0F + c * 4.0F - d) + (b * 3.0F - a - c * 3.0F + d) * t) * t) * (t * 0.5F);
}

}  // namespace orbwright::engine
