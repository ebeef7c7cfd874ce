// The star machine's tuning: the odds of each reel's symbols, what equal symbols multiply, the star price of each spin
// of a day, the 24 prizes around the track, and how the reels and the frame run.
#pragma once

#include <vector>

#include "engine/motion/ease.h"
#include "engine/render/sprite.h"

namespace orbwright {

// A multiplier for equal symbols: three of `index`, or with `onlvUseTwo` the first two reels alone.
struct ScaleItem {
    bool onlvUseTwo = false;
    int index = 0;
    // Not read by the machine; kept for the designers' sheet.
    int index1 = 0;
    int index2 = 0;
    int scale = 1;

    void Read(const Json& json);
};

// One cell of the track. `weight` is a cumulative threshold. The name says what it gives: "gold" coins, "bomb0" to
// "bomb3" boosters, and a name with "Innocent" and a booster's digit seconds of that booster's free use.
struct SpinAwardItem {
    std::string name;
    int number = 0;
    float weight = 0;
    Sprite icon;

    void Read(const Json& json);
};

// One run of a reel or of the frame: how its travelled fraction grows over its time, and how far it goes in all.
struct CustomCurveInfo {
    Curve curve;
    float time = 1;
    float offset = 0;
    bool useRandon = true;
    float minTime = 1;
    float maxTime = 1;
    float minOffset = 0;
    float maxOffset = 0;
    // One of these is drawn for each spin.
    std::vector<Curve> curveList;

    void Read(const Json& json);
};

// The run, and how many whole rounds it makes before it stops.
struct CustomLoopInfo {
    CustomCurveInfo info;
    int loopCount = 1;
    // The upper bound is not reached.
    int minLoopCount = 1;
    int maxLoopCount = 2;

    void Read(const Json& json);
};

struct SlotAwardInfo {
    static constexpr int kCells = 24;

    // Cumulative thresholds of the symbols, reel by reel.
    std::vector<float> weight;
    std::vector<float> weight1;
    std::vector<float> weight2;
    std::vector<ScaleItem> scale;
    // The price of the first, second, ... spin of a day; it starts over after the last.
    std::vector<int> m_needStar;
    // The cells in the order that the frame travels, clockwise from the top left corner.
    std::vector<SpinAwardItem> item;

    CustomLoopInfo m_curveOne;
    CustomLoopInfo m_curveTwo;
    CustomLoopInfo m_curveThree;
    CustomLoopInfo m_curveLine;

    void Read(const Json& json);
};

}  // namespace orbwright
