// Taps, drags and keys, by hand or at random.
#include "engine/ui/input.h"
#include "playtest/commands.h"
#include "playtest/monkey.h"

namespace orbwright {
namespace {

void Tap(Playtest& test, Arguments& arguments, JsonText&) {
    const auto words = Split(arguments.Peek());
    // Peek leaves the words unread for the branch that takes them. "120 300" is a point, while
    // "Level 3" goes whole to the tap by name.
    if (words.size() == 2 && ParseFloat(words[0]) && ParseFloat(words[1])) {
        test.Tap(arguments.Point());
    } else if (words.empty()) {
        throw CommandError("expected a point or a name");
    } else {
        test.Tap(arguments.Rest());
    }
}

// Queues one event and steps the game once, so the command does not return with the event queued
// and no step taken since. The running check comes first, so nothing is queued for a game that is
// not running.
void Send(Playtest& test, InputEvent event) {
    test.RequireRunning();
    Input().Queue(std::move(event));
    test.Step();
}

// "key" and "type" take the whole rest of the line, so text with spaces inside arrives as one
// event. Spaces around it are trimmed away.
constexpr auto kCommands = std::to_array<Command>({
    {"tap", Tap},
    {"press", [](Playtest& test, Arguments& arguments, JsonText&) { test.Press(arguments.Point()); }},
    {"move", [](Playtest& test, Arguments& arguments, JsonText&) { test.Move(arguments.Point()); }},
    {"release", [](Playtest& test, Arguments&, JsonText&) { test.Release(); }},
    {"wheel", [](Playtest& test, Arguments& arguments,
                 JsonText&) { Send(test, {.kind = InputEvent::Kind::Wheel, .wheel = arguments.Number()}); }},
    {"key", [](Playtest& test, Arguments& arguments,
               JsonText&) { Send(test, {.kind = InputEvent::Kind::Key, .text = std::string(arguments.Rest())}); }},
    {"type", [](Playtest& test, Arguments& arguments,
                JsonText&) { Send(test, {.kind = InputEvent::Kind::Text, .text = std::string(arguments.Rest())}); }},
    {"monkey", [](Playtest& test, Arguments& arguments, JsonText&) { RunMonkey(test, arguments.Number()); }},
});

}  // namespace

std::span<const Command> InputCommands() { return kCommands; }

}  // namespace orbwright
