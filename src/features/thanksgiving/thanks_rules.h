// The seasonal event's rules: five levels a day, a discount that each win lowers, and a gift box after levels 3 and 5.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/config/award_configuration.h"
#include "framework/config/game_configuration.h"

namespace orbwright::ThanksRules {

inline constexpr int kLevels = 5;

// Level 1 is the first entry of the configuration; null past its end.
const ThanksLevelData* Entry(int level);
// The highest level won today; the next one to play is one more.
int LevelsWon();

// A discount as its plates show it: "70%".
std::string Percent(int discount);
// The badge that goes with a discount: 0 for the full price, 1 for 30% off, 2 for 60%, 3 for 90%.
int BadgeIndex(int discount);
// The price of the pack at a discount, rounded down to the cent: "$4.99" at 70 is "$3.49".
std::string PriceAt(std::string_view fullPrice, int discount);
// The store's name of the pack at a discount.
std::string StoreIdAt(std::string_view storeId, int discount);
// The discounts that the pack is sold at, from the full price to the lowest.
inline constexpr std::array kGiftDiscounts{100, 70, 40, 10};
inline constexpr int kLowestDiscount = kGiftDiscounts.back();
// The day on which the pack was bought at its lowest price: it is not offered again that day.
inline constexpr std::string_view kBoughtAtTenKey = "thanks_gift_buy10_day";
// Its goods, and the day's mark when it was bought at the lowest price.
void GiveGiftBag(const PurchaseItem& pack, int discount);

// Every level won today can be played again, and the next one.
bool IsPlayable(int level, int won);
// The level whose button pulses.
int PulsingLevel(int won);

std::string GiftKey(int level);
std::string StarsKey(int level);
bool IsGiftOpened(int level);
// The first gift box that a win of today has earned and that has not been paid.
std::optional<int> UnpaidGiftLevel();
// Marks the box and pays its coins in one step, so that no moment in between can lose or repeat them.
void PayGiftBox(int level);

}  // namespace orbwright::ThanksRules
