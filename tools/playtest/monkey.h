// A player who taps, drags, shoots, waits and changes the clock at random.
#pragma once

#include "playtest/playtest.h"

namespace orbwright {

// Throws CommandError when the game offers nothing to do for a long time.
void RunMonkey(Playtest& test, float seconds);

}  // namespace orbwright
