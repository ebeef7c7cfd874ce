// The fusions whose stars fly to picked colour bubbles: a two-star with a bomb, a one-star or a pac-man, and a
// lightning with a one-star.
#include "combos/combination_bomb_manager.h"

namespace orbwright {

Routine CombinationBombManager::BombAndThreeStarCombo(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::ThreeAndOneStar(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::LightingAndOneStar(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::ThreeStarAndPacMan(FusedBubble /*propBubble*/) { co_return; }

}  // namespace orbwright
