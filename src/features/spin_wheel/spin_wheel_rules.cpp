/*
 * Looks up a prize's booster key and formats seconds as a clock, both without any state of their
 * own.
 */
#include "features/spin_wheel/spin_wheel_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "framework/dates.h"
#include "framework/rewards/item_key.h"

namespace orbwright::SpinWheelRules {

std::string_view BoosterOf(std::string_view prizeName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kBoosters{{
        {"bomb", ItemKey::num_boosters_0},
        {"lighting", ItemKey::num_boosters_1},
        {"star", ItemKey::num_boosters_2},
        {"hor", ItemKey::num_boosters_3},
    }};
    // A name without a row, such as coin, yields an empty view, which PayPrize takes as nothing to
    // add.
    const auto* booster =
        std::ranges::find(kBoosters, prizeName, &std::pair<std::string_view, std::string_view>::first);
    return booster != kBoosters.end() ? booster->second : std::string_view{};
}

std::string ClockText(int seconds) {
    // A wait already over shows 00:00:00 instead of negative parts; 3725 seconds give 01:02:05.
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                       seconds % kSecondsPerMinute);
}

}  // namespace orbwright::SpinWheelRules
