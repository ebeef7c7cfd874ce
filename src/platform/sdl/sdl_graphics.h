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
        // The longer side, in pixels.
        int side = 0;
        int lastPicture = 0;
    };

    const Page* PageOf(const TexturePage& page);
    // SDL's own renderer, which draws without a graphics card, gets its triangles in pieces that it can map.
    void DrawInCells(const DrawList& list, const DrawList::Batch& batch, const Page& page, Vec2 scale);

    std::shared_ptr<SDL_Renderer> renderer;
    bool drawsInSoftware = false;
    std::map<std::string, Page> pages;
    int picture = 0;
    std::vector<DrawList::Vertex> cut;
    std::vector<int> inOrder;
};

}  // namespace orbwright::platform
