/*
 * Locates the shipped assets and the save folder by probing the disk and the environment, and
 * makes scratch folders for callers that need a place to write.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace orbwright::platform {

namespace fs = std::filesystem;

std::string ShippedAssetsFolder() {
    // The link names the running binary, so the result does not depend on the current directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& candidate : {programFolder / "assets", programFolder / "../share/orbwright"}) {
        // A folder without its atlas index is passed over for the next candidate.
        if (fs::exists(candidate / "atlases/index.json")) return candidate;
    }
    throw std::runtime_error("The game's assets are not in " + (programFolder / "assets").string() +
                             "; run ./play to build them.");
}

std::string DefaultDataFolder() {
    // XDG paths must be absolute, so a value such as "saves" falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return fs::path(data) / "orbwright";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0)
        return fs::path(home) / ".local/share/orbwright";
    throw std::runtime_error("There is no home folder to save in; name one with --data-dir.");
}

// mkdtemp replaces the X's in place, so afterwards path holds the folder's real name.
TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "orbwright-XXXXXX") {
    if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("Cannot make the folder " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all does not throw for a file it cannot delete, as a destructor
    // must not.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view file, std::string_view contents) const {
    const fs::path target = fs::path(path) / file;
    fs::create_directories(target.parent_path());
    if (!(std::ofstream(target, std::ios::binary) << contents))
        throw std::runtime_error("Cannot write " + target.string());
}

}  // namespace orbwright::platform
