// The bubbles that goals count or that pay out: candies and gems fly a token to the goal counter, collectables are
// counted, and boxes hold a reward or coins.
#pragma once

#include "bubbles/color_bubble.h"

namespace orbwright {

// A colour bubble in every respect, but no effect ever recolours it, and its burst collects a token.
class CandyBubble : public ColorBubble {
public:
    TileInfo AsTile() const override { return CandyBubbleInfo{{Type}}; }
    void ReplaceBubble(ColorBubbleType bubbleType) override;
    void ShowExplosionFx(FxPool& fxPool) override;
    void DestroyBubble() override;
};

class GemBubble : public ColorBubble {
public:
    TileInfo AsTile() const override { return GemBubbleInfo{{Type}}; }
    void ReplaceBubble(ColorBubbleType bubbleType) override;
    void ShowExplosionFx(FxPool& fxPool) override;
    void DestroyBubble() override;
};

class CollectableBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return CollectableTileInfo{Type}; }
    void ShowExplosionFx(FxPool& fxPool) override;

    CollectableBubbleType Type = CollectableBubbleType::Fish;
};

class BoxBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return BoxBubbleInfo{_type}; }
    void ShowExplosionFx(FxPool& fxPool) override;
    // The coin boxes beside it.
    BubbleList Resolve() const;

    BoxBubbleType _type = BoxBubbleType::Box;
};

void RegisterGoalBubbles(ComponentRegistry& registry);

}  // namespace orbwright
