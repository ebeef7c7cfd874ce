/*
 * Looks files up across a stack of folders in which a later folder covers the earlier ones. Locate
 * and Read answer with the topmost file, ReadLayers with every version, and List with the merged
 * names. A file that is not there gives an empty answer, but one that is found and cannot be
 * opened throws a DataError.
 */
#include "engine/core/asset_files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/errors.h"

namespace orbwright::engine {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> FileIn(const std::string& folder, std::string_view path) {
    std::string file = folder + '/' + std::string(path);
    std::error_code ignored;
    // With the error code this call does not throw; a path that cannot be examined counts as
    // absent.
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

std::string Contents(const std::string& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file, "cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

}  // namespace

std::optional<std::string> AssetFiles::Locate(std::string_view path) const {
    std::optional<std::string> topmost;
    // The search runs through to the last folder, since a later match replaces an earlier one.
    for (const std::string& folder : folders) {
        if (auto file = FileIn(folder, path)) topmost = std::move(file);
    }
    return topmost;
}

std::optional<std::string> AssetFiles::Read(std::string_view path) const {
    const auto file = Locate(path);
    return file ? std::optional(Contents(*file)) : std::nullopt;
}

std::vector<std::string> AssetFiles::ReadLayers(std::string_view path) const {
    std::vector<std::string> layers;
    for (const std::string& folder : folders) {
        if (const auto file = FileIn(folder, path)) layers.push_back(Contents(*file));
    }
    return layers;
}

std::vector<std::string> AssetFiles::List(std::string_view folder) const {
    // The set keeps a path found in several layers to one entry, and sorts the result.
    std::set<std::string> paths;
    for (const std::string& layer : folders) {
        const fs::path top = fs::path(layer) / folder;
        std::error_code missing;
        // For a layer without this folder the error code makes the iterator an end iterator, so
        // the loop is skipped.
        for (const auto& entry : fs::recursive_directory_iterator(top, missing)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(top).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace orbwright::engine
