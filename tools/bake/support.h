// What baking art and baking sound share: files, stamps, threads and outside programs.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/json.h"

namespace orbwright::bake {

namespace fs = std::filesystem;

struct SourceFile {
    // Relative to the assets folder, for messages.
    std::string name;
    std::string text;
};

// The files with this extension in and below a folder of the assets, sorted.
std::vector<SourceFile> ReadSources(const fs::path& assets, std::string_view folder, std::string_view extension);
std::string ReadFile(const fs::path& file);
// Leaves a file that already says this untouched.
void WriteFile(const fs::path& file, std::string_view text);
void RemoveAllBut(const fs::path& folder, const std::function<bool(const fs::path&)>& keep);

// What `make` gave the last time that it ran for the same inputs, or else what it gives now.
std::string Remembered(const fs::path& stampFile, std::string_view inputs, const std::function<std::string()>& make);

// Calls `work` for 0 to count - 1 on all cores, and rethrows the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// Runs a program, without a shell, and returns what it printed. Throws DataError, at `place`, when it fails.
std::string RunProgram(const std::vector<std::string>& arguments, std::string_view place);

}  // namespace orbwright::bake
