#include "rules/input_hold.h"

#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"

namespace orbwright {

InputHold::InputHold(GameLogic& logic) : logic(logic), screen(logic.gameScreen) {
    if (!screen) return;
    screen->LockInput();
    round = screen->LockRound();
}

InputHold& InputHold::operator=(InputHold&& other) noexcept {
    if (this != &other) {
        Release();
        logic = std::move(other.logic);
        screen = std::move(other.screen);
        round = std::exchange(other.round, {});
    }
    return *this;
}

void InputHold::Release() {
    if (!std::exchange(round, {}).IsValid()) return;
    // A level that is being left or torn down counts nothing more, nor does one that goes down with the game.
    if (!logic || !screen || logic->hasLeft || Runtime::Current().IsQuitting()) return;
    screen->UnlockInput();
}

}  // namespace orbwright
