/*
 * Parses the command line and runs one of four subcommands on a range of levels. Options are bound
 * to one Options object, which is adjusted after parsing and before the command receives it: the
 * range is checked, the driver's path is made absolute, and two commands move the default start.
 * The command's result becomes the exit code, while a standard exception ends as a message on
 * stderr and code 1.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <iostream>

#include "levels/commands.h"
#include "levels/generate.h"

namespace orbwright::levels {
namespace {

// Writes the levels of the range that the tool owns.
int Generate(const Options& options) {
    const Generated generated = GenerateLevels(options.root, options.from, options.to, options.seed);
    for (const int level : generated.leftAlone)
        fmt::print("{}: drawn or edited by hand, left alone\n", options.LevelFile(level).string());
    fmt::print("wrote {} levels\n", generated.written.size());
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
    // Exactly one subcommand must be given, which lets the dispatch below end in the report
    // without testing for it.
    app.require_subcommand(1);
    app.add_option("--root", options.root, "The project's folder (default: here)")->check(CLI::ExistingDirectory);
    // The option is kept because its count tells whether --from was typed, which the value alone
    // cannot show.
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
    // Generating plays no games, so it gets none of these.
    for (CLI::App* runner : {budget, report, seeds}) {
        runner->add_option("--seeds", options.seeds, "How many seeds each level is played on (at most, for seeds)");
        runner->add_option("--jobs", options.jobs, "How many games run at once (default: every core)");
        runner->add_option("--playtest", options.playtest, "The playtest driver (default: build/playtest)");
    }
    // On a parse error, and for --help too, this macro returns from main with the parser's exit
    // code.
    CLI11_PARSE(app, argc, argv);
    if (options.from > options.to) throw std::invalid_argument("--from comes after --to");
    // Resolved against the current folder, so the path keeps its meaning if a game is started from
    // another one.
    options.playtest = std::filesystem::absolute(options.playtest);
    if (generate->parsed()) return Generate(options);
    if (budget->parsed()) return RunBudget(options);
    if (seeds->parsed()) {
        // Only an absent --from moves to 0; a typed 41 stays 41, though it equals the default.
        if (from->count() == 0) options.from = 0;
        return RunSeeds(options, events);
    }
    if (from->count() == 0) options.from = 1;
    return RunReport(options);
} catch (const std::exception& error) {
    std::cerr << "levels: " << error.what() << '\n';
    return 1;
}
