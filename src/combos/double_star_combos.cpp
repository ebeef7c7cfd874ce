// Two two-stars, and the pac-man with a row bomb.
#include "combos/combination_bomb_manager.h"

namespace orbwright {

Routine CombinationBombManager::ThreeStarDoubleCombo(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::PacManHorizontalCombo(FusedBubble /*propBubble*/, PacManType /*pacType*/) { co_return; }

}  // namespace orbwright
