// The launcher bubbles of the four boosters that the player owns and arms from the booster bar.
#pragma once

#include "bubbles/bubble.h"

namespace orbwright {

class Level;

class PurchasableBoosterBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    // What the landed booster destroys. `touchedBubble` is what the shot touched.
    virtual BubbleList Resolve(const Level& level, Bubble& shotBubble, Bubble& touchedBubble) = 0;

    PurchasableBoosterBubbleType Type = PurchasableBoosterBubbleType::SuperAim;
};

// The row of the bubble that it touches.
class HorizontalBombBoosterBubble : public PurchasableBoosterBubble {
public:
    TileInfo AsTile() const override;
    BubbleList Resolve(const Level& level, Bubble& shotBubble, Bubble& touchedBubble) override;
};

// The colour group of the bubble that it touches.
class RainbowBoosterBubble : public PurchasableBoosterBubble {
public:
    TileInfo AsTile() const override;
    BubbleList Resolve(const Level& level, Bubble& shotBubble, Bubble& touchedBubble) override;
};

void RegisterPurchasableBoosters(ComponentRegistry& registry);

}  // namespace orbwright
