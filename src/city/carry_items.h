// The carry items that the player takes into a level: a die is rolled at the start, and its points decide how many
// bubbles become colour bombs or one kind of special, or how many shots are added.
#pragma once

#include "engine/engine.h"
#include "level/tile_info.h"

namespace orbwright {

class FxPool;
class GameScreen;
class Level;
class PlayerBubbles;
struct LevelInfo;

class GamePropsUtility {
public:
    // Calls `end` exactly once: when the carried items are on the board, or at once when none were taken.
    static Routine Carry(Callback<> end, GameScreen& gameScreen, PlayerBubbles& playerBubbles, Level& level,
                         FxPool& fxPool, const LevelInfo& levelInfo);
    // After a win: one of each item taken is used up.
    static void DeleteCarry();
};

}  // namespace orbwright
