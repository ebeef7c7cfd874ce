// The level screen's part in the tutorials.
#include "levelscreen/game_screen.h"

namespace orbwright {

void GameScreen::setOrder(int /*level*/) {}

void GameScreen::recoveryButton(int /*level*/) {}

}  // namespace orbwright
