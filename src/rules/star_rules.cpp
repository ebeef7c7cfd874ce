// The stars, the star buff and the colour bomb: effects that fly to their targets before anything bursts.
#include "bubbles/area_boosters.h"
#include "rules/game_logic.h"

namespace orbwright {

void GameLogic::ResolveStarBubbles(Bubble& /*starBubble*/) {}

void GameLogic::ThreeStar(Bubble& /*bubble*/) {}

void GameLogic::ResolveNewStarBubbles(Bubble& /*starBubble*/) {}

void GameLogic::playColorBombBubble(BoosterBubble& /*colorBomb*/, Bubble& /*shotBubble*/) {}

void GameLogic::ColorBombEffect(Object& /*fx*/) {}

}  // namespace orbwright
