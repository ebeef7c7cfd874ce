// What the budget, the report and the search for winning seeds share: the levels of a range, the bot's games on them,
// and a level file's shots.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "level/bubble_types.h"
#include "levels/bot_runs.h"
#include "levels/commands.h"

namespace orbwright::levels {

using LevelRuns = std::map<int, std::vector<BotRun>>;

// The levels of the options' range that have a file.
std::vector<int> ExistingLevels(const Options& options);
// `count` seeds from `first` on.
std::vector<int> Seeds(int first, int count);
// Plays every level on every seed, with the files of `overlay` laid over the shipped ones.
LevelRuns PlayLevels(const Options& options, const std::vector<int>& levels, const std::vector<int>& seeds,
                     const std::filesystem::path& overlay);
// The median of the shots that the won runs spent of the `shots` they had, or 0 when none was won.
int MedianSpent(std::span<const BotRun> runs, int shots);

// The level file's text with its shots, and the bubbles that its stars count when given.
std::string WithBudget(const std::string& text, int shots, std::optional<int> allBubbles = std::nullopt);
// Whether the level file is badged hard.
bool IsHard(const std::string& text);
// A boss, a picture, or an ordinary level, which a file that names no type is.
LevelType TypeOf(const engine::Json& level);

}  // namespace orbwright::levels
