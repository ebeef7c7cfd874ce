/*
 * Draws lists to a hidden window on SDL's offscreen driver, reads the pixels back and saves them
 * as PNG. Take returns one full picture at a time; Save crops several to the same area and lays
 * them out in a single sheet.
 */
#include "platform/sdl/screenshots.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace orbwright::platform {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kMostColumns = 4;

// Called while the video member is being initialised, because SDL reads these hints as it starts.
// The override priority beats an SDL_VIDEODRIVER set in the environment, and without SDL's signal
// handlers Ctrl+C ends the process as usual.
std::uint32_t OffscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_INIT_VIDEO;
}

}  // namespace

Screenshots::Screenshots()
    : video(OffscreenVideo()),
      window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN), SDL_DestroyWindow),
      graphics(window.get(), false) {}

Screenshots::Pixels Screenshots::Take(const DrawList& list) {
    graphics.Draw(list);
    Pixels pixels(static_cast<std::size_t>(kWidth) * kHeight);
    if (SDL_RenderReadPixels(graphics.Renderer(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                             kWidth * kBytesPerPixel) != 0)
        throw std::runtime_error(SDL_GetError());
    return pixels;
}

void Screenshots::Save(const std::vector<Pixels>& pictures, const std::string& file) { Save(pictures, file, {}); }

void Screenshots::Save(const std::vector<Pixels>& pictures, const std::string& file, Area area) {
    // The corner is clamped first because the limits on the size depend on it. An area that starts
    // past the right edge shrinks to the last column, one pixel wide.
    area.x = std::clamp(area.x, 0, kWidth - 1);
    area.y = std::clamp(area.y, 0, kHeight - 1);
    area.width = std::clamp(area.width, 1, kWidth - area.x);
    area.height = std::clamp(area.height, 1, kHeight - area.y);
    const auto across = static_cast<std::size_t>(area.width);
    const auto down = static_cast<std::size_t>(area.height);
    const std::size_t columns = std::min<std::size_t>(pictures.size(), kMostColumns);
    // Rounds up: six pictures in four columns need (6 + 3) / 4 = 2 rows.
    const std::size_t rows = (pictures.size() + columns - 1) / columns;
    const std::size_t width = columns * across;
    Pixels sheet(width * rows * down);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t y = 0; y < down; ++y) {
            // Picture 5 of six goes to row 5 / 4 = 1 and column 5 % 4 = 1, counted from 0. Places
            // left over stay zero, which is black.
            std::copy_n(&pictures[i][(area.y + y) * kWidth + area.x], across,
                        &sheet[(i / columns * down + y) * width + i % columns * across]);
        }
    }
    // The surface borrows the sheet's memory instead of copying it, so the sheet has to outlive
    // it.
    const std::shared_ptr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(sheet.data(), static_cast<int>(width), static_cast<int>(rows * down), 32,
                                           static_cast<int>(width * kBytesPerPixel), SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace orbwright::platform
