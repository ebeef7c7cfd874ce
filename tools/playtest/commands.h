// The playtest's command language. Each file of commands has a table.
#pragma once

#include <span>

#include "playtest/playtest.h"

namespace orbwright {

// The rest of a command's line. Everything here throws CommandError.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(Trimmed(text)) {}

    bool IsEmpty() const { return rest.empty(); }
    std::string_view Peek() const { return rest; }
    std::string_view Word();
    std::string_view Rest();
    int Int();
    float Number();
    Vec2 Point();
    // Takes the next word only when it is this one.
    bool Take(std::string_view word);
    // The place of the next word among the choices.
    std::size_t Choice(std::initializer_list<std::string_view> choices);
    // Refuses anything that is left over.
    void End() const;

private:
    std::string_view rest;
};

struct Command {
    // One word, or two.
    std::string_view name;
    void (*run)(Playtest& test, Arguments& arguments, JsonText& answer);
};

std::span<const Command> RunCommands();
std::span<const Command> InputCommands();
std::span<const Command> LookCommands();
std::span<const Command> LevelCommands();

void RunCommand(Playtest& test, std::string_view line, JsonText& answer);

}  // namespace orbwright
