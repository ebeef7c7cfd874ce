// The ids of the things that a reward can give. An id is the key of the stored integer that counts it.
#pragma once

#include <array>
#include <string_view>

#include "level/bubble_types.h"

namespace orbwright {

namespace ItemKey {

inline constexpr std::string_view PASS_CARD_KEY = "PASS_CARD_KEY";
inline constexpr std::string_view num_boosters_0 = "num_boosters_0";
inline constexpr std::string_view num_boosters_1 = "num_boosters_1";
inline constexpr std::string_view num_boosters_2 = "num_boosters_2";
inline constexpr std::string_view num_boosters_3 = "num_boosters_3";
inline constexpr std::string_view kCoins = "num_coins";
inline constexpr std::string_view kDragonDrops = "dragon_drop_num";
inline constexpr std::array<std::string_view, 3> kCarryItems{"carryItem_1", "carryItem_2", "carryItem_3"};
// Counts nothing: the id under which pictures and labels show coins.
inline constexpr std::string_view kCoinPicture = "coin";

inline constexpr std::array kBoosters{num_boosters_0, num_boosters_1, num_boosters_2, num_boosters_3};
inline constexpr std::array kAll{PASS_CARD_KEY, num_boosters_0, num_boosters_1, num_boosters_2, num_boosters_3,
                                 kCoins,        kDragonDrops,   kCarryItems[0], kCarryItems[1], kCarryItems[2]};

constexpr std::string_view Of(PurchasableBoosterBubbleType booster) {
    return kBoosters.at(static_cast<std::size_t>(booster));
}

}  // namespace ItemKey

}  // namespace orbwright
