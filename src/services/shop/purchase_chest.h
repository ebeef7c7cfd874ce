// The chest that the hub opens after a package is bought.
#pragma once

#include <span>

#include "framework/config/game_configuration.h"

namespace orbwright {

// Only shows the goods, which the caller has granted. Outside the hub there is no chest.
void ShowPurchaseChest(int coins, std::span<const ItemModel> items);

}  // namespace orbwright
