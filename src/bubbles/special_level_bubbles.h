// The bubbles of cooking and colour-paint levels: ingredients fly into the cooking panel, and paint recolours what
// lies around it.
#pragma once

#include "bubbles/bubble.h"

namespace orbwright {

class CookingTaskCell;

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

void RegisterSpecialLevelBubbles(ComponentRegistry& registry);

}  // namespace orbwright
