// Bubbles that an effect picked and comes back to a while later, when some may have burst, fallen or been dealt again.
#pragma once

#include "level/level.h"

namespace orbwright {

using HeldBubbles = std::vector<UseRef<Bubble>>;

inline HeldBubbles Hold(const BubbleList& bubbles) { return {bubbles.begin(), bubbles.end()}; }

// Those that are still in their cells, in the same order.
inline BubbleList StillOnBoard(const Level& level, const HeldBubbles& held) {
    BubbleList bubbles;
    for (const UseRef<Bubble>& bubble : held) {
        if (bubble && bubble->IsLive() && level.Holds(*bubble)) bubbles.push_back(bubble.Get());
    }
    return bubbles;
}

}  // namespace orbwright
