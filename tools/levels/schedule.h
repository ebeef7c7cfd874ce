// Which tile kinds, covers, goals and boards each level may use. A feature may appear from the level after the one
// that teaches it; the teaching levels themselves are drawn by hand.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orbwright::levels {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

// The glyph of a motif that a feature fills: `x` holds a blocker, `s` a special, `a` to `e` a cover, `v` a bubble
// of two colours.
enum class Slot { Blocker, Special, Cover, Buff, TwoColour };

struct Feature {
    std::string_view name;
    // The level that shows it first.
    int taught = 0;
    Slot slot = Slot::Blocker;
    // Tiles by their level-file names; a cover is the cover's name. Chosen among at random.
    std::array<std::string_view, 4> tiles{};
    // The first tile goes on the left half of the board and the second on the right, rather than one at random.
    bool bySide = false;
};

std::span<const Feature> Features();

enum class BoardKind { Ordinary, Tall, Boss, Paint };
enum class GoalKind { Clear, Colour, Gems, Candy, Fish, Boss, Paint };

// Lessons that later levels build on but that no feature stands for.
inline constexpr int kColourGoalTaught = 4;
// The colour goal comes back in a hand-drawn level too.
inline constexpr int kColourGoalLastDrawn = 34;
inline constexpr int kTallTaught = 5;
inline constexpr int kBossTaught = 11;
inline constexpr int kGemsTaught = 19;
inline constexpr int kFishTaught = 21;
inline constexpr int kCandyTaught = 36;
inline constexpr int kPaintTaught = 40;
inline constexpr int kTopRowTaught = 45;
inline constexpr int kLockHeightTaught = 48;

inline constexpr int kFirstGenerated = 41;
inline constexpr int kLastLevel = 350;

// What a level is made of, before its grid is drawn.
struct LevelPlan {
    int number = 0;
    BoardKind board = BoardKind::Ordinary;
    GoalKind goal = GoalKind::Clear;
    bool hard = false;
    // The out-of-shots popup offers the gift bag, which continues the level with boosters, in place of the ad.
    bool giftBag = false;
    bool topRow = false;
    bool lockHeight = false;
    int colours = 4;
    // 0 for the easiest, 1 for the hardest.
    float difficulty = 0;
    // At most one of each slot.
    std::vector<const Feature*> features;
    // How many earlier levels used each of its features, by name: a feature of several tiles leads with the next of
    // them in turn, so that each keeps coming back.
    std::map<std::string_view, int> uses;

    const Feature* FeatureFor(Slot slot) const;
};

// Difficulty rises in waves of ten: the eighth level of each is badged hard and the one after it is easy.
inline constexpr int kHardInWave = 8;
inline constexpr int kEasyInWave = 9;
// How far into its wave a level is: 0 for the easy one after a hard level, up to 9 for the hard one.
constexpr int StepInWave(int number) { return (number - kEasyInWave + 10) % 10; }

// Levels that teach something and so are drawn by hand, from kFirstGenerated on: those of the features that are
// taught there, of `TopRow` and of `lockHeight`.
bool IsTeachingLevel(int number);
// The plans of every level from kFirstGenerated to kLastLevel that is not a teaching level, in order. Each feature
// comes back soon after it was last used.
std::vector<LevelPlan> PlanCampaign(unsigned seed);

}  // namespace orbwright::levels
