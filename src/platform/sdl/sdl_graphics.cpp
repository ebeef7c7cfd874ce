#include "platform/sdl/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/errors.h"

namespace orbwright::platform {

SdlSystem::SdlSystem(std::uint32_t systemFlag) : flag(systemFlag) {
    if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(SDL_GetError());
}

SdlSystem::~SdlSystem() { SDL_QuitSubSystem(flag); }

Box Letterbox(Vec2 targetSize) {
    const Vec2 ratios = targetSize / kDesignSize;
    return Box::Around(targetSize * 0.5F, kDesignSize * std::min(ratios.x, ratios.y));
}

SdlGraphics::SdlGraphics(SDL_Window* window, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* made =
        window != nullptr ? SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0) : nullptr;
    if (made == nullptr) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    renderer.reset(made, SDL_DestroyRenderer);
}

SDL_Texture* SdlGraphics::TextureOf(const TexturePage& page) {
    const auto [entry, isNew] = pages.try_emplace(page.file);
    entry->second.lastPicture = picture;
    if (!isNew) return entry->second.texture.get();
    SDL_Texture* texture = IMG_LoadTexture(Renderer(), page.file.c_str());
    if (texture == nullptr) {
        ReportFault(page.file, SDL_GetError());
    } else {
        entry->second.texture.reset(texture, SDL_DestroyTexture);
    }
    return texture;
}

void SdlGraphics::Draw(const DrawList& list) {
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    ++picture;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    const Box area = Letterbox(Vec2(width, height));
    const SDL_Rect viewport{static_cast<int>(area.min.x), static_cast<int>(area.min.y), static_cast<int>(area.Size().x),
                            static_cast<int>(area.Size().y)};

    SDL_RenderSetScale(Renderer(), 1, 1);
    SDL_RenderSetViewport(Renderer(), &viewport);
    SDL_SetRenderDrawColor(Renderer(), 0x14, 0x0C, 0x30, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(Renderer());
    SDL_RenderSetScale(Renderer(), area.Size().x / kDesignSize.x, area.Size().y / kDesignSize.y);
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* texture = TextureOf(*batch.page);
        if (texture == nullptr) continue;
        SDL_SetTextureBlendMode(texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(Renderer(), texture, reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
                           batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount);
    }
}

void SdlGraphics::DropUnusedPages() {
    std::erase_if(pages, [this](const auto& entry) { return entry.second.lastPicture != picture; });
}

}  // namespace orbwright::platform
