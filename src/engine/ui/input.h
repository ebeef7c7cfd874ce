// The player's finger (the mouse) and keyboard. Positions are design pixels from the bottom left. A frame takes at most
// one press or release from the queue, so each is seen exactly once, however quickly they follow each other.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/signal.h"

namespace orbwright::engine {

struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Key, Text };

    Kind kind = Kind::Move;
    Vec2 position{0};
    // Notches; positive is away from the player.
    float wheel = 0;
    // The key's name ("Space", "Backspace", "A"), or the UTF-8 that was typed.
    std::string text;
};

class InputState {
public:
    void Queue(InputEvent event) { queue.push_back(std::move(event)); }
    // Called by the frame loop.
    void BeginFrame();

    Vec2 Position() const { return position; }
    bool IsHeld() const { return held && !withheld; }
    bool WasPressed() const { return pressed && !withheld; }
    bool WasReleased() const { return released && !withheld; }
    float Wheel() const { return wheel; }
    bool WasKeyPressed(std::string_view name) const;
    bool HasQueued() const { return !queue.empty(); }

    // Keys and typed text, in order.
    Signal<const InputEvent&> onKeyboard;

private:
    friend class PointerDispatcher;

    void Take(const InputEvent& event);

    std::deque<InputEvent> queue;
    Vec2 position{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
    // The press began on a card that holds the game; only that card's controls hear of it.
    bool withheld = false;
    float wheel = 0;
    std::vector<std::string> keys;
};

InputState& Input();

}  // namespace orbwright::engine
