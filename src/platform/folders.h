// Where the game's files are on a desktop.
#pragma once

#include <string>

namespace orbwright::platform {

// The shipped assets: beside the program in a build folder, or in ../share/orbwright when installed. Throws when there
// are none.
std::string ShippedAssetsFolder();
// "orbwright" in the user's XDG data folder.
std::string DefaultDataFolder();

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    // Makes the folders on the way.
    void Write(std::string_view file, std::string_view contents) const;

private:
    std::string path;
};

}  // namespace orbwright::platform
