// The colour bomb fused with another special: fuses fly to picked colour bubbles and turn them into that special.
#include "combos/combination_bomb_manager.h"

namespace orbwright {

Routine CombinationBombManager::ColorBombAndBombCombo(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::ColorBombAndLightingCombo(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::ColorBombAndHorizontalCombo(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::ColorBombAndThreeStar(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::NewThreeStar(UseRef<Bubble> /*bubble*/) { co_return; }

}  // namespace orbwright
