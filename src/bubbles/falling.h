// A bubble's drop off the board: down to the launcher's height, then a hop or a jump into the energy orb.
#pragma once

#include "engine/engine.h"

namespace orbwright {

class Falling : public Component {
public:
    enum class Exit { Hop, IntoOrb };

    // OnAddFen runs when the bubble has gone, just before it returns to its pool.
    void Fall(Exit exit, Callback<> OnAddFen);
    bool IsFalling() const { return falling && IsLive(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

private:
    Routine Drop(Exit exit, Callback<> OnAddFen);

    bool falling = false;
    Ref<SpriteRenderer> spriteRenderer;
    std::optional<SortingLayer> base_layout;
    Tween fade;
};

}  // namespace orbwright
