#include "levels/budget.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "level/level_info.h"
#include "levels/schedule.h"

namespace orbwright::levels {

namespace {

// A board that the bot clears in a handful of shots still leaves a person room to miss: twelve shots on the level after
// a hard one, eight on the hard one and the one before it.
constexpr int kFewestShots = 12;
constexpr int kFewestShotsWhenHard = 8;
// The shots that fixed stars may add stop at half as many again, or at this many on a level of few shots, whose wins
// leave too few to reach the fixed thresholds.
constexpr int kMostExtraShotsOnAShortLevel = 8;
// Where the campaign's second half begins to ask more.
constexpr int kLaterLevels = 200;

// How much room an ordinary level leaves by its place in its wave, from the easy level after a hard one (0) to the
// one before the next hard one (8): the percent of what three wins in five took, and the share of all the wins whose
// shots it covers. A bot's win rate hardly moves between half as many shots again and a third more, and falls fast
// below that, so the room falls fast after the easy level and then slowly.
struct Room {
    int overMedian;
    int tail;
};
constexpr std::array<Room, kHardInWave + 1> kRoomInWave{{
    {150, 100},
    {134, 96},
    {133, 92},
    {131, 89},
    {130, 85},
    {128, 81},
    {127, 78},
    {126, 74},
    {125, 70},
}};

// The bot aims better than a person: an ordinary level leaves at least a quarter more shots than what three wins in
// five took and one, so that it leaves a quarter more than the median of games that the budget did not see, and at
// least what most of its wins took, so that a level with a long tail of slow games is still won most of the time;
// how much more follows its place in the wave (kRoomInWave), and so do the fewest shots that it gives. A hard one
// gives what a little over half of its wins took: the bot wins it about half the time, a person less often. Later
// levels forgive less: levels 101 to 200 cover 8% less of the tail and those after 16% less, and after level 200 a
// hard level gives what under half its wins took.
int ShotsFor(std::vector<int> spent, bool hard, int number) {
    std::ranges::sort(spent);
    const auto share = [&spent](int percent) { return spent[(spent.size() - 1) * percent / 100]; };
    if (hard) return std::max(share(number <= kLaterLevels ? 55 : 45), kFewestShotsWhenHard);
    const int step = std::min(StepInWave(number), kHardInWave);
    const Room room = kRoomInWave.at(static_cast<std::size_t>(step));
    // On games that the budget did not see, the median may come out a shot or two higher.
    const int typical = share(60) + 1;
    const int overMedian = (typical * room.overMedian + 99) / 100;
    const int tail = room.tail - 8 * std::min((number - 1) / 100, 2);
    const int ease = kHardInWave - step;
    const int fewest = kFewestShotsWhenHard + (kFewestShots - kFewestShotsWhenHard) * ease / kHardInWave;
    return std::max({overMedian, share(tail), fewest});
}

std::vector<const BotRun*> Wins(std::span<const BotRun> runs) {
    std::vector<const BotRun*> wins;
    for (const BotRun& run : runs)
        if (run.Won()) wins.push_back(&run);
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

int ShotsForFixedStars(std::span<const BotRun> runs, int shots, int shotScore) {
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
    const int extra = std::max(shotsUpTo(stars[2], bestThird), shotsUpTo(stars[0], scores.back()));
    if (extra > 0) return std::min(extra, std::max(shots / 2, kMostExtraShotsOnAShortLevel));
    // With `fewer` shots, a run that won with at least that many left wins the same game and scores that many less.
    const auto finished = std::ranges::count_if(runs, &BotRun::finished);
    const auto mayTakeAway = [&](int fewer) {
        std::vector<int> kept;
        for (const BotRun* run : wins)
            if (run->left >= fewer) kept.push_back(run->score - fewer * shotScore);
        if (kept.empty()) return false;
        const auto threeStars = std::ranges::count_if(kept, [&](int score) { return score >= stars[2]; });
        return kept.size() * 5 >= static_cast<std::size_t>(finished) * 4 && threeStars * 3 >= std::ssize(kept) &&
               std::ranges::min(kept) >= stars[0];
    };
    int fewer = 0;
    while (shots - fewer > kFewestShotsWhenHard && mayTakeAway(fewer + 1)) ++fewer;
    return -fewer;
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
    // Three stars take a game as good as the best third of the bot's, and one star any win at all, even one a tenth
    // worse than the worst that the bot played.
    std::ranges::sort(scores, std::greater{});
    const int bestThird = scores[std::max<std::size_t>(scores.size() / 3, 1) - 1];
    const int oneStar = lowestWin - lowestWin / 10;
    int bubbles = 0;
    while (bubbles < level.mostBubbles) {
        const std::array<int, 3> stars = StarScores(shots, bubbles + 1);
        if (stars[0] > oneStar || stars[2] > bestThird) break;
        ++bubbles;
    }
    return bubbles;
}

}  // namespace orbwright::levels
