#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "levels/bot_runs.h"
#include "levels/charts.h"
#include "levels/compose.h"
#include "levels/generate.h"
#include "levels/manifest.h"

namespace orbwright::levels {
namespace {

namespace fs = std::filesystem;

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

std::string WithShots(const std::string& text, int shots) {
    return std::regex_replace(text, kShots, fmt::format(R"("NumBubbles": {})", shots),
                              std::regex_constants::format_first_only);
}

bool IsHard(const std::string& text) { return text.find(R"("LevelType": "Difficulties")") != std::string::npos; }

// Plays every level of the range on every seed, with the files of `overlay` laid over the shipped ones.
std::map<int, RunSummary> PlayLevels(const Options& options, const std::vector<int>& levels,
                                     const std::vector<int>& seeds, const fs::path& overlay) {
    std::vector<BotRun> runs;
    for (const int level : levels)
        for (const int seed : seeds) runs.push_back({.level = level, .seed = seed, .assets = overlay});
    PlayAll(options.playtest, runs, options.jobs);
    std::map<int, RunSummary> summaries;
    for (const int level : levels) {
        std::vector<BotRun> own;
        std::ranges::copy_if(runs, std::back_inserter(own), [level](const BotRun& run) { return run.level == level; });
        summaries[level] = Summarise(own);
    }
    return summaries;
}

// The bot aims better than a person: an ordinary level leaves a quarter more shots than its median, and one badged hard
// a tenth fewer. A board that the bot clears in a handful of shots still leaves a person room to miss.
int BudgetFrom(int medianShots, bool hard) {
    constexpr int kFewestShots = 12;
    constexpr int kFewestShotsWhenHard = 10;
    return hard ? std::max(medianShots * 9 / 10, kFewestShotsWhenHard)
                : std::max((medianShots * 5 + 3) / 4, kFewestShots);
}

constexpr int kShotsToMeasure = 150;

int Budget(const Options& options) {
    Manifest manifest = Manifest::Read(options.ManifestFile());
    if (options.seeds > 0 || manifest.budgetSeeds.empty()) manifest.budgetSeeds = Seeds(1, std::max(options.seeds, 5));
    std::vector<int> levels;
    for (const int level : ExistingLevels(options))
        if (!manifest.IsHandMade(level, ReadFile(options.LevelFile(level)))) levels.push_back(level);
    // The bot plays with shots to spare, so that the median is what it needs rather than what it was given.
    const fs::path overlay = fs::temp_directory_path() / fmt::format("orbwright-budget-{}", getpid());
    for (const int level : levels)
        WriteFile(overlay / fmt::format("levels/{}.json", level),
                  WithShots(ReadFile(options.LevelFile(level)), kShotsToMeasure));
    const std::map<int, RunSummary> summaries = PlayLevels(options, levels, manifest.budgetSeeds, overlay);
    fs::remove_all(overlay);
    int failures = 0;
    for (const auto& [level, summary] : summaries) {
        for (const std::string& error : summary.errors) fmt::print(stderr, "level {}: {}\n", level, error);
        const std::string text = ReadFile(options.LevelFile(level));
        if (summary.wins == 0) {
            fmt::print(stderr, "level {}: the bot never won it, even with {} shots\n", level, kShotsToMeasure);
            ++failures;
            continue;
        }
        const int budget = BudgetFrom(summary.medianShots, IsHard(text));
        const std::string updated = WithShots(text, budget);
        WriteFile(options.LevelFile(level), updated);
        manifest.Record(level, updated);
        fmt::print("level {:3}: median {:3} shots, budget {:3}\n", level, summary.medianShots, budget);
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
        if (!result.hard) continue;
        for (const std::size_t neighbour : {index - 1, index + 1})
            if (neighbour < results.size() && results[neighbour].winRate <= result.winRate &&
                std::abs(results[neighbour].level - result.level) == 1)
                misses.push_back(
                    fmt::format("hard level {} is won as often as level {}", result.level, results[neighbour].level));
    }
    return misses;
}

int Report(const Options& options) {
    const Manifest manifest = Manifest::Read(options.ManifestFile());
    int first = 101;
    for (const int used : manifest.budgetSeeds) first = std::max(first, used + 1);
    const std::vector<int> seeds = Seeds(first, std::max(options.seeds, 10));
    const std::vector<int> levels = ExistingLevels(options);
    const std::map<int, RunSummary> summaries = PlayLevels(options, levels, seeds, {});

    std::vector<LevelResult> results;
    std::vector<Board> boards;
    fmt::print("level  win rate  median shots  budget  stars\n");
    for (const auto& [level, summary] : summaries) {
        const std::string text = ReadFile(options.LevelFile(level));
        for (const std::string& error : summary.errors) fmt::print(stderr, "level {}: {}\n", level, error);
        const engine::Json json = engine::Json::Parse(text, options.LevelFile(level).string());
        const LevelResult result{.level = level,
                                 .hard = IsHard(text),
                                 .budget = json["NumBubbles"].As<int>(),
                                 .winRate = summary.WinRate(),
                                 .medianShots = summary.medianShots,
                                 .stars = summary.stars};
        fmt::print("{:5}{}  {:7.0f}%  {:12}  {:6}  {:5.1f}\n", level, result.hard ? '!' : ' ', result.winRate * 100,
                   result.medianShots, result.budget, result.stars);
        results.push_back(result);
        boards.push_back(ReadBoard(level, options.LevelFile(level)));
    }
    const std::vector<std::string> misses = Misses(results);
    for (const std::string& miss : misses) fmt::print("{}\n", miss);
    fmt::print("{} levels over seeds {} to {}; {} short of their targets\n", results.size(), seeds.front(),
               seeds.back(), misses.size());
    WriteFile(options.root / "docs/levels-chart.svg", ChartSvg(results));
    WriteFile(options.root / "docs/levels-sheet.svg", SheetSvg(boards));
    return 0;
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
    CLI::Option* from = app.add_option("--from", options.from, "The first level (default: 41, and 1 for a report)");
    app.add_option("--to", options.to, "The last level");
    // The range may follow the command too, as in `levels budget --from 61`.
    app.fallthrough();
    CLI::App* generate = app.add_subcommand("generate", "Writes the levels that the tool owns");
    generate->add_option("--seed", options.seed, "Composes a different campaign, and records the seed");
    for (CLI::App* runner : {app.add_subcommand("budget", "Sets shot budgets from the bot's runs"),
                             app.add_subcommand("report", "Plays other seeds and draws the chart and contact sheet")}) {
        runner->add_option("--seeds", options.seeds, "How many seeds each level is played on");
        runner->add_option("--jobs", options.jobs, "How many games run at once (default: every core)");
        runner->add_option("--playtest", options.playtest, "The playtest driver (default: build/playtest)");
    }
    CLI11_PARSE(app, argc, argv);
    if (options.from > options.to) throw std::invalid_argument("--from comes after --to");
    options.playtest = std::filesystem::absolute(options.playtest);
    if (generate->parsed()) return Generate(options);
    if (app.got_subcommand("budget")) return Budget(options);
    if (from->count() == 0) options.from = 1;
    return Report(options);
} catch (const std::exception& error) {
    std::cerr << "levels: " << error.what() << '\n';
    return 1;
}
