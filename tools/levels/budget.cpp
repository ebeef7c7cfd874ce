#include "levels/budget.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "level/level_info.h"

namespace orbwright::levels {

namespace {

// A board that the bot clears in a handful of shots still leaves a person room to miss.
constexpr int kFewestShots = 12;
constexpr int kFewestShotsWhenHard = 8;
// Where the campaign's second half begins to ask more.
constexpr int kLaterLevels = 200;

// The bot aims better than a person: an ordinary level leaves a quarter more shots than its median, and at least what
// nine in ten of its wins took, so that a level with a long tail of slow games is still won most of the time. A hard
// one gives what half of its wins took: the bot wins it about half the time, a person less often. Later levels forgive
// less: the long tail is covered to seven wins in ten by the end, and a hard level gives what two wins in five took.
int ShotsFor(std::vector<int> spent, bool hard, int number) {
    std::ranges::sort(spent);
    const auto share = [&spent](int tenths) { return spent[(spent.size() - 1) * tenths / 10]; };
    if (hard) return std::max(share(number <= kLaterLevels ? 5 : 4), kFewestShotsWhenHard);
    const int median = spent[spent.size() / 2];
    const int tail = number <= kLaterLevels / 2 ? 9 : number <= kLaterLevels ? 8 : 7;
    return std::max({(median * 5 + 3) / 4, share(tail), kFewestShots});
}

std::vector<const BotRun*> Wins(std::span<const BotRun> runs) {
    std::vector<const BotRun*> wins;
    for (const BotRun& run : runs)
        if (run.finished && run.won) wins.push_back(&run);
    return wins;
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

std::array<int, 3> FixedStarScores() {
    LevelInfo info;
    info.Type = LevelType::Boss;
    info.Tiles.resize(1);
    info.ComputeStarScores();
    return {info.Star1Score, info.Star2Score, info.Star3Score};
}

int ExtraShotsForFixedStars(std::span<const BotRun> runs, int shots, int shotScore) {
    const std::vector<const BotRun*> wins = Wins(runs);
    if (wins.empty() || shotScore <= 0) return 0;
    std::vector<int> scores;
    for (const BotRun* run : wins) scores.push_back(run->score);
    std::ranges::sort(scores, std::greater{});
    const int bestThird = scores[std::max<std::size_t>(scores.size() / 3, 1) - 1];
    const std::array<int, 3> stars = FixedStarScores();
    // The shots that lift a score to a threshold.
    const auto shotsUpTo = [shotScore](int threshold, int score) {
        return std::max(0, (threshold - score + shotScore - 1) / shotScore);
    };
    return std::min(std::max(shotsUpTo(stars[2], bestThird), shotsUpTo(stars[0], scores.back())), shots / 2);
}

std::optional<int> ShotsFrom(std::span<const BotRun> runs, int measuredWith, bool hard, int number) {
    std::vector<int> spent;
    for (const BotRun* run : Wins(runs)) spent.push_back(measuredWith - run->left);
    if (spent.empty()) return std::nullopt;
    return ShotsFor(std::move(spent), hard, number);
}

std::optional<int> AllBubblesFrom(std::span<const BotRun> runs, int shots, int shotScore, const BudgetedLevel& level) {
    const std::vector<const BotRun*> wins = Wins(runs);
    if (!level.starsFromShots || wins.empty()) return std::nullopt;
    std::vector<int> scores;
    int lowestWin = std::numeric_limits<int>::max();
    for (const BotRun* run : wins) {
        scores.push_back(run->score);
        // A person may win on the last shot, with none left to pay.
        lowestWin = std::min(lowestWin, run->score - shotScore * run->left);
    }
    // Three stars take a game as good as the best third of the bot's, and one star any win at all.
    std::ranges::sort(scores, std::greater{});
    const int bestThird = scores[std::max<std::size_t>(scores.size() / 3, 1) - 1];
    int bubbles = 0;
    while (bubbles < level.mostBubbles) {
        const std::array<int, 3> stars = StarScores(shots, bubbles + 1);
        if (stars[0] > lowestWin || stars[2] > bestThird) break;
        ++bubbles;
    }
    return bubbles;
}

}  // namespace orbwright::levels
