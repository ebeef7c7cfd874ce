/*
 * Pays out rewards and reads back what the player holds. Coins and carry items are routed to the
 * profile, and other items are counted in the store under their own id. Give and StockOf must sort
 * ids in the same way, or a reward would not show up in the stock.
 */
#include "framework/rewards/award_system.h"

#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/item_key.h"

namespace orbwright {
namespace {

// The profile's number for a carry item.
std::optional<int> CarryItemOf(std::string_view itemID) {
    const auto carried = std::ranges::find(ItemKey::kCarryItems, itemID);
    if (carried == ItemKey::kCarryItems.end()) return std::nullopt;
    // The profile counts carry items from 1, so the first entry of the list becomes 1.
    return static_cast<int>(carried - ItemKey::kCarryItems.begin()) + 1;
}

}  // namespace

void AwardSystem::GiveAward(int awardID) {
    if (const AwardCfg* award = Config().awards.GetAwardCfg(awardID)) Give(award->CoinNum, award->item);
}

void AwardSystem::Give(int coins, std::span<const ItemModel> lines) {
    if (coins > 0) Player().AddCoins(coins);
    // A line may itself hold coins, which then come on top of the amount above.
    for (const ItemModel& line : lines) Give(line);
}

void AwardSystem::Give(const ItemModel& line) {
    if (line.ItemID == ItemKey::kCoins) {
        Player().AddCoins(line.ItemNum);
    } else if (const auto carried = CarryItemOf(line.ItemID)) {
        Player().SetCarryItem(*carried, line.ItemNum);
    } else {
        Store().AddInt(line.ItemID, line.ItemNum);
    }
}

int AwardSystem::StockOf(std::string_view itemID) {
    if (itemID == ItemKey::kCoins) return Player().GetCoins();
    const auto carried = CarryItemOf(itemID);
    return carried ? Player().GetCarryItem(*carried) : Store().GetInt(itemID);
}

}  // namespace orbwright
