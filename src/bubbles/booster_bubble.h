// The special bubbles that clear an area when they burst, on the board or shot from the launcher. A booster decides
// nothing itself: the rules fire it and ask it, through Resolve, what it takes with it.
#pragma once

#include "bubbles/bubble.h"

namespace orbwright {

class Level;

class BoosterBubble : public Bubble {
public:
    void Bind(Fields& fields) override;

    TileInfo AsTile() const override { return BoosterTileInfo{Type}; }
    // The bubbles that it destroys when it fires. `shotBubble` set it off: the last shot, or the booster itself.
    virtual BubbleList Resolve(const Level& level, Bubble& shotBubble) = 0;
    // Only itself, and no marks: the kinds that show a reach replace this.
    void SetDir(Vec2 dir, float topHeight) override;
    // The burst of its kind; the kinds whose rules play their own effects show none here.
    void ShowExplosionFx(FxPool& fxPool) override;

    // Set on the template, never by code.
    BoosterBubbleType Type = BoosterBubbleType::Bomb;
};

}  // namespace orbwright
