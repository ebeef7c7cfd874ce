#pragma once

#include <optional>
#include <string>
#include "engine/core/json.h"
#include "engine/engine.h"
#include "level/bubble_types.h"

namespace orbwright {

class GameState;

enum class GoalKind {
    CollectBubblesGoal,
    CollectRandomBubblesGoal,
    CollectCollectablesGoal,
    CollectCookingGoal,
    CollectGemsGoal,
    CollectCandyGoal,
    CollectLeavesGoal,
    BeatBossGoal
};
NAME_ENUM(GoalKind, CollectBubblesGoal, CollectRandomBubblesGoal, CollectCollectablesGoal, CollectCookingGoal,
          CollectGemsGoal, CollectCandyGoal, CollectLeavesGoal, BeatBossGoal)

// In a level file "Type" is read into whichever of the types the kind uses.
struct LevelGoal {
    GoalKind Kind = GoalKind::CollectBubblesGoal;
    ColorBubbleType Type = ColorBubbleType::Red;
    RandomBubbleType RandomType = RandomBubbleType::RColor;
    CollectableBubbleType CollectableType = CollectableBubbleType::Fish;
    CookingBubbleType CookingType = CookingBubbleType::fengmi;
    int Amount = 0;

    // The colour that a goal of bubbles counts. A random kind counts the colour that the file gives it, or else
    // stands for one of kRandomizedColors.
    ColorBubbleType ConcreteType() const;
    int Progress(const GameState& state) const;
    bool IsComplete(const GameState& state) const { return Progress(state) >= Amount; }
    std::string ToString() const;
    void Read(const Json& json);

private:
    // "ConcreteType" in the file, for a random kind.
    std::optional<ColorBubbleType> concreteType;
};

inline constexpr std::array kRandomizedColors{ColorBubbleType::Red, ColorBubbleType::Blue, ColorBubbleType::Green,
                                              ColorBubbleType::Yellow};

Sprite GoalIcon(const LevelGoal& goal);

}  // namespace orbwright
