#include "level/level_info.h"

#include <cmath>
#include "framework/config/gameplay_constants.h"

namespace orbwright {

using namespace GameplayConstants;

void LevelInfo::SetItemsState() {
    const auto reached = [this](int unlockLevel) { return Number == 0 || Number >= unlockLevel; };
    IsSuperAimAvailable = reached(firstItemUnlockLevel);
    IsRainbowBombAvailable = reached(secondItemUnlockLevel);
    IsHorizontalBombAvailable = reached(thirdItemUnlockLevel);
    IsCircleBombAvailable = reached(fourItemUnlockLevel);
}

bool HasFixedStarScores(LevelType type, std::size_t firstRowCells) {
    constexpr std::size_t kWidestUsualRow = 11;
    return type != LevelType::Normal || firstRowCells > kWidestUsualRow;
}

void LevelInfo::ComputeStarScores() {
    if (HasFixedStarScores(Type, Tiles.front().Tiles.size())) {
        Star1Score = 1000;
        Star2Score = 2000;
        Star3Score = 4000;
        return;
    }
    // In floats, and in this order: thresholds that lie on a hundred depend on the rounding.
    const auto shots = static_cast<float>(NumBubbles);
    const auto bubbles = static_cast<float>(AllBubbles);
    const auto hundreds = [](float score) { return static_cast<int>(std::floor(score / 100)) * 100; };
    // The score of a player who saves a share of the shots and drops that share of the bubbles.
    const auto scoreOf = [&](float share, float rest) {
        return hundreds(shots * share * score_c + shots * rest * score_a + bubbles * rest * score_a +
                        bubbles * share * score_b);
    };
    Star1Score = hundreds((bubbles + shots) * score_a);
    Star2Score = scoreOf(score_d, 0.85F);
    Star3Score = scoreOf(score_f, 0.7F);
}

void LevelInfo::Initialize() {
    const auto every = EnumValues<ColorBubbleType>();
    AvailableColors.assign(every.begin(), every.end());
    SetItemsState();
}

TileInfo LevelInfo::GetTile(int row, int column) const {
    if (row < 0 || row >= std::ssize(Tiles) || column < 0 || column >= std::ssize(Tiles[row].Tiles)) return {};
    return Tiles[row].Tiles[column];
}

}  // namespace orbwright
