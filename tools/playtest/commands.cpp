/*
 * Finds the command whose name opens a line and runs it on the rest of that line. Arguments works
 * as a cursor: reads take words from the front of `rest`, which stays trimmed, so an empty `rest`
 * means that nothing is left. It holds views into the caller's text, which must outlive the call.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

namespace orbwright {

std::string_view Arguments::Word() {
    if (rest.empty()) throw CommandError("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    rest = Trimmed(rest.substr(word.size()));
    return word;
}

std::string_view Arguments::Rest() { return std::exchange(rest, {}); }

int Arguments::Int() {
    const std::string_view word = Word();
    if (const auto number = ParseInt(word)) return *number;
    throw CommandError(fmt::format("expected a whole number, found \"{}\"", word));
}

float Arguments::Number() {
    const std::string_view word = Word();
    if (const auto number = ParseFloat(word)) return *number;
    throw CommandError(fmt::format("expected a number, found \"{}\"", word));
}

Vec2 Arguments::Point() {
    const float x = Number();
    return {x, Number()};
}

bool Arguments::Take(std::string_view word) {
    // Reads through a copy, so a different word leaves the cursor where it was.
    if (rest.empty() || Arguments(rest).Word() != word) return false;
    Word();
    return true;
}

std::size_t Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string_view word = Word();
    if (const auto index = FindName(choices, word)) return *index;
    throw CommandError(fmt::format("expected {}, found \"{}\"", OneOf(choices), word));
}

void Arguments::End() const {
    if (!rest.empty()) throw CommandError(fmt::format("unexpected \"{}\"", rest));
}

void RunCommand(Playtest& test, std::string_view line, JsonText& answer) {
    for (const auto table : {RunCommands(), InputCommands(), LookCommands(), LevelCommands()}) {
        for (const Command& command : table) {
            // Starts afresh for each command, since a half-matched name of two words has already
            // taken its first.
            Arguments arguments(line);
            if (!std::ranges::all_of(Split(command.name),
                                     [&arguments](std::string_view word) { return arguments.Take(word); }))
                continue;
            command.run(test, arguments, answer);
            // Leftovers are refused after the command has run, so its effects stay. A command that
            // must refuse them earlier calls End itself.
            arguments.End();
            return;
        }
    }
    throw CommandError(fmt::format("unknown command \"{}\"", line));
}

}  // namespace orbwright
