// The bubbles that goals count or that pay out: candies and gems fly a token to the goal counter, boxes hold a
// reward or coins, ingredients fly into the cooking panel, and paint recolours what lies around it.
#pragma once

#include "bubbles/color_bubble.h"

namespace orbwright {

class CookingTaskCell;
class ObjectPool;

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

// An ingredient of a cooking level. Hit or dropped, it flies into its cell of the cooking panel.
class CookingBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return CookingBubbleTileInfo{_type}; }
    void InitData(CookingBubbleType type_);
    // Starts the flight into the panel. Nothing flies when the panel has no cell for it.
    void OnFallingToCell();
    Ref<CookingTaskCell> GetFlyCell() const { return FlyCell; }

    CookingBubbleType _type = CookingBubbleType::fengmi;
    // Runs when the flight has arrived. Set by the rules.
    Callback<> FallingEnd;
    Ref<CookingTaskCell> FlyCell;
};

// Recolours the colour bubbles within two rings when it goes off.
class PaintBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return PaintInfo{_type}; }
    void ShowExplosionFx(FxPool& fxPool) override;
    // The bubble colour of its paint.
    ColorBubbleType BubbleColor() const;

    PaintType _type = PaintType::Blue;
};

void RegisterGoalBubbles(ComponentRegistry& registry);

}  // namespace orbwright
