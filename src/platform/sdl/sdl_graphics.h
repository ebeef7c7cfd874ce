// Draws with an SDL renderer, letterboxed into whatever size its target has.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/device/graphics.h"
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace orbwright::platform {

// Keeps one of SDL's parts running. Throws when it cannot start.
class SdlSystem {
public:
    explicit SdlSystem(std::uint32_t systemFlag);
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem();

private:
    std::uint32_t flag;
};

// The largest box of the design's shape in the middle of a target of this size.
Box Letterbox(Vec2 targetSize);

class SdlGraphics : public GraphicsDevice {
public:
    SdlGraphics(SDL_Window* window, bool vsync);

    void Draw(const DrawList& list) override;
    void DropUnusedPages() override;

    SDL_Renderer* Renderer() const { return renderer.get(); }

private:
    struct Page {
        std::shared_ptr<SDL_Texture> texture;
        int lastPicture = 0;
    };

    SDL_Texture* TextureOf(const TexturePage& page);

    std::shared_ptr<SDL_Renderer> renderer;
    std::map<std::string, Page> pages;
    int picture = 0;
};

}  // namespace orbwright::platform
