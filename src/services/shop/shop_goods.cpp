/*
 * Tells from a row's StoreId what it sells, and carries the purchase out on the saved profile. The
 * kind decides how the row's other fields are read. Purchases for coins run every check that can
 * refuse before the first change, so a refusal leaves stock and coins as they were. Coin packs and
 * the starter pack are paid for elsewhere, so giving them checks no balance.
 */
#include "services/shop/shop_goods.h"

#include "engine/core/text_parsing.h"
#include "engine/engine.h"
#include "framework/config/configuration.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/events.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/award_system.h"
#include "framework/rewards/item_key.h"
#include "services/analytics/report_events.h"

namespace orbwright::ShopGoods {

// The exact ids come first, since the search for "prop" would match them too: "prop2" is a single
// booster, while "prop_set" is a bundle. An id that matches nothing counts as a coin pack.
Kind KindOf(const IapItem& item) {
    static constexpr std::array<std::string_view, 4> kSingles{"prop0", "prop1", "prop2", "prop3"};
    const std::string_view id = item.StoreId;
    if (std::ranges::find(kSingles, id) != kSingles.end()) return Kind::SingleBooster;
    if (id.find("prop") != std::string_view::npos) return Kind::Bundle;
    return id.find("Innocent") != std::string_view::npos ? Kind::TimedUse : Kind::CoinPack;
}

std::optional<PurchasableBoosterBubbleType> BoosterOf(const IapItem& item) {
    if (const Kind kind = KindOf(item); kind != Kind::SingleBooster && kind != Kind::TimedUse) return {};
    for (const auto type : EnumValues<PurchasableBoosterBubbleType>()) {
        // The first type whose number occurs anywhere in the id wins, so "prop2" gives the type
        // with the value 2. Other digits in an id could select another type.
        if (item.StoreId.find(std::to_string(static_cast<int>(type))) != std::string::npos) return type;
    }
    return {};
}

// "1,3" with "2,5" gives two of num_boosters_1 and five of num_boosters_3. One unreadable or
// negative count empties the whole list, so that a bundle is not sold in part.
std::vector<ItemModel> BundleLines(const IapItem& item) {
    const auto types = Split(item.param1, ",");
    const auto counts = Split(item.param2, ",");
    if (types.size() != counts.size()) return {};
    std::vector<ItemModel> lines;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::optional<int> count = ParseInt(counts[i]);
        if (!count || *count < 0) return {};
        lines.push_back({fmt::format("num_boosters_{}", types[i]), *count});
    }
    return lines;
}

std::optional<Refusal> BuyBoosters(const std::vector<ItemModel>& lines, int price) {
    // The clamp keeps the room from going negative, which would take boosters away. If the cap
    // were 10, a stock of 8 would have room for 2, and a stock of 12 for 0.
    const auto roomFor = [](const ItemModel& line) {
        return GameplayConstants::MaxItemCount -
               std::clamp(Store().GetInt(line.ItemID), 0, GameplayConstants::MaxItemCount);
    };
    if (Player().GetCoins() < price) return Refusal::TooFewCoins;
    // One line with room is enough to sell the whole list at its full price. An empty list would
    // be refused here as full, which is why BuyBundle sorts it out beforehand.
    if (std::ranges::none_of(lines, roomFor)) return Refusal::StockFull;
    // The room is read again for each line, so two lines of the same booster cannot pass the cap
    // together.
    for (const ItemModel& line : lines) Store().AddInt(line.ItemID, std::min(line.ItemNum, roomFor(line)));
    Player().SpendCoins(price);
    return {};
}

std::optional<Refusal> BuyBundle(const IapItem& item) {
    if (Player().GetCoins() < item.castGold) return Refusal::TooFewCoins;
    // BundleLines comes back empty for either kind of bad list, so the lengths are compared here
    // to tell the two refusals apart.
    if (Split(item.param1, ",").size() != Split(item.param2, ",").size()) return Refusal::UnevenLists;
    const std::vector<ItemModel> lines = BundleLines(item);
    if (!lines.empty()) return BuyBoosters(lines, item.castGold);
    LogError("The bundle {} has the unreadable counts \"{}\"", item.StoreId, item.param2);
    return Refusal::BadCount;
}

std::optional<Refusal> BuyTimedUse(const IapItem& item) {
    if (Player().GetCoins() < item.castGold) return Refusal::TooFewCoins;
    // The StoreId is also the key of the saved end time. Time still running is extended: at 1000,
    // with 1600 saved, a use of 300 seconds ends at 1900. With 400 saved it ends at 1300.
    const int start = std::max(TimeHelper::GetTimeSecond(), Store().GetInt(item.StoreId));
    Store().SetInt(item.StoreId, SaturatingAdd(start, item.NumCoins));
    Player().SpendCoins(item.castGold);
    if (const auto booster = BoosterOf(item)) EventManager::RaiseEvent(InnocentPropEvent{item.NumCoins, *booster});
    return {};
}

void RecordCoinPack() {
    // The span is set from the next level, so another pack restarts it instead of adding to it.
    Player().SkipStimulateLastLevel.SetValue(Player().NextLevel.Value() +
                                             GameplayConstants::SKIP_STIMULATE_LEVEL_COUNT);
    Player().AddBuyCoinTimes();
    Player().RechargeTime.SetValue(DateUtil::NowText());
    Buy_Coin_Finish().Track();
}

void GiveCoinPack(int coins) {
    Player().AddCoins(coins);
    RecordCoinPack();
}

std::vector<ItemModel> GiveStarterPack() {
    const GameConfiguration& game = Config().game;
    std::vector<ItemModel> items;
    items.reserve(game.StarterPackAwardItemList.size());
    // In these entries StoreId is the item's key and param1 its count. A fraction is cut off, and
    // unreadable text gives 0.
    for (const IapItem& entry : game.StarterPackAwardItemList)
        items.push_back({entry.StoreId, static_cast<int>(ParseDouble(entry.param1).value_or(0))});
    AwardSystem::Give(game.StarterPack.AwardCoinNum, items);
    // These come on top of the configured items and are not in the returned list.
    for (const std::string_view booster : ItemKey::kBoosters) Store().AddInt(booster, 1);
    Store().SetInt(kStarterBoughtKey, 1);
    return items;
}

}  // namespace orbwright::ShopGoods
