// The level screen's part in the tutorials.
#include "levelscreen/game_screen.h"

namespace orbwright {}  // namespace orbwright
