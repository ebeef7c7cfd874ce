/*
 * Reads a level's goal from its asset and gives its progress, text and icon. Kind decides which of
 * the other fields matter: Read fills those that fit it, and the switches on Kind pick them up
 * again. A new kind needs a case in Progress, ToString and GoalIcon, which otherwise end in 0, an
 * empty text and a default sprite.
 */
#include "level/level_goal.h"

#include <cctype>
#include "level/tile_info.h"
#include "rules/game_state.h"

namespace orbwright {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the cast to unsigned first.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

template <class Kind>
int CountOf(const std::map<Kind, int>& counters, Kind kind) {
    // A kind that has not been counted yet has no entry, which reads as 0.
    const auto found = counters.find(kind);
    return found == counters.end() ? 0 : found->second;
}

}  // namespace

using enum GoalKind;

// A concreteType that has been set comes before RandomType, which otherwise serves as an index
// into kRandomizedColors. The remainder keeps the index in range: with six colours, a value of 7
// would give the one at index 1.
ColorBubbleType LevelGoal::ConcreteType() const {
    if (Kind != CollectRandomBubblesGoal) return Type;
    if (concreteType) return *concreteType;
    return kRandomizedColors[static_cast<std::size_t>(RandomType) % kRandomizedColors.size()];
}

int LevelGoal::Progress(const GameState& state) const {
    switch (Kind) {
        case CollectBubblesGoal:
        // ConcreteType returns Type for a goal of a fixed colour, so one lookup serves both kinds.
        case CollectRandomBubblesGoal: return CountOf(state.ExplodedBubbles, ConcreteType());
        case CollectCollectablesGoal: return CountOf(state.CollectedCollectables, CollectableType);
        case CollectCookingGoal: return CountOf(state.CollectedCookings, CookingType);
        case CollectGemsGoal: return state.CollectedGems;
        case CollectCandyGoal: return state.CollectCandy;
        case CollectLeavesGoal: return state.CollectedLeaves;
        case BeatBossGoal: return state.HitBossValue;
    }
    return 0;
}

std::string LevelGoal::ToString() const {
    switch (Kind) {
        case CollectBubblesGoal:
        case CollectRandomBubblesGoal:
            // The text of a random goal names RandomType, whereas its progress and icon go by
            // ConcreteType.
            return fmt::format("Collect {0} {1} bubbles", Amount,
                               LowerCase(Kind == CollectBubblesGoal ? EnumName(Type) : EnumName(RandomType)));
        case CollectCollectablesGoal: return fmt::format("Collect {0} collectables", Amount);
        case CollectCookingGoal: return fmt::format("Collect {0} ingredients", Amount);
        case CollectGemsGoal: return fmt::format("Collect {0} Gems", Amount);
        case CollectCandyGoal: return fmt::format("Collect {0} Candy", Amount);
        case CollectLeavesGoal: return fmt::format("Collect {0} leaves", Amount);
        case BeatBossGoal: return fmt::format("Hit {0} hp", Amount);
    }
    return {};
}

void LevelGoal::Read(const Json& json) {
    Kind = json["Kind"].As<GoalKind>();
    Amount = json["Amount"].As<int>();
    json.Expect(Amount >= 0, "Amount", "0 or more");
    if (Kind == CollectBubblesGoal) Type = json["Type"].As<ColorBubbleType>();
    if (Kind == CollectRandomBubblesGoal) {
        json.Read("Type", RandomType);
        json.Read("ConcreteType", concreteType);
        // An unset concreteType passes, but one that is set must have a template.
        json.Expect(!concreteType || TemplateExists(BubbleTemplate(BubbleTileInfo{*concreteType})), "ConcreteType",
                    "a colour that the game has bubbles of");
    }
    if (Kind == CollectCollectablesGoal) json.Read("Type", CollectableType);
    if (Kind == CollectCookingGoal) CookingType = json["Type"].As<CookingBubbleType>();
    // Runs for each kind of goal, so Type must name a colour with a template even where Read has
    // left it untouched.
    json.Expect(TemplateExists(BubbleTemplate(BubbleTileInfo{Type})), "Type", "a colour that the game has bubbles of");
}

Sprite GoalIcon(const LevelGoal& goal) {
    switch (goal.Kind) {
        case CollectBubblesGoal:
        case CollectRandomBubblesGoal: return Sprite::Named(ColorBubbleName(goal.ConcreteType()));
        case CollectCollectablesGoal: return Sprite::Named(EnumName(goal.CollectableType));
        case CollectCookingGoal: return Sprite::Named(GetBubbleIconName(CookingBubbleTileInfo{goal.CookingType}));
        case CollectGemsGoal: return Sprite::Named("GemBubbleBlue");
        case CollectCandyGoal: return Sprite::Named("CandyBubbleRed");
        case CollectLeavesGoal: return Sprite::Named("goal-leaf");
        case BeatBossGoal: return Sprite::Named("BeatBoss");
    }
    return {};
}

}  // namespace orbwright
