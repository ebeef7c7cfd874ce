// The hand that shows the player what to do next on tutorial levels.
#include "shooter/player_bubbles.h"

namespace orbwright {

void PlayerBubbles::ShowGuideHandePop(int /*level*/) {}

void PlayerBubbles::ShowGuide(int /*level*/) {}

void PlayerBubbles::CloseGuideHand(int /*level*/) {}

void PlayerBubbles::ShowNewBubbleGuide(Vec3 /*position*/) {}

}  // namespace orbwright
