// The report and seeds commands: the bot plays seeds that the budget did not see, and its games are held to the
// campaign's targets, drawn, and kept as the seed that wins each level.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <filesystem>

#include "engine/core/json.h"
#include "levels/charts.h"
#include "levels/commands.h"
#include "levels/files.h"
#include "levels/level_runs.h"
#include "levels/manifest.h"
#include "levels/seeds.h"

namespace orbwright::levels {

namespace {

// Twenty games a level: with ten, a level won half the time reads anywhere from 2 to 8 in 10.
constexpr int kReportSeeds = 20;

// The targets that a report holds the levels to.
std::vector<std::string> Misses(const std::vector<LevelResult>& results) {
    std::vector<std::string> misses;
    for (std::size_t index = 0; index < results.size(); ++index) {
        const LevelResult& result = results[index];
        const float wanted = result.level <= 20 ? 0.9F : result.hard ? 0.2F : 0.5F;
        if (result.winRate + 1e-4F < wanted)
            misses.push_back(fmt::format("level {} is won {:.0f}% of the time, short of {:.0f}%", result.level,
                                         result.winRate * 100, wanted * 100));
        // The bot aims better than a person, who needs a quarter more shots than it spends.
        if (!result.hard && result.budget * 4 < result.medianSpent * 5)
            misses.push_back(fmt::format("level {} gives {} shots, less than a quarter over the {} that its wins spent",
                                         result.level, result.budget, result.medianSpent));
        if (!result.hard) continue;
        for (const std::size_t neighbour : {index - 1, index + 1})
            if (neighbour < results.size() && results[neighbour].winRate <= result.winRate &&
                std::abs(results[neighbour].level - result.level) == 1)
                misses.push_back(
                    fmt::format("hard level {} is won as often as level {}", result.level, results[neighbour].level));
    }
    return misses;
}

// Three stars should be within reach on every level and the rule on none: the levels where no win or nearly every win
// took them, among those won often enough to tell. And the levels where a win scored below one star: the thresholds
// rise together, so where wins differ much in score, room for a slow game below the slowest that the budget saw
// makes three stars common.
void PrintStarOutliers(const std::vector<LevelResult>& results) {
    constexpr float kEnoughWins = 0.5F;
    std::vector<int> never;
    std::vector<int> mostly;
    std::vector<std::string> starless;
    for (const LevelResult& result : results) {
        if (result.starShare[0] > 0)
            starless.push_back(fmt::format("{} ({:.0f}%)", result.level, result.starShare[0] * result.winRate * 100));
        if (result.winRate < kEnoughWins) continue;
        if (result.starShare[3] == 0) never.push_back(result.level);
        if (result.starShare[3] >= 0.75F) mostly.push_back(result.level);
    }
    fmt::print("three stars on no win: {} levels {}\n", never.size(), fmt::join(never, " "));
    fmt::print("three stars on three wins in four or more: {} levels {}\n", mostly.size(), fmt::join(mostly, " "));
    fmt::print("a win without a star (share of games): {} levels {}\n", starless.size(), fmt::join(starless, " "));
}

// How often the bot wins by a level's place in its wave of ten, from the easy level after a hard one to the hard one,
// over the generated levels, and over those that are neither a boss nor a picture.
void PrintWaves(const std::vector<LevelResult>& results) {
    const auto print = [&results](std::string_view over, bool withBossesAndPictures) {
        std::array<float, 10> wins{};
        std::array<int, 10> levels{};
        for (const LevelResult& result : results) {
            if (result.level < kFirstGenerated || (result.bossOrPicture && !withBossesAndPictures)) continue;
            const auto step = static_cast<std::size_t>(StepInWave(result.level));
            wins.at(step) += result.winRate;
            ++levels.at(step);
        }
        fmt::print("won by place in the wave, from the easy level to the hard one, {}:", over);
        for (std::size_t step = 0; step < wins.size(); ++step)
            fmt::print(" {:.0f}%", levels[step] == 0 ? 0.0F : 100 * wins[step] / static_cast<float>(levels[step]));
        fmt::print("\n");
    };
    print("all levels", true);
    print("bosses and pictures apart", false);
}

// The first seed that each level was won on; a level that was not won keeps none.
void RecordWinningSeeds(const Options& options, const LevelRuns& runs) {
    WinningSeeds seeds = ReadSeeds(options.SeedsFile());
    for (const auto& [level, own] : runs) {
        const auto won = std::ranges::find_if(own, [](const BotRun& run) { return run.WonCleanly(); });
        if (won != own.end())
            seeds[{.number = level}] = won->seed;
        else if (seeds.erase({.number = level}) > 0)
            fmt::print("level {} lost its winning seed: `levels seeds --from {} --to {}` finds another\n", level, level,
                       level);
    }
    WriteSeeds(options.SeedsFile(), seeds);
}

}  // namespace

int RunReport(const Options& options) {
    const Manifest manifest = Manifest::Read(options.ManifestFile());
    int first = 101;
    for (const int used : manifest.budgetSeeds) first = std::max(first, used + 1);
    const std::vector<int> seeds = Seeds(first, std::max(options.seeds, kReportSeeds));
    const std::vector<int> levels = ExistingLevels(options);
    const LevelRuns runs = PlayLevels(options, levels, seeds, {});

    std::vector<LevelResult> results;
    std::vector<Board> boards;
    int wins = 0;
    int threeStarWins = 0;
    fmt::print("level  win rate  median spent  budget  stars a win  3-star wins\n");
    for (const auto& [level, own] : runs) {
        const RunSummary summary = Summarise(own);
        const std::string text = ReadFile(options.LevelFile(level));
        for (const std::string& error : summary.errors) fmt::print(stderr, "level {}: {}\n", level, error);
        const engine::Json json = engine::Json::Parse(text, options.LevelFile(level).string());
        LevelResult result{.level = level,
                           .hard = IsHard(text),
                           .bossOrPicture = TypeOf(json) != LevelType::Normal,
                           .budget = json["NumBubbles"].As<int>(),
                           .winRate = summary.WinRate()};
        result.medianSpent = MedianSpent(own, result.budget);
        int levelWins = 0;
        int stars = 0;
        for (const BotRun& run : own) {
            if (!run.Won()) continue;
            ++levelWins;
            stars += run.stars;
            result.starShare.at(std::clamp(run.stars, 0, 3)) += 1;
        }
        if (levelWins > 0) {
            for (float& share : result.starShare) share /= static_cast<float>(levelWins);
            result.stars = static_cast<float>(stars) / static_cast<float>(levelWins);
        }
        wins += levelWins;
        threeStarWins += static_cast<int>(std::lround(result.starShare[3] * static_cast<float>(levelWins)));
        fmt::print("{:5}{}  {:7.0f}%  {:12}  {:6}  {:11.1f}  {:10.0f}%\n", level, result.hard ? '!' : ' ',
                   result.winRate * 100, result.medianSpent, result.budget, result.stars, result.starShare[3] * 100);
        results.push_back(result);
        boards.push_back(ReadBoard(level, options.LevelFile(level)));
    }
    const std::vector<std::string> misses = Misses(results);
    for (const std::string& miss : misses) fmt::print("{}\n", miss);
    PrintStarOutliers(results);
    PrintWaves(results);
    fmt::print("{} levels over seeds {} to {}; {} short of their targets; three stars on {:.0f}% of {} wins\n",
               results.size(), seeds.front(), seeds.back(), misses.size(),
               wins == 0 ? 0.0 : 100.0 * threeStarWins / wins, wins);
    WriteFile(options.root / "docs/levels-chart.svg", ChartSvg(results));
    WriteFile(options.root / "docs/levels-sheet.svg", SheetSvg(boards));
    RecordWinningSeeds(options, runs);
    return 0;
}

int RunSeeds(const Options& options, bool events) {
    WinningSeeds seeds = ReadSeeds(options.SeedsFile());
    std::vector<LevelName> wanted;
    for (int level = options.from; level <= options.to; ++level)
        if (std::filesystem::exists(options.LevelFile(level))) wanted.push_back({.number = level});
    for (int level = 1; events && std::filesystem::exists(options.Levels() / fmt::format("Thanks{}.json", level));
         ++level)
        wanted.push_back({.holiday = true, .number = level});
    std::erase_if(wanted, [&](const LevelName& name) { return seeds.contains(name); });
    std::vector<BotRun> runs;
    for (const LevelName& name : wanted)
        for (const int seed : Seeds(1, std::max(options.seeds, 20)))
            runs.push_back({.level = name.number, .holiday = name.holiday, .seed = seed});
    PlayAll(options.playtest, runs, options.jobs);
    int missing = 0;
    for (const LevelName& name : wanted) {
        const auto won = std::ranges::find_if(runs, [&](const BotRun& run) {
            return run.level == name.number && run.holiday == name.holiday && run.WonCleanly();
        });
        if (won == runs.end()) {
            fmt::print(stderr, "level {}: the bot won it on none of the seeds\n", name.Text());
            ++missing;
            continue;
        }
        seeds[name] = won->seed;
        fmt::print("level {}: seed {}\n", name.Text(), won->seed);
    }
    WriteSeeds(options.SeedsFile(), seeds);
    return missing == 0 ? 0 : 1;
}

}  // namespace orbwright::levels
