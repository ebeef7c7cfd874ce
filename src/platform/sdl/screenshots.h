// Pictures of the game at half the design size, from the real renderer but with no display.
#pragma once

#include <string>
#include <vector>

#include "platform/sdl/sdl_graphics.h"

namespace orbwright::platform {

class Screenshots {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    using Pixels = std::vector<std::uint32_t>;
    // A part of a picture, in its own pixels.
    struct Area {
        int x = 0;
        int y = 0;
        int width = kWidth;
        int height = kHeight;
    };

    Screenshots();

    Pixels Take(const DrawList& list);
    // Writes the pictures, or that part of each, side by side as one PNG. Throws when it cannot.
    static void Save(const std::vector<Pixels>& pictures, const std::string& file);
    static void Save(const std::vector<Pixels>& pictures, const std::string& file, Area area);

private:
    SdlSystem video;
    std::shared_ptr<SDL_Window> window;
    SdlGraphics graphics;
};

}  // namespace orbwright::platform
