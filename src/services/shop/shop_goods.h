// What the rows of the coin shop sell, and what buying one does to the saved data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/config/game_configuration.h"
#include "level/bubble_types.h"

namespace orbwright::ShopGoods {

enum class Kind { SingleBooster, Bundle, TimedUse, CoinPack };
enum class Refusal { TooFewCoins, StockFull, UnevenLists, BadCount };

// These two read the row's StoreId. Only single boosters and timed uses are of one booster.
Kind KindOf(const IapItem& item);
std::optional<PurchasableBoosterBubbleType> BoosterOf(const IapItem& item);
// Empty when the row's lists are malformed.
std::vector<ItemModel> BundleLines(const IapItem& item);

// Each takes the price and gives the goods, or changes nothing and says why. No stock is raised above the cap, and
// one that is already above it stays.
std::optional<Refusal> BuyBoosters(const std::vector<ItemModel>& lines, int price);
std::optional<Refusal> BuyBundle(const IapItem& item);
std::optional<Refusal> BuyTimedUse(const IapItem& item);

// Counts a coin pack that the store has sold, and pauses the interstitials.
void RecordCoinPack();
// The coins of a pack that the store has sold, counted as above.
void GiveCoinPack(int coins);
// 1 once the starter pack is bought.
inline constexpr std::string_view kStarterBoughtKey = "isStarter";
// The starter pack's items, its coins and one of each booster, and its mark; the items, for the chest that shows them.
std::vector<ItemModel> GiveStarterPack();

// The level screen's offers for real money, sold under these names.
inline constexpr std::string_view kDontMissStoreId = "dont_miss_coins";
inline constexpr std::string_view kContinueGiftStoreId = "continue_gift_bag";
// What the gift bag of the out-of-shots popup holds, besides the continue.
inline constexpr int kContinueGiftAward = 1003;

}  // namespace orbwright::ShopGoods
