// One count of the level screen's input lock, kept by a run of the board rules for as long as it must keep the player
// from shooting.
#pragma once

#include "engine/engine.h"

namespace orbwright {

class GameLogic;
class GameScreen;

// Given back exactly once: by Release, or else when the hold goes, as it does with a routine or callback that is
// stopped midway. Nothing is given back once the attempt has ended or the game quits, or after a restart has set the
// count to 0.
class InputHold {
public:
    InputHold() = default;
    explicit InputHold(GameLogic& logic);
    InputHold(InputHold&& other) noexcept = default;
    InputHold& operator=(InputHold&& other) noexcept;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
    ~InputHold() { Release(); }

    void Release();
    bool IsHeld() const { return round.IsValid(); }

private:
    // Of the attempt that took the hold: it ends with the attempt's waits.
    Ticket attempt;
    Ref<GameScreen> screen;
    // Of the count that this hold added to.
    Ticket round;
};

}  // namespace orbwright
