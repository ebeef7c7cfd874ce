#include "levels/budget.h"

#include <algorithm>
#include <vector>

#include "level/level_info.h"

namespace orbwright::levels {

namespace {

// A board that the bot clears in a handful of shots still leaves a person room to miss.
constexpr int kFewestShots = 12;
constexpr int kFewestShotsWhenHard = 8;

// The bot aims better than a person: an ordinary level leaves a quarter more shots than its median. A hard one gives
// the shots of the lower median, so that the bot wins it about half the time and a person less often.
int ShotsFrom(std::vector<int> wonShots, bool hard) {
    std::ranges::sort(wonShots);
    if (hard) return std::max(wonShots[(wonShots.size() - 1) / 2], kFewestShotsWhenHard);
    const int median = wonShots[wonShots.size() / 2];
    return std::max((median * 5 + 3) / 4, kFewestShots);
}

// The most bubbles, up to `most`, for which `fits` holds of the thresholds; thresholds rise with the bubbles.
std::optional<int> MostBubbles(int shots, int most, auto fits) {
    std::optional<int> found;
    for (int bubbles = 0; bubbles <= most && fits(StarScores(shots, bubbles)); ++bubbles) found = bubbles;
    return found;
}

}  // namespace

std::array<int, 3> StarScores(int shots, int allBubbles) {
    LevelInfo info;
    info.NumBubbles = shots;
    info.AllBubbles = allBubbles;
    info.Tiles.resize(1);
    info.ComputeStarScores();
    return {info.Star1Score, info.Star2Score, info.Star3Score};
}

std::optional<Budget> BudgetFrom(std::span<const BotRun> runs, int measuredWith, int shotScore,
                                 const BudgetedLevel& level) {
    std::vector<const BotRun*> wins;
    for (const BotRun& run : runs)
        if (run.finished && run.won) wins.push_back(&run);
    if (wins.empty()) return std::nullopt;
    std::vector<int> wonShots;
    for (const BotRun* run : wins) wonShots.push_back(run->shots);
    Budget budget{.shots = ShotsFrom(wonShots, level.hard)};
    if (!level.starsFromShots) return budget;

    // Each shot that a win leaves pays the same, so a win's score with the budget's shots follows from its score with
    // the shots that it was measured with. Wins that took more than the budget are losses.
    std::vector<int> scores;
    int lowestWin = 0;
    for (const BotRun* run : wins) {
        if (run->shots > budget.shots) continue;
        const int bubbles = run->score - shotScore * (measuredWith - run->shots);
        scores.push_back(bubbles + shotScore * (budget.shots - run->shots));
        // A person may win on the last shot, with no shot left to pay.
        lowestWin = scores.size() == 1 ? bubbles : std::min(lowestWin, bubbles);
    }
    if (scores.empty()) return budget;
    // Three stars take a game as good as the best third of the bot's, and one star any win at all.
    std::ranges::sort(scores, std::greater{});
    const int bestThird = scores[(scores.size() + 2) / 3 - 1];
    budget.allBubbles = MostBubbles(budget.shots, level.cells, [&](const std::array<int, 3>& stars) {
                            return stars[0] <= lowestWin && stars[2] <= bestThird;
                        }).value_or(0);
    return budget;
}

}  // namespace orbwright::levels
