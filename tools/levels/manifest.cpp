/*
 * Tells the tool's own level files from hand-made ones by keeping a hash of each text it wrote,
 * beside the campaign's seed and the budget seeds. Before a file is replaced, its present text is
 * hashed and compared with the record.
 */
#include "levels/manifest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/errors.h"
#include "engine/core/json.h"

namespace orbwright::levels {

// FNV-1a in 64 bits. The cast keeps bytes above 127 from being sign-extended into the upper bits.
// Any change here would make the files already recorded look edited.
std::string TextHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

// A level without a record counts as hand-made too.
bool Manifest::IsHandMade(int level, std::string_view text) const {
    const auto found = hashes.find(level);
    return found == hashes.end() || found->second != TextHash(text);
}

Manifest Manifest::Read(const std::filesystem::path& file) {
    Manifest manifest;
    if (!std::filesystem::exists(file)) return manifest;
    const engine::Json json = engine::Json::Parse(ReadFile(file), file.string());
    json.Read("seed", manifest.seed);
    json.Read("budgetSeeds", manifest.budgetSeeds);
    if (const auto levels = json.Find("levels")) {
        for (const auto& [name, hash] : levels->Members()) {
            const int number = std::atoi(name.c_str());
            // Formatting the number back catches names that atoi accepts in part: "07" gives 7 and
            // "12a" gives 12, and neither matches its name.
            if (number <= 0 || fmt::format("{}", number) != name) hash.Fail("a level's number was expected");
            manifest.hashes[number] = hash.As<std::string>();
        }
    }
    return manifest;
}

void Manifest::Write(const std::filesystem::path& file) const {
    std::vector<std::string> levels;
    for (const auto& [number, hash] : hashes) levels.push_back(fmt::format(R"(    "{}": "{}")", number, hash));
    WriteFile(file, fmt::format("{{\n  \"seed\": {},\n  \"budgetSeeds\": [{}],\n  \"levels\": {{\n{}\n  }}\n}}\n", seed,
                                fmt::join(budgetSeeds, ", "), fmt::join(levels, ",\n")));
}

bool MayWrite(const Manifest& manifest, int level, const std::filesystem::path& file) {
    // Existence is tested first because ReadFile throws on a file it cannot open.
    return !std::filesystem::exists(file) || !manifest.IsHandMade(level, ReadFile(file));
}

}  // namespace orbwright::levels
