#include "rules/input_hold.h"

#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"

namespace orbwright {

InputHold::InputHold(GameLogic& logic) : attempt(logic.WaitTicket()), screen(logic.gameScreen) {
    if (!screen) return;
    screen->LockInput();
    round = screen->LockRound();
}

InputHold& InputHold::operator=(InputHold&& other) noexcept {
    if (this != &other) {
        Release();
        attempt = std::exchange(other.attempt, {});
        screen = std::move(other.screen);
        round = std::exchange(other.round, {});
    }
    return *this;
}

void InputHold::Release() {
    if (!std::exchange(round, {}).IsValid()) return;
    // An attempt that is over or torn down counts nothing more, nor does one that goes down with the game.
    if (!attempt.IsValid() || !screen || Runtime::Current().IsQuitting()) return;
    screen->UnlockInput();
}

}  // namespace orbwright
