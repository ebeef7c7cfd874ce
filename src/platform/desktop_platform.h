// The platform of the real game.
#pragma once

#include <memory>
#include <string>

#include "engine/core/device/platform.h"

namespace orbwright::platform {

class DesktopPlatform {
public:
    // Throws, with a message for the player, when the saved data or the display cannot be had.
    explicit DesktopPlatform(const std::string& dataFolder);
    ~DesktopPlatform();

    Platform& Interfaces();
    // Runs frames in the window until it is closed.
    void Run(Runtime& runtime);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace orbwright::platform
