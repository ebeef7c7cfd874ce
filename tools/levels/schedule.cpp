#include "levels/schedule.h"

#include <algorithm>
#include <map>
#include <random>

namespace orbwright::levels {

namespace {

constexpr Feature kFeatures[] = {
    {"Heart", 5, Slot::Special, {"Cardioid"}},
    {"Cloud", 8, Slot::Cover, {"Cloud"}},
    {"TwoColour", 9, Slot::TwoColour, {}},
    {"Add", 10, Slot::Cover, {"Add"}},
    {"Ice", 13, Slot::Cover, {"Ice"}},
    {"Soap", 14, Slot::Special, {"Transparent"}},
    {"Reduce", 16, Slot::Cover, {"Reduce"}},
    {"Bomb", 17, Slot::Special, {"Bomb"}},
    {"Stone", 18, Slot::Blocker, {"Stone"}},
    {"Lightning", 20, Slot::Special, {"Lightning"}},
    {"RowBomb", 22, Slot::Special, {"HorizontalBomb"}},
    {"Void", 23, Slot::Blocker, {"VoidBubble"}},
    {"BlackHole", 24, Slot::Blocker, {"BlackHole"}},
    {"TripleStar", 25, Slot::Special, {"TwoStar"}},
    {"Flower", 26, Slot::Blocker, {"StickyBubble"}},
    {"Butterfly", 27, Slot::Special, {"Butterfly"}},
    // A muncher faces the middle: to the right from the left half of the board, to the left from the right half.
    {"Muncher", 28, Slot::Blocker, {"PacManRightHorizontal", "PacManLeftHorizontal"}, true},
    {"Plane", 29, Slot::Special, {"Aircraft"}},
    {"Horse", 30, Slot::Special, {"Horse"}},
    {"Snake", 31, Slot::Special, {"Snake"}},
    {"ColorBomb", 32, Slot::Special, {"ColorBomb"}},
    {"Iron", 33, Slot::Blocker, {"IronBubble"}},
    {"OneStar", 34, Slot::Special, {"OneStar"}},
    {"Ghost", 35, Slot::Blocker, {"GhostBubble"}},
    {"Gift", 37, Slot::Blocker, {"AddProp0", "AddProp1", "AddProp2", "AddProp3"}},
    {"Box", 38, Slot::Blocker, {"Box", "OneCoin", "FiveCoin"}},
    {"PaintPot", 39, Slot::Blocker, {"PaintRed", "PaintBlue", "PaintGreen", "PaintYellow"}},
    {"PlaceHolder", 42, Slot::Blocker, {"PlaceHolderBubble"}},
    {"StarBuff", 44, Slot::Buff, {"OneStarBuff"}},
    // Up and to the right from the left half of the board, up and to the left from the right half.
    {"VerticalMuncher", 47, Slot::Blocker, {"PacManRightVertical", "PacManLeftVertical"}, true},
    {"TripleStarBuff", 51, Slot::Buff, {"ThreeStarBuff"}},
    {"HorseBuff", 54, Slot::Buff, {"HorseBuff"}},
};

// Difficulty rises across the campaign and, on top of that, in waves of ten, by the level's place in its wave: it
// climbs from the easy level to the one before the hard level.
constexpr std::array<float, 10> kWave{0.15F, 0.2F, 0.25F, 0.3F, 0.35F, 0.4F, 0.45F, 0.5F, 0.9F, 0.0F};

bool Fits(const Feature& feature, const LevelPlan& plan) {
    // A pot recolours what a colour goal or a picture counts on.
    if (feature.name == "PaintPot" && (plan.goal == GoalKind::Colour || plan.goal == GoalKind::Paint)) return false;
    // A boss's hammers are its covers.
    return !(plan.board == BoardKind::Boss && feature.slot == Slot::Cover);
}

// A goal level takes the goal that has waited longest since it was last used or taught.
GoalKind GoalFor(int number, std::map<GoalKind, int>& lastUsed) {
    if (number % 5 != 1) return GoalKind::Clear;
    GoalKind best = GoalKind::Clear;
    for (const auto& [goal, used] : lastUsed)
        if ((goal != GoalKind::Candy || number > kCandyTaught) && (best == GoalKind::Clear || used < lastUsed[best]))
            best = goal;
    lastUsed[best] = number;
    return best;
}

}  // namespace

std::span<const Feature> Features() { return kFeatures; }

const Feature* LevelPlan::FeatureFor(Slot slot) const {
    const auto found = std::ranges::find(features, slot, &Feature::slot);
    return found == features.end() ? nullptr : *found;
}

bool IsTeachingLevel(int number) {
    if (number < kFirstGenerated) return false;
    return number == kTopRowTaught || number == kLockHeightTaught ||
           std::ranges::any_of(kFeatures, [number](const Feature& feature) { return feature.taught == number; });
}

std::vector<LevelPlan> PlanCampaign(unsigned seed) {
    std::mt19937 random(seed);
    // Until a feature comes back, its lesson counts as its last use.
    std::map<std::string_view, int> lastUsed;
    for (const Feature& feature : kFeatures) lastUsed[feature.name] = feature.taught;
    std::map<std::string_view, int> uses;
    std::map<GoalKind, int> lastGoal{{GoalKind::Colour, kColourGoalLastDrawn},
                                     {GoalKind::Gems, kGemsTaught},
                                     {GoalKind::Fish, kFishTaught},
                                     {GoalKind::Candy, kCandyTaught}};
    int lastLockHeight = kLockHeightTaught;
    std::vector<LevelPlan> plans;
    for (int number = kFirstGenerated; number <= kLastLevel; ++number) {
        if (IsTeachingLevel(number)) continue;
        LevelPlan plan{.number = number};
        const int inWave = number % 10;
        const float rise = static_cast<float>(number - kFirstGenerated) / (kLastLevel - kFirstGenerated);
        plan.difficulty = std::clamp(0.25F * rise + 0.75F * kWave[inWave], 0.0F, 1.0F);
        if (number % 25 == 0) {
            plan.board = BoardKind::Boss;
            plan.goal = GoalKind::Boss;
        } else if (number % 25 == 12) {
            plan.board = BoardKind::Paint;
            plan.goal = GoalKind::Paint;
        } else {
            plan.hard = inWave == kHardInWave;
            plan.goal = plan.hard ? GoalKind::Clear : GoalFor(number, lastGoal);
            // The shots run out most often on a hard level, and one comes every wave. By the first that the tool
            // makes, the booster bar is complete, and the bag's boosters have their places there.
            plan.giftBag = plan.hard;
            if (number % 7 == 3 && !plan.hard) plan.board = BoardKind::Tall;
            plan.topRow = number > kTopRowTaught && number % 11 == 5;
            // A board that stays put comes every dozen levels or so, on the first ordinary board that is due. It is
            // short, and has no room for two-colour bubbles besides the other features.
            plan.lockHeight = number - lastLockHeight >= 12 && plan.board == BoardKind::Ordinary && number % 3 != 0;
            if (plan.lockHeight) lastLockHeight = number;
        }
        plan.colours = inWave == kEasyInWave ? 3 : 4;
        // Gems and candies come in the four basic colours, and only a board of those has the ones that take a colour
        // of the board's at random.
        const bool tokens = plan.goal == GoalKind::Gems || plan.goal == GoalKind::Candy;
        if (plan.board == BoardKind::Ordinary && !tokens && (plan.hard || (number > 120 && plan.difficulty > 0.45F)))
            plan.colours = 5;

        // Each slot takes the fitting feature that has waited longest. The easy level of a wave has no blocker, and a
        // hard one no special or buff, which would clear it for the player; it takes a cover instead.
        for (const Slot slot : {Slot::Blocker, Slot::Special, Slot::Cover, Slot::Buff, Slot::TwoColour}) {
            if (slot == Slot::Blocker && inWave == kEasyInWave) continue;
            if ((slot == Slot::Special || slot == Slot::Buff) && plan.hard) continue;
            if (slot == Slot::Buff && number % 4 != 2) continue;
            if (slot == Slot::TwoColour && number % 3 != 0) continue;
            if (slot == Slot::Cover && number % 2 == 0 && plan.board != BoardKind::Tall && !plan.hard) continue;
            const Feature* best = nullptr;
            int bestWait = -1;
            for (const Feature& feature : kFeatures) {
                if (feature.slot != slot || feature.taught >= number || !Fits(feature, plan)) continue;
                // Ties go to a random one, so that the order is not the table's.
                const int wait = (number - lastUsed[feature.name]) * 8 + static_cast<int>(random() % 8);
                if (wait > bestWait) {
                    bestWait = wait;
                    best = &feature;
                }
            }
            if (best == nullptr) continue;
            plan.features.push_back(best);
            plan.uses[best->name] = uses[best->name]++;
            lastUsed[best->name] = number;
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

}  // namespace orbwright::levels
