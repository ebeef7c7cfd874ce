/*
 * Reads and writes whole files as raw bytes, turning a failed open or write into a DataError that
 * carries the path.
 */
#include "levels/files.h"

#include <fstream>
#include <sstream>

#include "engine/core/errors.h"

namespace orbwright::levels {

using engine::DataError;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file.string(), "cannot be read");
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    // Flushing before the test pushes the buffered bytes out, so a failed open or a full disk
    // shows up here.
    if (!stream.flush()) throw DataError(file.string(), "cannot be written");
}

}  // namespace orbwright::levels
