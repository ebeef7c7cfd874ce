// Keeps the lowest row at one height on the screen, until the top row has come down to the top line.
#pragma once

#include "level/game_info.h"

namespace orbwright {

class GameScreen;

class GameScroll : public Component {
public:
    void Bind(Fields& fields) override;

    void SetGameInfo(Object& line);
    void Reset();
    // Checks the goals and moves the field after a wait, which is longer after a long effect. Replaces a pending
    // scroll, but never shortens its wait.
    void PerformScroll(bool isFlower);
    bool CanScrollDown() const;
    // One step of the turkey's drops. False when the field may not move.
    bool ScrollForTurkey(float time);

    // The ghosts' phase for the coming shot: present in the grid, or not.
    bool ghostType = true;

private:
    Routine Scroll(float delay);
    bool MayMove(int rows) const;
    // Releases one input lock when the move has ended.
    void MoveField(int rows, float seconds);

    Ref<GameScreen> gameScreen;
    Ref<Object> topLine;
    RoutineHandle pending;
    // The game time at which the pending scroll is due.
    double pendingUntil = 0;
    int prevLevelGround = 0;
    // The top row rests against the top line; from then on the field only moves up.
    bool isScrollDisabled = false;
    // The ground has changed once in this scene.
    bool scrolled = false;
};

}  // namespace orbwright
