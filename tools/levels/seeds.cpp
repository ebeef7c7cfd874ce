/*
 * Reads and writes the text file that maps levels to seeds. ReadSeeds splits each line at its
 * first space, LevelName::Parse takes the part before it and Number the part after, and errors
 * gain the file and line on the way out. WriteSeeds rebuilds the whole file from the map, so
 * comments added by hand do not outlast a rewrite.
 */
#include "levels/seeds.h"

#include <fmt/format.h>
#include <charconv>
#include <optional>
#include <sstream>

#include "engine/core/errors.h"
#include "levels/files.h"

namespace orbwright::levels {

namespace {

constexpr std::string_view kHoliday = "Thanks";

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that is no digit, so the end check is what
    // refuses "12x"; it also takes a minus sign, hence the test for negatives.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::string LevelName::Text() const { return fmt::format("{}{}", holiday ? kHoliday : "", number); }

LevelName LevelName::Parse(std::string_view text) {
    LevelName name{.holiday = text.starts_with(kHoliday)};
    if (name.holiday) text.remove_prefix(kHoliday.size());
    const std::optional<int> number = Number(text);
    // Holiday levels count from 1, while a plain 0 passes.
    if (!number || (name.holiday && *number == 0))
        throw engine::DataError(std::string(text), "is no level: a number, or Thanks and a number, was expected");
    name.number = *number;
    return name;
}

WinningSeeds ReadSeeds(const std::filesystem::path& file) {
    WinningSeeds seeds;
    if (!std::filesystem::exists(file)) return seeds;
    std::istringstream lines(ReadFile(file));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) continue;
        const auto place = [&] { return fmt::format("{}:{}", file.string(), lineNumber); };
        const std::size_t space = line.find(' ');
        // Everything after the first space has to be the number, so a second space or a trailing
        // one makes the line an error.
        const std::optional<int> seed =
            space == std::string::npos ? std::nullopt : Number(std::string_view(line).substr(space + 1));
        if (!seed) throw engine::DataError(place(), "a level and its seed were expected, as in \"12 3\"");
        LevelName name;
        try {
            name = LevelName::Parse(std::string_view(line).substr(0, space));
        } catch (const engine::DataError&) {
            // Parse knows only the name it was given; this puts the file and line in front.
            throw engine::DataError(place(), fmt::format("\"{}\" is no level", line.substr(0, space)));
        }
        // emplace leaves an existing entry alone and reports it, so "12 3" followed by "12 5"
        // throws rather than letting one seed win.
        if (!seeds.emplace(name, *seed).second)
            throw engine::DataError(place(), fmt::format("level {} has a seed already", name.Text()));
    }
    return seeds;
}

void WriteSeeds(const std::filesystem::path& file, const WinningSeeds& seeds) {
    std::string text =
        "# A seed on which the bot wins each level: `printf 'launch\\nlevel 12\\nautoplay\\n' | build/playtest --seed "
        "3`.\n"
        "# Written by `build/levels report` and `build/levels seeds`.\n";
    // The map's order puts campaign levels before holiday ones, each by number, so 9 comes before
    // 12.
    for (const auto& [name, seed] : seeds) text += fmt::format("{} {}\n", name.Text(), seed);
    WriteFile(file, text);
}

}  // namespace orbwright::levels
