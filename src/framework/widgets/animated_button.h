// The game's button: it squashes, runs its handlers a moment after the tap, and then rests for half a second.
#pragma once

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
    Routine RunHandlers();

    bool m_PlayDefaultSound = false;
};

}  // namespace orbwright
