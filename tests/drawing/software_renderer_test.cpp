// SDL's own renderer, which draws without a graphics card, draws a whole screen from far into a page as large as the
// game's largest, once the frame's triangles reach it cut into cells.
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <tuple>

#include "platform/folders.h"
#include "platform/sdl/screenshots.h"

namespace orbwright {
namespace {

// A page of the size of the game's largest, plain but for blocks of colour in its far corner.
class FarIntoALargePage : public testing::Test {
protected:
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 2700;

    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        const std::shared_ptr<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        for (const auto& [x, y, color] : {std::tuple{1648, 2300, 0xFF0000U}, std::tuple{1848, 2300, 0x00FF00U},
                                          std::tuple{1648, 2500, 0xFFFF00U}, std::tuple{1848, 2500, 0xFFFFFFU}}) {
            const SDL_Rect block{x, y, 200, 200};
            SDL_FillRect(surface.get(), &block,
                         SDL_MapRGBA(surface->format, color >> 16, (color >> 8) & 0xFF, color & 0xFF, 255));
        }
        if (IMG_SavePNG(surface.get(), page.file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
    }
    void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

    // The whole screen, showing this part of the page.
    DrawList Showing(Vec2 uvMin, Vec2 uvMax, std::array<std::uint8_t, 4> color) const {
        DrawList list;
        list.vertices = {{{0, kDesignSize.y}, color, {uvMin.x, uvMax.y}},
                         {kDesignSize, color, uvMax},
                         {{kDesignSize.x, 0}, color, {uvMax.x, uvMin.y}},
                         {{0, 0}, color, uvMin}};
        list.indices = {0, 1, 2, 0, 2, 3};
        list.batches = {{.page = &page, .vertexCount = 4, .indexCount = 6}};
        return list;
    }

    static std::uint32_t PixelAt(const platform::Screenshots::Pixels& picture, float x, float y) {
        return picture[static_cast<std::size_t>(y * platform::Screenshots::kHeight) * platform::Screenshots::kWidth +
                       static_cast<std::size_t>(x * platform::Screenshots::kWidth)] &
               0xFFFFFFU;
    }
    static std::set<std::uint32_t> ColoursOf(const platform::Screenshots::Pixels& picture) {
        std::set<std::uint32_t> colours;
        for (const std::uint32_t pixel : picture) colours.insert(pixel & 0xFFFFFFU);
        return colours;
    }

    platform::TemporaryFolder folder;
    TexturePage page{"Test", folder.Path() + "/page.png"};
};

TEST_F(FarIntoALargePage, TheSoftwareRendererDrawsTheWholeScreenFromIt) {
    platform::Screenshots screen;
    // One texel of the white block, as plain colours are drawn.
    const Vec2 texel{1900.5F / kWidth, 2650.5F / kHeight};
    EXPECT_THAT(ColoursOf(screen.Take(Showing(texel, texel, {200, 100, 50, 255}))), testing::ElementsAre(0xC86432U));

    // The four blocks, each a quarter of the screen.
    const auto blocks = screen.Take(Showing({1648.0F / kWidth, 2300.0F / kHeight}, Vec2(1), {255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(blocks, 0.25F, 0.25F), 0xFF0000U);
    EXPECT_EQ(PixelAt(blocks, 0.75F, 0.25F), 0x00FF00U);
    EXPECT_EQ(PixelAt(blocks, 0.25F, 0.75F), 0xFFFF00U);
    EXPECT_EQ(PixelAt(blocks, 0.75F, 0.75F), 0xFFFFFFU);
}

}  // namespace
}  // namespace orbwright
