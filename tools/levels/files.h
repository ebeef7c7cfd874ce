// Whole files in and out, with the file's name in the error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orbwright::levels {

// Throws DataError.
std::string ReadFile(const std::filesystem::path& file);
// Makes the folders on the way.
void WriteFile(const std::filesystem::path& file, std::string_view text);

}  // namespace orbwright::levels
