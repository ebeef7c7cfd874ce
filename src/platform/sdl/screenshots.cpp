#include "platform/sdl/screenshots.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace orbwright::platform {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kMostColumns = 4;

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

void Screenshots::Save(const std::vector<Pixels>& pictures, const std::string& file) {
    const std::size_t columns = std::min<std::size_t>(pictures.size(), kMostColumns);
    const std::size_t rows = (pictures.size() + columns - 1) / columns;
    const std::size_t width = columns * kWidth;
    Pixels sheet(width * rows * kHeight);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t y = 0; y < kHeight; ++y) {
            std::copy_n(&pictures[i][y * kWidth], kWidth,
                        &sheet[(i / columns * kHeight + y) * width + i % columns * kWidth]);
        }
    }
    const std::shared_ptr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(sheet.data(), static_cast<int>(width), static_cast<int>(rows * kHeight), 32,
                                           static_cast<int>(width * kBytesPerPixel), SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace orbwright::platform
