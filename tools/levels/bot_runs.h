// Lets the bot play levels in the real game: one playtest process a run, as many at once as there are cores.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace orbwright::levels {

struct BotRun {
    int level = 0;
    // One of the holiday event's levels rather than the campaign's.
    bool holiday = false;
    int seed = 1;
    // A folder laid over the shipped assets, or empty.
    std::filesystem::path assets;

    bool finished = false;
    bool won = false;
    // Fired, and left as the level was won (covers take shots and give them).
    int shots = 0;
    int left = 0;
    int stars = 0;
    // With the bonus of the shots that a win leaves.
    int score = 0;
    std::string error;

    bool Won() const { return finished && won; }
    // A win with no fault on the way, which a recorded seed must be.
    bool WonCleanly() const { return Won() && error.empty(); }
};

// Plays each run, `processes` at a time, with a progress bar on the terminal.
void PlayAll(const std::filesystem::path& playtest, std::span<BotRun> runs, int processes);

// The shots and wins of one level's runs.
struct RunSummary {
    int runs = 0;
    int wins = 0;
    int medianShots = 0;
    float stars = 0;
    std::vector<std::string> errors;

    float WinRate() const { return runs == 0 ? 0 : static_cast<float>(wins) / static_cast<float>(runs); }
};
// The median counts the won runs only, or all of them when none was won.
RunSummary Summarise(std::span<const BotRun> runs);

}  // namespace orbwright::levels
