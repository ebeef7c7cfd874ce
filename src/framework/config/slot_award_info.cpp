/*
 * Loads the star machine's tuning and checks the rules that its users rely on. SlotAwardInfo::Read
 * takes in the whole record, and the smaller types each read and check their own part of it. The
 * reading macros turn member names into JSON keys, so renaming a member here also renames its key
 * in the data.
 */
#include "framework/config/slot_award_info.h"

#include <algorithm>

#include "framework/config/read_fields.h"

namespace orbwright {
namespace {

// A curve is written as its points, [[0, 0], [0.5, 0.8], [1, 1]].
Curve ReadCurve(const Json& json) {
    Curve curve{json.As<std::vector<Vec2>>()};
    // An empty curve passes, and testing for that first keeps front() and back() off an empty
    // vector. Just the x of the two ends is checked, not the order of the points between.
    json.Expect(curve.points.empty() || (curve.points.front().x == 0 && curve.points.back().x == 1), "curve",
                "points from x 0 to x 1");
    return curve;
}

void ExpectCumulative(const Json& json, std::string_view key, const std::vector<float>& thresholds) {
    // Equal neighbours pass too: 0.2, 0.2, 1 counts as sorted.
    json.Expect(!thresholds.empty() && std::ranges::is_sorted(thresholds), key, "rising thresholds");
}

}  // namespace

void ScaleItem::Read(const Json& json) {
    READ_FIELDS(json, onlvUseTwo, index, index1, index2);
    READ_AT_LEAST(json, 1, scale);
}

void SpinAwardItem::Read(const Json& json) {
    READ_FIELDS(json, name, weight, icon);
    READ_AT_LEAST(json, 0, number);
}

void CustomCurveInfo::Read(const Json& json) {
    // Without the key the curve keeps what it held, whereas curveList is emptied first, so a
    // second Read does not append to the old list.
    if (const auto points = json.Find("curve")) curve = ReadCurve(*points);
    curveList.clear();
    if (const auto list = json.Find("curveList")) {
        for (const Json& points : list->Items()) curveList.push_back(ReadCurve(points));
    }
    READ_FIELDS(json, time, offset, useRandon, minTime, maxTime, minOffset, maxOffset);
    json.Expect(minTime > 0 && minTime <= maxTime, "maxTime", "at least minTime, which is above 0");
}

void CustomLoopInfo::Read(const Json& json) {
    READ_FIELDS(json, info, loopCount, maxLoopCount);
    READ_AT_LEAST(json, 0, minLoopCount);
    // The upper bound is exclusive, so it must be strictly larger to leave a value to draw: 1 and
    // 2 leave just 1.
    json.Expect(maxLoopCount > minLoopCount, "maxLoopCount", "above minLoopCount");
}

void SlotAwardInfo::Read(const Json& json) {
    READ_FIELDS(json, weight, weight1, weight2, scale, m_needStar, item, m_curveOne, m_curveTwo, m_curveThree,
                m_curveLine);
    ExpectCumulative(json, "weight", weight);
    ExpectCumulative(json, "weight1", weight1);
    ExpectCumulative(json, "weight2", weight2);
    json.Expect(!m_needStar.empty() && std::ranges::all_of(m_needStar, [](int stars) { return stars >= 0; }),
                "m_needStar", "star prices of 0 or more");
    json.Expect(std::ssize(item) == kCells, "item", "24 cells");
    json.Expect(std::ranges::is_sorted(item, {}, &SpinAwardItem::weight), "item", "cells with rising weights");
}

}  // namespace orbwright
