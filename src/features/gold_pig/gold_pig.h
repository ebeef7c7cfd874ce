// The gold pig: a money box that the stars of won levels fill with coins, up to a limit. Once it holds enough it can
// be bought, which empties it into the player's coins.
#pragma once

#include <optional>

namespace orbwright {

// What the pig popup tells its opener when it closes.
enum class GoldPigPopUpCloseType { Default = 0, OpenStartGame = 1, FlyCoin = 2 };

// What a win paid into the pig: the level's paid stars before and its stars now, and the pig's coins before and after.
struct GoldPigFill {
    int oldStar = 0;
    int newStar = 0;
    int oldCoins = 0;
    int newCoins = 0;

    bool operator==(const GoldPigFill&) const = default;
};

namespace GoldPig {

// Pays the stars of a won level that the pig has not had yet, and marks whether the hub should show the pig. Empty
// when the level brings no new star; otherwise the star popup shows the fill, even one that a full pig refused.
std::optional<GoldPigFill> FillAfterWin(int level, int stars);

// Which of the star popup's clips shows that change of stars.
int StarAnimationNumber(int oldStar, int newStar);

bool CanBuy(int coins);
bool IsFull(int coins);

}  // namespace GoldPig
}  // namespace orbwright
