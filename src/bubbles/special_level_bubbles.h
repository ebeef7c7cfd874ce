// The bubbles of cooking and colour-paint levels: ingredients fly into the cooking panel, and paint recolours what
// lies around it.
#pragma once

#include "bubbles/bubble.h"

namespace orbwright {

class CookingCollectPanel;
class CookingTaskCell;
class ObjectPool;

// An ingredient of a cooking level. Hit or dropped, it flies into its cell of the cooking panel.
class CookingBubble : public Bubble {
public:
    void Bind(Fields& fields) override;
    TileInfo AsTile() const override { return CookingBubbleTileInfo{_type}; }
    void InitData(CookingBubbleType type_);
    // Starts the flight into the panel. Without a cell for it the ingredient goes back to its pool at once.
    void OnFallingToCell();
    Ref<CookingTaskCell> GetFlyCell() const { return FlyCell; }
    // The two halves of the flight: the ingredient leaves the board, and its icon arrives in the cell.
    Routine PlayAnim();
    void SetEndShow();

    CookingBubbleType _type = CookingBubbleType::fengmi;
    // Runs when the flight has arrived. Set by the rules.
    Callback<> FallingEnd;
    Ref<CookingTaskCell> FlyCell;

    // Seconds from the start of the flight to the move, the move itself, and the arrival's effect.
    float CoinIntervalloTime = 0.6F;
    float CoinFlyMovieTime = 0.5F;
    float CoinOverMovieTime = 0.2F;
    // The cell dips to this scale on arrival, and is back in this many seconds.
    float CoinItemScaleNum = 0.95F;
    float CoinItemScaleTime = 0.2F;
    // The height of the flight's arc, in world units.
    float yOffset = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayArrival(Vec3 at);
    // Tells the panel that this flight is over, however it ended.
    void EndFlight();

    Ref<SpriteRenderer> _Image;
    // One picture for each ingredient, by its number.
    std::vector<Sprite> _atlas;
    // Lent by the panel for each flight.
    Ref<ObjectPool> startPool;
    Ref<ObjectPool> movePool;
    Ref<ObjectPool> endPool;
    // The icon that waits over the board for the move to begin.
    UseRef<Object> waitingIcon;
    Ref<CookingCollectPanel> flightPanel;
    bool flying = false;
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
