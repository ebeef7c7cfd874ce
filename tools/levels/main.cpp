#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "level/level_info.h"
#include "levels/bot_runs.h"
#include "levels/budget.h"
#include "levels/charts.h"
#include "levels/compose.h"
#include "levels/generate.h"
#include "levels/manifest.h"
#include "levels/seeds.h"

namespace orbwright::levels {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeedsFile = "tests/game/winning_seeds.txt";
// Forty games a level: the slowest win of twenty says too little of how slow a win can be.
constexpr int kBudgetSeeds = 40;
// Twenty games a level: with ten, a level won half the time reads anywhere from 2 to 8 in 10.
constexpr int kReportSeeds = 20;

struct Options {
    fs::path root = ".";
    fs::path playtest = "build/playtest";
    int from = kFirstGenerated;
    int to = kLastLevel;
    int seed = 0;
    int seeds = 0;
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

    fs::path Levels() const { return root / "assets/levels"; }
    fs::path LevelFile(int level) const { return Levels() / fmt::format("{}.json", level); }
    fs::path ManifestFile() const { return root / "tools/levels/generated.json"; }
    fs::path SeedsFile() const { return root / kSeedsFile; }
};

int Generate(const Options& options) {
    const Generated generated = GenerateLevels(options.root, options.from, options.to, options.seed);
    for (const int level : generated.leftAlone)
        fmt::print("{}: drawn or edited by hand, left alone\n", options.LevelFile(level).string());
    fmt::print("wrote {} levels\n", generated.written.size());
    return 0;
}

std::vector<int> ExistingLevels(const Options& options) {
    std::vector<int> found;
    for (int level = options.from; level <= options.to; ++level)
        if (fs::exists(options.LevelFile(level))) found.push_back(level);
    return found;
}

std::vector<int> Seeds(int first, int count) {
    std::vector<int> seeds;
    for (int seed = first; seed < first + count; ++seed) seeds.push_back(seed);
    return seeds;
}

const std::regex kShots(R"("NumBubbles": \d+)");
const std::regex kAllBubbles(R"(,\s*"AllBubbles": \d+)");

std::string WithBudget(const std::string& text, int shots, std::optional<int> allBubbles = std::nullopt) {
    const std::string counted = allBubbles ? fmt::format(",\n  \"AllBubbles\": {}", *allBubbles) : std::string();
    return std::regex_replace(std::regex_replace(text, kAllBubbles, ""), kShots,
                              fmt::format(R"("NumBubbles": {}{})", shots, counted),
                              std::regex_constants::format_first_only);
}

bool IsHard(const std::string& text) { return text.find(R"("LevelType": "Difficulties")") != std::string::npos; }

using LevelRuns = std::map<int, std::vector<BotRun>>;

// Plays every level on every seed, with the files of `overlay` laid over the shipped ones.
LevelRuns PlayLevels(const Options& options, const std::vector<int>& levels, const std::vector<int>& seeds,
                     const fs::path& overlay) {
    std::vector<BotRun> runs;
    for (const int level : levels)
        for (const int seed : seeds) runs.push_back({.level = level, .seed = seed, .assets = overlay});
    PlayAll(options.playtest, runs, options.jobs);
    LevelRuns byLevel;
    for (const BotRun& run : runs) byLevel[run.level].push_back(run);
    return byLevel;
}

constexpr int kShotsToMeasure = 150;

// The median of the shots that the won runs spent of the `shots` they had, or 0 when none was won.
int MedianSpent(std::span<const BotRun> runs, int shots) {
    std::vector<int> spent;
    for (const BotRun& run : runs)
        if (run.finished && run.won) spent.push_back(shots - run.left);
    if (spent.empty()) return 0;
    std::ranges::sort(spent);
    return spent[spent.size() / 2];
}

// What a shot that a win leaves scores.
int ShotScore(const Options& options) {
    const fs::path file = options.root / "assets/config/GameConfiguration.json";
    return engine::Json::Parse(ReadFile(file), file.string())["DefaultBubbleScore"].As<int>();
}

BudgetedLevel BudgetedFrom(int level, const Options& options, const std::string& text) {
    const engine::Json json = engine::Json::Parse(text, options.LevelFile(level).string());
    const Board board = ReadBoard(level, options.LevelFile(level));
    std::size_t columns = 0;
    for (const std::string& row : board.rows) columns = std::max(columns, row.size());
    // A boss or a picture, and a board wider than usual, have stars at fixed scores.
    const auto type = json.Find("Type");
    return {.hard = IsHard(text),
            .starsFromShots = (!type || type->As<std::string>() == "Normal") && !board.rows.empty() &&
                              board.rows.front().size() <= static_cast<std::size_t>(kLongRow),
            .mostBubbles = static_cast<int>(board.rows.size() * columns) * kMostStarBubblesPerCell};
}

// The shots that a run spends are not all needed at once: a board whose covers give shots back may be lost before it
// gives them, and a game that the bot loses with shots to spare spends none that count. An ordinary level whose own
// games, with the budget's shots, are won less often than kShortBudget gets an eighth more shots, and at least two; a
// hard one won less often than kShortHardBudget, so that games the budget did not see still win it one time in five,
// gets one more. Either is played again, a few times at most.
void RaiseShortBudgets(const Options& options, const std::vector<int>& seeds, const fs::path& overlay,
                       std::map<int, int>& budgets, LevelRuns& played) {
    constexpr float kShortBudget = 0.85F;
    constexpr float kShortHardBudget = 0.5F;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> tooShort;
        for (const auto& [level, runs] : played) {
            const std::string text = ReadFile(options.LevelFile(level));
            const bool hard = IsHard(text);
            if (Summarise(runs).WinRate() >= (hard ? kShortHardBudget : kShortBudget)) continue;
            int& shots = budgets.at(level);
            shots += hard ? 1 : std::max(2, shots / 8);
            WriteFile(overlay / fmt::format("levels/{}.json", level), WithBudget(text, shots));
            tooShort.push_back(level);
        }
        if (tooShort.empty()) return;
        for (auto& [level, runs] : PlayLevels(options, tooShort, seeds, overlay)) played[level] = std::move(runs);
    }
}

int RunBudget(const Options& options) {
    Manifest manifest = Manifest::Read(options.ManifestFile());
    if (options.seeds > 0 || manifest.budgetSeeds.empty())
        manifest.budgetSeeds = Seeds(1, std::max(options.seeds, kBudgetSeeds));
    std::vector<int> levels;
    for (const int level : ExistingLevels(options))
        if (!manifest.IsHandMade(level, ReadFile(options.LevelFile(level)))) levels.push_back(level);
    // The bot plays with shots to spare, so that each run takes what it needs rather than what it was given.
    const fs::path overlay = fs::temp_directory_path() / fmt::format("orbwright-budget-{}", getpid());
    for (const int level : levels)
        WriteFile(overlay / fmt::format("levels/{}.json", level),
                  WithBudget(ReadFile(options.LevelFile(level)), kShotsToMeasure));
    const LevelRuns measured = PlayLevels(options, levels, manifest.budgetSeeds, overlay);
    int failures = 0;
    std::map<int, int> budgets;
    for (const auto& [level, runs] : measured) {
        for (const std::string& error : Summarise(runs).errors) fmt::print(stderr, "level {}: {}\n", level, error);
        const std::string text = ReadFile(options.LevelFile(level));
        const std::optional<int> shots = ShotsFrom(runs, kShotsToMeasure, IsHard(text), level);
        if (!shots) {
            fmt::print(stderr, "level {}: the bot never won it, even with {} shots\n", level, kShotsToMeasure);
            ++failures;
            continue;
        }
        budgets[level] = *shots;
        WriteFile(overlay / fmt::format("levels/{}.json", level), WithBudget(text, *shots));
    }
    // The same games again with the budget's shots, for the scores that the stars are set by.
    std::vector<int> withBudgets;
    for (const auto& [level, shots] : budgets) withBudgets.push_back(level);
    LevelRuns played = PlayLevels(options, withBudgets, manifest.budgetSeeds, overlay);
    RaiseShortBudgets(options, manifest.budgetSeeds, overlay, budgets, played);
    fs::remove_all(overlay);
    const int shotScore = ShotScore(options);
    for (const auto& [level, runs] : played) {
        const std::string text = ReadFile(options.LevelFile(level));
        const BudgetedLevel budgeted = BudgetedFrom(level, options, text);
        // Shots added or taken away play the same games: each win leaves more of them, or fewer.
        const int change = budgeted.starsFromShots ? 0 : ShotsForFixedStars(runs, budgets.at(level), shotScore);
        const int shots = budgets.at(level) + change;
        const std::optional<int> allBubbles = AllBubblesFrom(runs, shots, shotScore, budgeted);
        const std::string updated = WithBudget(text, shots, allBubbles);
        WriteFile(options.LevelFile(level), updated);
        manifest.Record(level, updated);
        fmt::print("level {:3}: median {:3} shots spent, budget {:3}, won {:.0f}%", level,
                   MedianSpent(measured.at(level), kShotsToMeasure), shots, Summarise(runs).WinRate() * 100);
        if (allBubbles) fmt::print(", stars count {} bubbles", *allBubbles);
        if (change > 0) fmt::print(", {} of them for its fixed stars", change);
        if (change < 0) fmt::print(", {} fewer for its fixed stars", -change);
        fmt::print("\n");
    }
    manifest.Write(options.ManifestFile());
    return failures == 0 ? 0 : 1;
}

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
        const auto won = std::ranges::find_if(own, [](const BotRun& run) { return run.won && run.error.empty(); });
        if (won != own.end())
            seeds[{.number = level}] = won->seed;
        else if (seeds.erase({.number = level}) > 0)
            fmt::print("level {} lost its winning seed: `levels seeds --from {} --to {}` finds another\n", level, level,
                       level);
    }
    WriteSeeds(options.SeedsFile(), seeds);
}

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
        const auto type = json.Find("Type");
        LevelResult result{.level = level,
                           .hard = IsHard(text),
                           .bossOrPicture = type && type->As<std::string>() != "Normal",
                           .budget = json["NumBubbles"].As<int>(),
                           .winRate = summary.WinRate()};
        result.medianSpent = MedianSpent(own, result.budget);
        int levelWins = 0;
        int stars = 0;
        for (const BotRun& run : own) {
            if (!run.finished || !run.won) continue;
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

// Finds a winning seed for each level of the range, and each of the holiday event's with `--events`, that has none.
int RunSeeds(const Options& options, bool events) {
    WinningSeeds seeds = ReadSeeds(options.SeedsFile());
    std::vector<LevelName> wanted;
    for (int level = options.from; level <= options.to; ++level)
        if (fs::exists(options.LevelFile(level))) wanted.push_back({.number = level});
    for (int level = 1; events && fs::exists(options.Levels() / fmt::format("Thanks{}.json", level)); ++level)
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
            return run.level == name.number && run.holiday == name.holiday && run.won && run.error.empty();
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

}  // namespace
}  // namespace orbwright::levels

int main(int argc, char** argv) try {
    using namespace orbwright::levels;
    Options options;
    CLI::App app(
        "Composes the campaign's levels, sets their shot budgets and reports how the bot fares. See "
        "docs/levels-tool.md.");
    app.require_subcommand(1);
    app.add_option("--root", options.root, "The project's folder (default: here)")->check(CLI::ExistingDirectory);
    CLI::Option* from =
        app.add_option("--from", options.from, "The first level (default: 41; 1 for a report and 0 for seeds)");
    app.add_option("--to", options.to, "The last level");
    // The range may follow the command too, as in `levels budget --from 61`.
    app.fallthrough();
    CLI::App* generate = app.add_subcommand("generate", "Writes the levels that the tool owns");
    generate->add_option("--seed", options.seed, "Composes a different campaign, and records the seed");
    CLI::App* budget = app.add_subcommand("budget", "Sets shot budgets and star thresholds from the bot's runs");
    CLI::App* report = app.add_subcommand("report",
                                          "Plays other seeds, draws the chart and contact sheet and records "
                                          "a winning seed per level");
    CLI::App* seeds = app.add_subcommand("seeds", "Finds a winning seed for each level that has none");
    bool events = false;
    seeds->add_flag("--events", events, "The holiday event's levels too");
    for (CLI::App* runner : {budget, report, seeds}) {
        runner->add_option("--seeds", options.seeds, "How many seeds each level is played on (at most, for seeds)");
        runner->add_option("--jobs", options.jobs, "How many games run at once (default: every core)");
        runner->add_option("--playtest", options.playtest, "The playtest driver (default: build/playtest)");
    }
    CLI11_PARSE(app, argc, argv);
    if (options.from > options.to) throw std::invalid_argument("--from comes after --to");
    options.playtest = std::filesystem::absolute(options.playtest);
    if (generate->parsed()) return Generate(options);
    if (budget->parsed()) return RunBudget(options);
    if (seeds->parsed()) {
        if (from->count() == 0) options.from = 0;
        return RunSeeds(options, events);
    }
    if (from->count() == 0) options.from = 1;
    return RunReport(options);
} catch (const std::exception& error) {
    std::cerr << "levels: " << error.what() << '\n';
    return 1;
}
