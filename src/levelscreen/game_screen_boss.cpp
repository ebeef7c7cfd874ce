// Boss levels: the board is refilled after the boss has been hit, and hammers come back when none is left.
#include "bubbles/boss_bubbles.h"
#include "levelscreen/game_screen.h"

namespace orbwright {

Vec3 GameScreen::BossPosition() const { return bossGo ? bossGo->Self().Position() : Vec3(0); }

void GameScreen::HandleEvent(const HitBossEvent& /*event*/) {}

void GameScreen::HandleEvent(const TryAddBubble& /*event*/) {}

}  // namespace orbwright
