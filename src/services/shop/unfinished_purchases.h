// Purchases that the store charged for while the game could not hand their goods over: it was ended before the
// answer came, or the popup that asked had gone. The next start hands them over.
#pragma once

#include <string_view>

namespace orbwright::UnfinishedPurchases {

// Once the profile is loaded. Each purchase's goods and the marks that its popup would store, without the popup's show.
void HandOver();

// Tells the store that the goods of a purchase of that product have reached the player.
void Finish(std::string_view productId);

}  // namespace orbwright::UnfinishedPurchases
