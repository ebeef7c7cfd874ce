// The energy orb that falling bubbles fill, and the rocket that a streak of hits loads.
#include "shooter/player_bubbles.h"

namespace orbwright {

void PlayerBubbles::FillEnergyOrb() {}

void PlayerBubbles::OnSpecialBubbleShot(SpecialShot /*kind*/) {}

}  // namespace orbwright
