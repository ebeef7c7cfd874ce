/*
 * Picks levels and seeds, has the bot play every pairing and groups the runs by level, so that a
 * median of shots spent can be taken. Level files are edited as text with regular expressions
 * instead of being parsed and written again, which keeps the rest of their layout.
 */
#include "levels/level_runs.h"

#include <fmt/format.h>
#include <algorithm>
#include <regex>

namespace orbwright::levels {

namespace {

const std::regex kShots(R"("NumBubbles": \d+)");
const std::regex kAllBubbles(R"(,\s*"AllBubbles": \d+)");

}  // namespace

std::vector<int> ExistingLevels(const Options& options) {
    std::vector<int> found;
    for (int level = options.from; level <= options.to; ++level)
        if (std::filesystem::exists(options.LevelFile(level))) found.push_back(level);
    return found;
}

std::vector<int> Seeds(int first, int count) {
    std::vector<int> seeds;
    for (int seed = first; seed < first + count; ++seed) seeds.push_back(seed);
    return seeds;
}

// An old AllBubbles entry goes first, even when no new one is given. The first NumBubbles then
// takes the new number: with 30 and 55, "NumBubbles": 25 becomes "NumBubbles": 30, followed by
// "AllBubbles": 55 on its own line.
std::string WithBudget(const std::string& text, int shots, std::optional<int> allBubbles) {
    const std::string counted = allBubbles ? fmt::format(",\n  \"AllBubbles\": {}", *allBubbles) : std::string();
    return std::regex_replace(std::regex_replace(text, kAllBubbles, ""), kShots,
                              fmt::format(R"("NumBubbles": {}{})", shots, counted),
                              std::regex_constants::format_first_only);
}

bool IsHard(const std::string& text) { return text.find(R"("LevelType": "Difficulties")") != std::string::npos; }

LevelType TypeOf(const engine::Json& level) {
    const auto type = level.Find("Type");
    return type ? type->As<LevelType>() : LevelType::Normal;
}

LevelRuns PlayLevels(const Options& options, const std::vector<int>& levels, const std::vector<int>& seeds,
                     const std::filesystem::path& overlay) {
    std::vector<BotRun> runs;
    for (const int level : levels)
        for (const int seed : seeds) runs.push_back({.level = level, .seed = seed, .assets = overlay});
    // PlayAll fills in the runs in place, so the grouping has to wait for it.
    PlayAll(options.playtest, runs, options.jobs);
    LevelRuns byLevel;
    for (const BotRun& run : runs) byLevel[run.level].push_back(run);
    return byLevel;
}

int MedianSpent(std::span<const BotRun> runs, int shots) {
    std::vector<int> spent;
    for (const BotRun& run : runs)
        if (run.Won()) spent.push_back(shots - run.left);
    if (spent.empty()) return 0;
    std::ranges::sort(spent);
    // An even count takes the upper of the two middle values: 10, 12, 15 and 20 give 15.
    return spent[spent.size() / 2];
}

}  // namespace orbwright::levels
