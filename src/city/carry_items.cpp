#include "city/carry_items.h"

namespace orbwright {

Routine GamePropsUtility::Carry(Callback<> end, GameScreen& /*gameScreen*/, PlayerBubbles& /*playerBubbles*/,
                                Level& /*level*/, FxPool& /*fxPool*/, const LevelInfo& /*levelInfo*/) {
    co_await NextFrame();
    end();
}

void GamePropsUtility::DeleteCarry() {}

}  // namespace orbwright
