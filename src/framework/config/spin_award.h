// The prizes of the spin wheel, one for each of its sectors in order round the wheel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace orbwright {

struct SpineAwardItem {
    int id = 0;
    int count = 0;
    // The top of this prize's share of a draw in 0..1; it rises along the list.
    float weight = 0;
    // "coin" pays coins; "bomb", "lighting", "star" and "hor" the four boosters; any other name pays nothing.
    std::string name;

    void Read(const Json& json);
};

struct SpinAward {
    static constexpr int kSectors = 8;

    std::vector<SpineAwardItem> list;

    // The first prize whose weight lies above the draw, or the first of all when none does.
    int IndexOfDraw(float draw) const;

    void Read(const Json& json);
};

}  // namespace orbwright
