/*
 * Puts the coins and the bought items into one list, announces the award, and then sets the list
 * on the level screen, if there is one, and on each award view found.
 */
#include "services/shop/purchase_chest.h"

#include "engine/engine.h"
#include "framework/events.h"
#include "framework/rewards/item_key.h"
#include "framework/rewards/reward_views.h"
#include "map/level_screen.h"

namespace orbwright {

void ShowPurchaseChest(int coins, std::span<const ItemModel> items) {
    // The coins and four items.
    constexpr int kPictures = 5;
    EventManager::RaiseEvent(ShowAwardEvent{kPictures, coins});
    // The event carries no pictures.
    std::vector<ItemModel> lines{{std::string(ItemKey::kCoins), coins}};
    // The coins lead the list even when they are 0, so the items start at its second line.
    std::ranges::copy(items, std::back_inserter(lines));
    if (const Ref<LevelScreen> hub = LevelScreen::Current()) hub->SetAwardIcon(lines);
    for (const Ref<ShowAwardTips>& chest : FindComponents<ShowAwardTips>()) chest->SetIcons(lines);
}

}  // namespace orbwright
