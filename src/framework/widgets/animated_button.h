// The game's button: it squashes, runs its handlers a moment after the tap, and then rests for half a second. A tap
// whose button has been covered in that moment, by a popup or a guide that opened over it, runs nothing.
#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace orbwright {

class AnimatedButton : public Control {
public:
    void Bind(Fields& fields) override;
    bool AcceptsInput() const override { return !BlockInput && Control::AcceptsInput(); }
    void OnClick(const PointerEvent& event) override;

    // Works even while the button is not interactable.
    void Press();

    bool BlockInput = false;

protected:
    void OnDisable() override { BlockInput = false; }

private:
    Routine Rest();
    // `tappedAt` is where a player's tap fell; a press from code has none and is never covered.
    Routine RunHandlers(std::optional<Vec2> tappedAt);
    void Squash(std::optional<Vec2> tappedAt);
    bool IsCovered(Vec2 tappedAt) const;

    bool m_PlayDefaultSound = false;
};

}  // namespace orbwright
