// A player that looks at the board and weighs its shots. It acts only by pointer.
#pragma once

#include "playtest/playtest.h"

namespace orbwright {

class GameScreen;

// The level's screen, once the level is built.
Ref<GameScreen> RunningLevel();
// Nothing moves on the board, and a shot would be accepted or a popup waits for a tap.
bool IsLevelReady();

// Presses along the angle, 90 being straight up.
void AimAt(Playtest& test, float degrees);
// Aims, holds and releases. Whether a bubble was fired.
bool ShootAt(Playtest& test, float degrees, float holdSeconds = 0.5F);

// A full orb or a ready rocket, loaded before the shot.
enum class BotSpecial { None, Energy, Rocket };

struct BotChoice {
    float degrees = 90;
    bool swapFirst = false;
    BotSpecial load = BotSpecial::None;
};

BotChoice ChooseShot();
void PlayShot(Playtest& test, const BotChoice& choice);

struct BotResult {
    bool won = false;
    int shots = 0;
    // The shots left as the level was won, before its bonus spends them: covers take shots and give them, so the
    // shots fired do not tell what the level cost.
    int shotsLeft = 0;
};

// Plays until the level is won or the shots have run out.
BotResult Autoplay(Playtest& test);

}  // namespace orbwright
