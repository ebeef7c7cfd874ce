/*
 * Draws a DrawList with an SDL renderer into a centred area of the design's shape. Draw counts the
 * picture, fits viewport and scale to the current output size, and sends the batches in list
 * order, each with the texture that PageOf loads on first use. A hardware renderer gets a batch as
 * it is, while for SDL's software renderer DrawInCells cuts it up first. Pages are stamped with
 * the picture count, which DropUnusedPages goes by.
 */
#include "platform/sdl/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <numeric>
#include <stdexcept>

#include "engine/core/errors.h"
#include "platform/sdl/cell_cutter.h"

namespace orbwright::platform {

SdlSystem::SdlSystem(std::uint32_t systemFlag) : flag(systemFlag) {
    if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(SDL_GetError());
}

SdlSystem::~SdlSystem() { SDL_QuitSubSystem(flag); }

// The smaller ratio is the one at which both sides fit. A design of 1080 by 1920 in a target of
// 1080 by 2400 has ratios 1 and 1.25, so the box keeps its size and starts at y = 240.
Box Letterbox(Vec2 targetSize) {
    const Vec2 ratios = targetSize / kDesignSize;
    return Box::Around(targetSize * 0.5F, kDesignSize * std::min(ratios.x, ratios.y));
}

SdlGraphics::SdlGraphics(SDL_Window* window, bool vsync) {
    // SDL reads this hint when a texture is created, so it has to be set before the first page
    // loads.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* made =
        window != nullptr ? SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0) : nullptr;
    if (made == nullptr) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    renderer.reset(made, SDL_DestroyRenderer);
    SDL_RendererInfo info{};
    drawsInSoftware = SDL_GetRendererInfo(made, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

const SdlGraphics::Page* SdlGraphics::PageOf(const TexturePage& page) {
    // A page that failed to load stays in the map without a texture, so its batches are skipped
    // without another try at the file for as long as the entry is kept.
    const auto [entry, isNew] = pages.try_emplace(page.file);
    Page& loaded = entry->second;
    loaded.lastPicture = picture;
    if (isNew) {
        loaded.texture.reset(IMG_LoadTexture(Renderer(), page.file.c_str()), SDL_DestroyTexture);
        int width = 0;
        int height = 0;
        if (!loaded.texture || SDL_QueryTexture(loaded.texture.get(), nullptr, nullptr, &width, &height) != 0)
            ReportFault(page.file, SDL_GetError());
        loaded.side = std::max(width, height);
    }
    return loaded.texture ? &loaded : nullptr;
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

    // The last picture left its scale behind, and SDL multiplies a viewport by the scale in force,
    // so it goes back to 1 first.
    SDL_RenderSetScale(Renderer(), 1, 1);
    SDL_RenderSetViewport(Renderer(), &viewport);
    SDL_SetRenderDrawColor(Renderer(), 0x14, 0x0C, 0x30, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, so the bars around the area get this colour too.
    SDL_RenderClear(Renderer());
    const Vec2 scale = area.Size() / kDesignSize;
    SDL_RenderSetScale(Renderer(), scale.x, scale.y);
    for (const DrawList::Batch& batch : list.batches) {
        const Page* page = PageOf(*batch.page);
        if (page == nullptr) continue;
        SDL_SetTextureBlendMode(page->texture.get(),
                                batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        if (drawsInSoftware) {
            DrawInCells(list, batch, *page, scale);
        } else {
            // Indices count from the batch's own first vertex, which is why the vertex pointer is
            // moved there.
            SDL_RenderGeometry(Renderer(), page->texture.get(),
                               reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
                               batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount);
        }
    }
}

// Each triangle has vertices of its own, so that SDL draws them all as triangles: two that make an upright rectangle
// would otherwise be drawn another way, which fills one that reads a single row or column of its texture with plain
// colour.
void SdlGraphics::DrawInCells(const DrawList& list, const DrawList::Batch& batch, const Page& page, Vec2 scale) {
    cut.clear();
    // Vertices are in design units, so the cell side is divided by the scale: at scale 0.5 a side
    // of 100 becomes 200 units, which again cover 100 pixels.
    CutIntoCells(std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount),
                 std::span(list.indices).subspan(batch.firstIndex, batch.indexCount), Box{Vec2(0), kDesignSize},
                 Vec2(static_cast<float>(SafeCellSide(page.side))) / scale, cut);
    // Holds 0, 1, 2 and so on, and only ever grows; a smaller batch uses just the front of it.
    if (inOrder.size() < cut.size()) {
        inOrder.resize(cut.size());
        std::iota(inOrder.begin(), inOrder.end(), 0);
    }
    SDL_RenderGeometry(Renderer(), page.texture.get(), reinterpret_cast<const SDL_Vertex*>(cut.data()),
                       static_cast<int>(cut.size()), inOrder.data(), static_cast<int>(cut.size()));
}

void SdlGraphics::DropUnusedPages() {
    std::erase_if(pages, [this](const auto& entry) { return entry.second.lastPicture != picture; });
}

}  // namespace orbwright::platform
