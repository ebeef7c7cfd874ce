/*
 * Plays the campaign one day at a time until the wanted level is won, then prints what was earned
 * and spent. Play checks the level files, sets up the Campaign, gathers each day's Tally in a Run
 * and passes that Run to the report functions. A run to the last level also rewrites the docs. The
 * exit status is 1 both for balance problems and for an exception.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <iostream>

#include "economy/player.h"
#include "economy/report.h"
#include "levels/files.h"
#include "levels/progress_bar.h"

namespace orbwright::economy {
namespace {

namespace fs = std::filesystem;

// Besides bounding the check of the level files, this decides whether a run is complete enough to
// write the docs.
constexpr int kLastLevel = 350;

struct Options {
    fs::path root = ".";
    std::uint64_t seed = 1;
    int toLevel = kLastLevel;
    int mostDays = 120;
    // When empty, no screenshots are taken.
    fs::path shots;
    bool trace = false;
};

// Every campaign level must be shipped: a run over a gap would prove nothing about the campaign.
void CheckEveryLevelIsShipped(const Options& options) {
    const fs::path levels = options.root / "assets/levels";
    // Collects all the gaps, so that one run names every missing level. All 350 are checked even
    // when --to asks for fewer.
    std::string missing;
    for (int level = 1; level <= kLastLevel; ++level)
        if (!fs::exists(levels / fmt::format("{}.json", level))) missing += fmt::format(" {}", level);
    if (!missing.empty()) throw std::runtime_error(fmt::format("levels missing from {}:{}", levels.string(), missing));
}

int Play(const Options& options) {
    CheckEveryLevelIsShipped(options);
    Campaign campaign(options.seed);
    campaign.trace = options.trace;
    if (!options.shots.empty()) fs::create_directories(options.shots);
    campaign.screenshots = options.shots.string();
    Run run{.seed = options.seed};
    // Set before the first day, because milestones are reported while a day is being played.
    campaign.onMilestone = [](const Milestone& milestone) {
        fmt::print("day {:3}, level {:3}: {}\n", milestone.day, milestone.level, milestone.what);
    };
    levels::ProgressBar bar(static_cast<std::size_t>(options.toLevel));
    Tally today;
    // The level in a Tally is the one reached, not the last one won: --to 40 is fulfilled once it
    // says 41. The limit on days is tested only when another day is needed, so winning on the very
    // last day still counts.
    while (today.level <= options.toLevel) {
        if (campaign.Day() >= options.mostDays)
            throw std::runtime_error(
                fmt::format("level {} is not won after {} days", options.toLevel, options.mostDays));
        today = campaign.PlayDay();
        run.days.push_back(today);
        bar.Draw(static_cast<std::size_t>(today.level - 1), fmt::format("day {}, {} coins", today.day, today.coins));
    }
    // Plays one more day without levels, and throws if the hub fails or the game has counted
    // faults. That day is not in run.days, but the milestones and coin flows are copied afterwards
    // and include it.
    campaign.CheckHub();
    run.milestones = campaign.milestones;
    run.hardLevels = campaign.HardLevels();
    run.continueCost = campaign.ContinueCost();
    run.earnedBy = campaign.earnedBy;
    run.spentBy = campaign.spentBy;
    fmt::print("{}{}", DayTable(run), FlowTable(run));
    const std::vector<std::string> problems = BalanceProblems(run);
    for (const std::string& problem : problems) fmt::print("balance: {}\n", problem);
    // A shorter run would replace the figures for the whole campaign with partial ones. Balance
    // problems don't hold the docs back; they only show in the output and the exit status.
    if (options.toLevel >= kLastLevel) {
        levels::WriteFile(options.root / "docs/economy-coins.svg", CoinsSvg(run));
        const fs::path doc = options.root / "docs/economy.md";
        levels::WriteFile(doc, WithSummary(levels::ReadFile(doc), SummaryMarkdown(run)));
    }
    fmt::print("{} days; the hub works after the last level; {} faults\n", run.days.size(), campaign.FaultCount());
    return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace orbwright::economy

// The try covers the whole body, so whatever Play throws ends as a message and status 1.
int main(int argc, char** argv) try {
    using namespace orbwright::economy;
    Options options;
    CLI::App app("Plays the campaign day by day as a thrifty player and reports its coins. See docs/economy.md.");
    app.add_option("--root", options.root, "The project's folder, where docs/ is written (default: here)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Another run; the same seed plays the same campaign");
    app.add_option("--to", options.toLevel, "Stops once this level is won (default: 350, which writes the docs)");
    app.add_option("--days", options.mostDays, "Gives up after this many days");
    app.add_option("--screenshots", options.shots, "Saves the hub and the city along the way in this folder");
    app.add_flag("--trace", options.trace, "Prints what the player sees and taps");
    // Returns from main by itself on --help or a bad option, before anything is played.
    CLI11_PARSE(app, argc, argv);
    return Play(options);
} catch (const std::exception& error) {
    std::cerr << "\neconomy: " << error.what() << '\n';
    return 1;
}
