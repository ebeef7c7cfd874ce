// What the aim shows of the specials: the bubble that a booster would fuse with, and the reach of a bomb that a
// colour shot would set off.
#include "bubbles/area_boosters.h"
#include "bubbles/color_bubble.h"
#include "combos/combination_bubble_manager.h"
#include "framework/event_manager.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"
#include "shooter/player_bubbles.h"
#include "shooter/shooter.h"

namespace orbwright {
namespace {

// Read on every move of the aim, so it allocates nothing. Empty places are null.
std::array<Bubble*, 6> NeighboursOf(std::optional<Cell> cell) {
    return cell ? LevelUtils::NeighbourBubbles(GameInfo::Current().level, *cell) : std::array<Bubble*, 6>{};
}

}  // namespace

bool Shooter::IsCombination(bool isSet) {
    const Ref<Bubble>& launched = playerBubbles->currentBubble;
    if (!launched.Is<BoosterBubble>()) return false;
    const GameLogic& logic = *GameLogic::Instance();
    for (Bubble* neighbour : NeighboursOf(targetPos)) {
        if (neighbour == nullptr ||
            !CombinationBubbleManager::GetInstanse().ResolveCombination(launched.Get(), neighbour, logic))
            continue;
        if (isSet) target->SetPosition(neighbour->Self().Position());
        return true;
    }
    return false;
}

bool Shooter::TargetIsBoosterBubble(Vec2 /*direction*/) {
    if (playerBubbles->currentBubble) {
        for (Bubble* neighbour : NeighboursOf(targetPos)) {
            auto* bomb = dynamic_cast<BombBubble*>(neighbour);
            if (bomb == nullptr) continue;
            target->SetPosition(bomb->Self().Position());
            bomb->ShowBoosterFanwei(WithZ(Vec2(target->Position())));
            return true;
        }
    }
    // Nothing of an earlier aim stays marked.
    EventManager::RaiseEvent(PreviewSelectPosEvent{});
    return false;
}

ColorBubbleType Shooter::AimLineColor(Bubble& bubble) {
    if (IsCombination(true)) return ColorBubbleType::Colour;
    if (const ColorBubble* colored = bubble.AsColor()) {
        TargetIsBoosterBubble(shootDir);
        return colored->Type;
    }
    return ColorBubbleType::White;
}

void Shooter::MarkTargetOfBooster(Bubble& bubble) {
    const Ref<Bubble> held(&bubble);
    if (!held.Is<BoosterBubble>()) return;
    if (IsCombination(false)) {
        target->SetAlpha(1);
    } else if (!held.Is<StarBubble>()) {
        target->SetAlpha(0);
    }
}

}  // namespace orbwright
