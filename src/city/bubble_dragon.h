// A hired dragon's help at the start of a level: it shows up over the board and fills the orb, adds shots, fills
// the rocket meter or paints a block of bubbles yellow.
#pragma once

#include "engine/engine.h"

namespace orbwright {

class BubbleFactory;
class FxPool;
class GameScreen;
class PlayerBubbles;
struct LevelInfo;

// The dragons that the level scene holds for their help, each with its effect, the tail that flies to the target,
// and the two gauges that the red and the green dragon fill.
struct LevelDragons {
    Ref<Object> red;
    Ref<Object> blue;
    Ref<Object> green;
    Ref<Object> yellow;
    Ref<Object> redEffect;
    Ref<Object> blueEffect;
    Ref<Object> greenEffect;
    Ref<Object> yellowEffect;
    Ref<Object> tailEffect;
    Ref<Object> energyOrb;
    Ref<Object> needleTube;

    void Bind(Fields& fields);
    void HideAll() const;
};

namespace BubbleDragon {

// Ends within five seconds; nothing happens when no help was chosen or the level does not allow it. `boardLogic`
// owns the waits. Like every routine's, its arguments are copies and handles, which stay sound across its waits.
Routine Dragon(LevelInfo levelInfo, Ref<Component> boardLogic, Ref<GameScreen> gameScreen,
               Ref<PlayerBubbles> playerBubbles, Ref<BubbleFactory> bubbleFactory, Ref<FxPool> fxPool,
               LevelDragons dragons);
void TailEffectFly(const Scope& owner, Vec3 target, const Ref<Object>& tailEffect);

}  // namespace BubbleDragon

}  // namespace orbwright
