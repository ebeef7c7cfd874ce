// The seed on which the bot wins each level: the tests play every level once on its own seed.
//
// One level a line, its name and the seed: `12 3` for level 12, `Thanks2 1` for the holiday event's second. Lines
// that start with `#` are comments.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace orbwright::levels {

struct LevelName {
    // One of the holiday event's levels rather than the campaign's.
    bool holiday = false;
    int number = 0;

    auto operator<=>(const LevelName&) const = default;
    // "12", or "Thanks2".
    std::string Text() const;
    // Throws DataError.
    static LevelName Parse(std::string_view text);
};

using WinningSeeds = std::map<LevelName, int>;

// A missing file holds no seeds. Throws DataError, with the line, for a broken one.
WinningSeeds ReadSeeds(const std::filesystem::path& file);
void WriteSeeds(const std::filesystem::path& file, const WinningSeeds& seeds);

}  // namespace orbwright::levels
