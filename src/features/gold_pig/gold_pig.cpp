/*
 * Works out what a won level adds to the pig and when the hub should show it. FillAfterWin
 * compares the stars already paid with those earned, pays the difference star by star through the
 * player model, and returns the change for display.
 */
#include "features/gold_pig/gold_pig.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"

namespace orbwright::GoldPig {
namespace {

struct StarStep {
    std::pair<int, int> stars;
    int number;
};

constexpr std::array kStarAnimations{
    StarStep{{0, 1}, 1}, StarStep{{0, 2}, 2}, StarStep{{0, 3}, 3},
    StarStep{{1, 2}, 6}, StarStep{{1, 3}, 4}, StarStep{{2, 3}, 5},
};

// True only for the step that reaches the mark: with a mark of 100, going from 90 to 100 counts
// and from 100 to 120 does not.
bool Crossed(int before, int after, int mark) { return before < mark && mark <= after; }

}  // namespace

std::optional<GoldPigFill> FillAfterWin(int level, int stars) {
    const GameConfiguration& config = Config().game;
    if (level < config.UnlockGoldPigLevel) return std::nullopt;
    PlayerModel& player = Player();
    // Comes before the early return below, so winning the unlock level shows the pig even without
    // a new star.
    if (level == config.UnlockGoldPigLevel) player.needPopGoldPig = true;

    const int paid = PlayerModel::GetGoldPigLevelGetToStar(level);
    // Stars beyond the configured list of coin amounts pay nothing.
    const int earned = std::min(stars, static_cast<int>(config.GoldPigStarCoinNumList.size()));
    if (paid >= earned) return std::nullopt;

    GoldPigFill fill{paid, earned, player.GetGoldPigTotalCoinNum(), 0};
    for (int star = paid + 1; star <= earned; ++star) {
        // A full pig leaves the star unpaid, for a later win of the level.
        if (player.IsGoldPigTotalFull()) continue;
        player.AddGoldPigStarGoldNum(star);
        // Recorded star by star, so only stars that the pig took count as paid.
        PlayerModel::SetGoldPigLevelStar(level, star);
    }
    fill.newCoins = player.GetGoldPigTotalCoinNum();
    if (Crossed(fill.oldCoins, fill.newCoins, config.GoldPigCoinUnlockValue) ||
        Crossed(fill.oldCoins, fill.newCoins, config.GoldPigCoinFullValue))
        player.needPopGoldPig = true;
    return fill;
}

int StarAnimationNumber(int oldStar, int newStar) {
    const auto* step = std::ranges::find(kStarAnimations, std::pair{oldStar, newStar}, &StarStep::stars);
    // A change that the table lacks falls back to 1.
    return step != kStarAnimations.end() ? step->number : 1;
}

bool CanBuy(int coins) { return coins >= Config().game.GoldPigCoinUnlockValue; }

bool IsFull(int coins) { return coins >= Config().game.GoldPigCoinFullValue; }

}  // namespace orbwright::GoldPig
