/*
 * Loads the wheel's eight prizes and turns a random draw into the index of one of them. The lookup
 * depends on the checks in Read, since it scans for the first threshold above the draw.
 */
#include "framework/config/spin_award.h"

#include <algorithm>

#include "framework/config/read_fields.h"

namespace orbwright {

void SpineAwardItem::Read(const Json& json) {
    READ_FIELDS(json, id, weight, name);
    READ_AT_LEAST(json, 1, count);
    json.Expect(weight >= 0 && weight <= 1, "weight", "a share between 0 and 1");
}

void SpinAward::Read(const Json& json) {
    READ_FIELDS(json, list);
    json.Expect(std::ssize(list) == kSectors, "list", "one prize for each of the wheel's eight sectors");
    json.Expect(std::ranges::is_sorted(list, {}, &SpineAwardItem::weight), "list", "weights that rise along the list");
}

int SpinAward::IndexOfDraw(float draw) const {
    // With weights 0.1 and 0.3 in front, a draw of 0.05 gives 0 and a draw of exactly 0.1 gives 1.
    // A prize whose weight equals the one before it is not reached by this search.
    const auto prize = std::ranges::find_if(list, [draw](const SpineAwardItem& item) { return item.weight > draw; });
    return prize == list.end() ? 0 : static_cast<int>(prize - list.begin());
}

}  // namespace orbwright
