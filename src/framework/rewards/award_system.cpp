#include "framework/rewards/award_system.h"

#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "framework/rewards/item_key.h"

namespace orbwright {

void AwardSystem::GiveAward(int awardID) {
    if (const AwardCfg* award = Config().awards.GetAwardCfg(awardID)) Give(award->CoinNum, award->item);
}

void AwardSystem::Give(int coins, std::span<const ItemModel> lines) {
    if (coins > 0) Player().AddCoins(coins);
    for (const ItemModel& line : lines) Give(line);
}

void AwardSystem::Give(const ItemModel& line) {
    const auto carried = std::ranges::find(ItemKey::kCarryItems, line.ItemID);
    if (line.ItemID == ItemKey::kCoins) {
        Player().AddCoins(line.ItemNum);
    } else if (carried != ItemKey::kCarryItems.end()) {
        Player().SetCarryItem(static_cast<int>(carried - ItemKey::kCarryItems.begin()) + 1, line.ItemNum);
    } else {
        Store().AddInt(line.ItemID, line.ItemNum);
    }
}

}  // namespace orbwright
