// A level composed of motifs, coloured by rules, and written in the level-file format.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "levels/motifs.h"
#include "levels/schedule.h"

namespace orbwright::levels {

// The rows that the screen shows of a board that never scrolls (`lockHeight`); those above stay behind the top.
inline constexpr int kRowsInSight = 11;

struct Goal {
    // As the level file names it: "CollectBubblesGoal" and the others.
    std::string kind;
    // A colour, "Fish", a random kind such as "RColor", or empty.
    std::string type;
    int amount = 0;
    // The colour that a goal of a random kind counts.
    std::string concreteType;
};

struct PaintPiece {
    std::string colour;
    int count = 0;
};

struct ComposedLevel {
    LevelPlan plan;
    std::vector<std::string> motifs;
    // Row 0 is the top. A cell holds a tile's level-file name, "?" for a random colour, or nothing.
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> colours;
    std::vector<Goal> goals;
    int shots = 0;
    std::string picture;
    std::vector<PaintPiece> paint;
    int topRow = 0;
};

// The same plan, motifs and seed give the same level.
ComposedLevel ComposeLevel(const LevelPlan& plan, std::span<const Motif> motifs, unsigned seed);
// Every generated level of the campaign. No two share a grid, and neighbours differ in shape, goal or features.
std::vector<ComposedLevel> ComposeCampaign(std::span<const Motif> motifs, unsigned seed);

// How many bubbles of a colour the board holds whatever its random cells become. Bubbles of two colours, which a
// shot of either colour takes, count for neither.
int FixedCount(const ComposedLevel& level, std::string_view colour);
// Whether the board holds the feature, rather than only its plan: a motif with no cell for it leaves it out.
bool Shows(const ComposedLevel& level, const Feature& feature);
// How many cells hold this tile.
int TileCount(const ComposedLevel& level, std::string_view tile);
// What would make the level unfair or unplayable: a goal that the board cannot meet, a boss's hollow that is not
// empty, a board that stays put and is taller than the screen, flowers that hold each other up, a muncher that faces
// the nearer wall. Empty when the level is sound.
std::vector<std::string> Problems(const ComposedLevel& level);

// The file's text, in the shipped levels' layout.
std::string LevelText(const ComposedLevel& level);

}  // namespace orbwright::levels
