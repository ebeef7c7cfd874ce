// The bubbles that goals count or that pay out: candies and gems fly a token to the goal counter, collectables are
// counted, and boxes hold a reward or coins.
#pragma once

#include "bubbles/color_bubble.h"

namespace orbwright {

class ObjectPool;

// A colour bubble in every respect, but no effect ever recolours it, and its burst sends a token to its goal.
class TokenBubble : public ColorBubble {
public:
    void ReplaceBubble(ColorBubbleType /*bubbleType*/) override {}
    void ReplaceBubble(ColorBubbleType /*bubbleType*/, const FxPool& /*fxPool*/, PaintType /*painType*/) override {}
    // The goal waits for the token; once the level is won the bubble only bursts into a firework.
    void ShowExplosionFx(FxPool& fxPool) override;
    void DestroyBubble() override;

protected:
    // The pool of the token of the bubble's colour.
    virtual Ref<ObjectPool> TokenPool(const FxPool& fxPool) const = 0;
};

class CandyBubble : public TokenBubble {
public:
    TileInfo AsTile() const override { return CandyBubbleInfo{{Type}}; }

private:
    Ref<ObjectPool> TokenPool(const FxPool& fxPool) const override;
};

class GemBubble : public TokenBubble {
public:
    TileInfo AsTile() const override { return GemBubbleInfo{{Type}}; }

private:
    Ref<ObjectPool> TokenPool(const FxPool& fxPool) const override;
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
    Routine playMovie();

    BoxBubbleType _type = BoxBubbleType::Box;
};

void RegisterGoalBubbles(ComponentRegistry& registry);

}  // namespace orbwright
