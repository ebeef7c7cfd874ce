// What the effects of one shot have picked, so that no two pick the same bubble; and the fusion of two specials.
#pragma once

#include "framework/pools/lists.h"

namespace orbwright {

class CombinationBombManager {
public:
    static CombinationBombManager& GetInstanse();

    bool IsClaimed(const Bubble& bubble) const;
    void Claim(Bubble& bubble);
    // A bubble leaves the list when its destruction begins or it drops; nothing else empties it during a level.
    void Release(const Bubble& bubble);
    // When a level is bound, since its bubbles go back to their pools.
    void Clear() { cacheBubble.clear(); }

    // Whether the shot and the special beside it fuse into one effect; it then plays.
    bool ResolveCombinationProp(Bubble& shotBubble, Bubble& other, int level);
    // The same question for the aim, with nothing played: would the booster on the launcher fuse with that bubble?
    bool ResolveCombination(const Bubble& shotBubble, const Bubble& propBubble, int level) const;

    BubbleList cacheBubble;
};

}  // namespace orbwright
