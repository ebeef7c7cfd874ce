// The hand-made shapes that levels are composed of. Each lives in a text file of motifs/, drawn as a level's grid is
// drawn; docs/levels-tool.md lists the glyphs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace orbwright::levels {

// Where a motif may go: the top of a board, its body, its bottom, or the top of a boss or a paint level.
enum class MotifKind { top, body, base, boss, paint };
NAME_ENUM(MotifKind, top, body, base, boss, paint)

inline constexpr int kLongRow = 11;

struct Motif {
    std::string name;
    MotifKind kind = MotifKind::body;
    // A few bursts drop much of it, which is no way to make a level hard.
    bool weak = false;
    // One glyph a cell, without the spaces. Rows alternate between 11 and 10 cells, starting with 11, and come in
    // pairs so that motifs stack.
    std::vector<std::string> rows;
};

// Throws DataError with the file and line of the mistake.
Motif ParseMotif(std::string_view name, std::string_view text);
// Every *.txt file of the folder, sorted by name.
std::vector<Motif> ReadMotifs(const std::filesystem::path& folder);

}  // namespace orbwright::levels
