// The shots that a level gives, and the bubbles that its stars count, set from the bot's runs.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "levels/bot_runs.h"

namespace orbwright::levels {

// What the budget needs to know of a level besides the runs.
struct BudgetedLevel {
    // Badged hard (`"LevelType": "Difficulties"`).
    bool hard = false;
    // The star thresholds follow from the shots and `AllBubbles`; a boss or a picture has fixed ones.
    bool starsFromShots = true;
    // The most that `AllBubbles` may say: `kMostStarBubblesPerCell` for each cell of the grid.
    int mostBubbles = 0;
};

// The three star thresholds that the game gives these shots and bubbles.
std::array<int, 3> StarScores(int shots, int allBubbles);

// The shots that level `number` gives, from runs that had `measuredWith` shots to spare, so that each took what it
// needed. Empty when the bot never won.
std::optional<int> ShotsFrom(std::span<const BotRun> runs, int measuredWith, bool hard, int number);

// The thresholds of a boss, a picture or a wide board, whatever its shots and bubbles.
std::array<int, 3> FixedStarScores();

// A level with fixed star thresholds can only move its scores by its shots: each one that a win leaves pays
// `shotScore`. The shots to add to `shots`, from runs with those shots, so that the best third of the wins reach three
// stars and every win one, at most half as many again; or, where more than a third of the wins reach three stars, the
// shots to take away (as a negative number) while a third still do, every win keeps a star and four runs in five
// still win. None when the bot never won.
int ShotsForFixedStars(std::span<const BotRun> runs, int shots, int shotScore);

// The `AllBubbles` that sets the level's star thresholds, from runs with its own shots; a shot that a win leaves
// scores `shotScore`. Empty when the thresholds do not depend on it or the bot never won.
std::optional<int> AllBubblesFrom(std::span<const BotRun> runs, int shots, int shotScore, const BudgetedLevel& level);

}  // namespace orbwright::levels
