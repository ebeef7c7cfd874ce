// The level tool's commands, each run from the command line by main.cpp.
#pragma once

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <thread>

#include "levels/schedule.h"

namespace orbwright::levels {

struct Options {
    std::filesystem::path root = ".";
    std::filesystem::path playtest = "build/playtest";
    int from = kFirstGenerated;
    int to = kLastLevel;
    int seed = 0;
    int seeds = 0;
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

    std::filesystem::path Levels() const { return root / "assets/levels"; }
    std::filesystem::path LevelFile(int level) const { return Levels() / fmt::format("{}.json", level); }
    std::filesystem::path ManifestFile() const { return root / "tools/levels/generated.json"; }
    std::filesystem::path SeedsFile() const { return root / "tests/game/winning_seeds.txt"; }
};

// Sets the shot budgets and star thresholds of the levels that the tool owns from the bot's runs.
int RunBudget(const Options& options);
// Plays seeds that the budget did not see, prints the table, draws the chart and contact sheet and records a winning
// seed per level.
int RunReport(const Options& options);
// Finds a winning seed for each level of the range that has none, and for the holiday event's with `events`.
int RunSeeds(const Options& options, bool events);

}  // namespace orbwright::levels
