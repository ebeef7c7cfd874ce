// The game's files, by their path below the assets folder ("config/Services.json"). Further folders can be laid over
// the shipped one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbwright::engine {

class AssetFiles {
public:
    // The shipped folder comes first; each later one is laid over those before it.
    explicit AssetFiles(std::vector<std::string> layers) : folders(std::move(layers)) {}

    // The topmost file with that path, for libraries that open files themselves.
    std::optional<std::string> Locate(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    // Every layer's version of the file, the shipped one first.
    std::vector<std::string> ReadLayers(std::string_view path) const;
    // The sorted paths of all files in and below a folder, relative to it.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::vector<std::string> folders;
};

const AssetFiles& Assets();

}  // namespace orbwright::engine
