// Paint: a paint bubble recolours what lies around it, and a colour-paint level's bubbles jump into its picture.
#include "bubbles/color_bubble.h"
#include "bubbles/special_level_bubbles.h"
#include "rules/game_logic.h"

namespace orbwright {

void GameLogic::ResolvePaintBubbles(Bubble* /*shotBubble*/, PaintBubble& /*paintBubble*/) {}

void GameLogic::PaintColorChunk(ColorBubble& bubble) { bubble.DestroyBubble(); }

}  // namespace orbwright
