// What the tool wrote. A level file whose text no longer has the recorded hash was edited by hand, and the tool leaves
// it alone from then on.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/files.h"

namespace orbwright::levels {

// FNV-1a of the text, in hex.
std::string TextHash(std::string_view text);

struct Manifest {
    int seed = 1;
    // The seeds that the shot budgets came from; a report plays others.
    std::vector<int> budgetSeeds;
    std::map<int, std::string> hashes;

    // Never written by the tool, or written and since edited.
    bool IsHandMade(int level, std::string_view text) const;
    void Record(int level, std::string_view text) { hashes[level] = TextHash(text); }

    // A missing file is an empty manifest. Throws DataError for a broken one.
    static Manifest Read(const std::filesystem::path& file);
    void Write(const std::filesystem::path& file) const;
};

// May the tool write this file: it is missing, or it still says what the tool wrote.
bool MayWrite(const Manifest& manifest, int level, const std::filesystem::path& file);

}  // namespace orbwright::levels
