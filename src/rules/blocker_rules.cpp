// Stones, clouds and ghosts beside a shot; voids that take on colour and chain; chests that hatch; flowers that open.
#include "bubbles/blockers.h"
#include "bubbles/color_bubble.h"
#include "bubbles/goal_bubbles.h"
#include "level/level_utils.h"
#include "rules/game_logic.h"

namespace orbwright {

void GameLogic::ResolveTouchedClouds(const Bubble& shot) const {
    for (const Ref<Bubble>& neighbour : LevelUtils::GetNeighbours(GetLevel(), shot.At())) {
        ColorBubble* colored = neighbour ? neighbour->AsColor() : nullptr;
        if (colored != nullptr && colored->GetCoverType() == CoverType::Cloud) colored->RemoveCover();
    }
}

void GameLogic::ResolveIsStone(Bubble& /*shotBubble*/) {}

void GameLogic::DestroyStones(const Bubble& /*bubble*/) {}

Routine GameLogic::PlayVoidBubbleList(BubbleList /*_bubbleList*/) { co_return; }

std::vector<Ref<BlockerBubble>> GameLogic::TransformVoidBubblesList(const BubbleList& /*bubbles*/) const { return {}; }

Routine GameLogic::DoDelayDestroyVoidChain() { co_return; }

Routine GameLogic::ChainVoids() { co_return; }

void GameLogic::ResolveBoxEggBubble(BoxBubble& /*boxBubble*/) {}

void GameLogic::RandomCreateBubble(Bubble& /*bubble*/) {}

void GameLogic::ResolveDestroyBubbleFlower(const Bubble& /*tiles*/) {}

void GameLogic::ResolveDestroyBubbleFlower(const std::vector<BubbleList>& /*tileTeams*/) {}

}  // namespace orbwright
