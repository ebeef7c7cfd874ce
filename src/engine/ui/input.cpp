/*
 * Turns queued input events into the pointer and keyboard state of one frame. BeginFrame clears
 * what lasts a single frame, then feeds events to Take until one counts as a press or release; the
 * rest wait for the next frame.
 */
#include "engine/ui/input.h"

#include "engine/core/errors.h"
#include "engine/core/shared_state.h"
#include "engine/scene/runtime.h"

namespace orbwright::engine {

void InputState::BeginFrame() {
    pressed = released = false;
    wheel = 0;
    keys.clear();
    while (!queue.empty() && !pressed && !released) {
        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        Take(event);
    }
}

void InputState::Take(const InputEvent& event) {
    using enum InputEvent::Kind;
    const bool gameIsHeld = Runtime::Current().IsTimeHeld();
    if (gameIsHeld && (event.kind == Key || event.kind == Text)) return;
    switch (event.kind) {
        case Press:
            pressed = !std::exchange(held, true);
            // Stays as it is until the next press, so the release of a withheld press is hidden
            // too, even if time runs again by then.
            withheld = gameIsHeld;
            break;
        case Release: released = std::exchange(held, false); break;
        case Wheel: wheel += event.wheel; return;
        case Key: keys.push_back(event.text); [[fallthrough]];
        case Text: Contain([] { return "a keyboard listener"; }, [&] { onKeyboard.Emit(event); }); return;
        case Move: break;
    }
    position = event.position;
}

bool InputState::WasKeyPressed(std::string_view name) const { return std::ranges::find(keys, name) != keys.end(); }

InputState& Input() { return Shared<InputState>(); }

}  // namespace orbwright::engine
