// The fusions that clear lines: a row bomb with a one-star or another row bomb, and the lightning with a lightning or a
// row bomb.
#include "combos/combination_bomb_manager.h"

namespace orbwright {

Routine CombinationBombManager::HorizontalAndOneStarCombo(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::HorizontalBombDouble(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::LightingDoubleCombo(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::LightingAndHorizontalCombo(FusedBubble /*propBubble*/) { co_return; }

Routine CombinationBombManager::LightingAndHorizontalClear() { co_return; }

}  // namespace orbwright
