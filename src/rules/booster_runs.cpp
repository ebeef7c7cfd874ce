// The heart, butterfly, snake and horse: boosters that play a short run before their bubbles burst.
#include "bubbles/moving_boosters.h"
#include "rules/game_logic.h"

namespace orbwright {

void GameLogic::ResolveCardioidBubble(Bubble& /*cardioidBubble*/) {}

void GameLogic::ResolveButterflyBubble(Bubble& /*butterflyBubble*/) {}

void GameLogic::ResolveSnakeBubble(Bubble& /*snakeBubble*/) {}

void GameLogic::ResolveHorseBubble(Bubble& /*horseBubble*/, Vec3 /*BubblePosition*/) {}

}  // namespace orbwright
