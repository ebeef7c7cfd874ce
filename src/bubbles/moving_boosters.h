// The boosters that travel when they fire: the heart flies to another heart, the butterfly sends out stars, the
// aircraft flies up and out along a row, the snake eats its way through colour bubbles and the horse jumps.
#pragma once

#include "bubbles/booster_bubble.h"

namespace orbwright {

class CardioidBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void SetDir(Vec2 dir, float topHeight) override;
    // The other hearts low on the board.
    BubbleList ResolveIdenticalBubble() const;
    // The heart pattern around this heart, and the heart.
    BubbleList ResolveBoomBubble() const;
};

class ButterflyBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    BubbleList GetStarBubbleList(int length) const;
    // The colour groups of the colour bubbles among the targets.
    static BubbleList GetClearBubbleList(const BubbleList& targets);
};

class AircraftBubble : public BoosterBubble {
public:
    // The column above it, without flying.
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    // The flight. The rules hold an input lock for it, which its end gives back.
    BubbleList Resolve();

    float rotationNum = 0;
};

class SnakeBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    void ShowExplosionFx(FxPool& /*fxPool*/) override {}
    // The colour bubble that it goes for next, or itself.
    BubbleList ResolveNearbyColorBubble() const;

    // Tints its head; taken from the shot that touched it.
    ColorBubbleType _colorType = ColorBubbleType::Black;
};

class HorseBubble : public BoosterBubble {
public:
    BubbleList Resolve(const Level& level, Bubble& shotBubble) override;
    BubbleList GetHorse() const;

    // Jumps made in the present run.
    int jumpNum = 0;
};

void RegisterMovingBoosters(ComponentRegistry& registry);

}  // namespace orbwright
