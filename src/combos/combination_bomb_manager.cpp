#include "combos/combination_bomb_manager.h"

#include <algorithm>

#include "bubbles/bubble.h"

namespace orbwright {

CombinationBombManager& CombinationBombManager::GetInstanse() { return Shared<CombinationBombManager>(); }

bool CombinationBombManager::IsClaimed(const Bubble& bubble) const {
    return std::ranges::any_of(cacheBubble, [&bubble](const Ref<Bubble>& claimed) { return claimed.Get() == &bubble; });
}

void CombinationBombManager::Claim(Bubble& bubble) {
    if (!IsClaimed(bubble)) cacheBubble.emplace_back(bubble);
}

void CombinationBombManager::Release(const Bubble& bubble) {
    std::erase_if(cacheBubble, [&bubble](const Ref<Bubble>& claimed) { return claimed.Get() == &bubble; });
}

bool CombinationBombManager::ResolveCombinationProp(Bubble& /*shotBubble*/, Bubble& /*other*/, int /*level*/) {
    return false;
}

bool CombinationBombManager::ResolveCombination(const Bubble& /*shotBubble*/, const Bubble& /*propBubble*/,
                                                int /*level*/) const {
    return false;
}

}  // namespace orbwright
