/*
 * Renders SVG sheets into sprites, packs these into PNG pages and writes one JSON index of the
 * pages. BakeAtlases groups the sheets by atlas and handles the groups in parallel; each yields
 * its pages and definitions as JSON text, which is remembered beside a stamp file. The results are
 * then merged in one thread, where a sprite name used twice is refused. Last, the index is written
 * and files that no result names are removed.
 */
#include "bake/atlases.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <map>

#include "bake/sheet.h"
#include "bake/typeface.h"

namespace orbwright::bake {
namespace {

constexpr std::string_view kSharedSheet = "art/shared.svg";
// The letters share a texture with the panels that they stand on.
constexpr std::string_view kInterfaceAtlas = "Common";
constexpr int kPageWidth = 2048;
constexpr int kTallestPage = 4096;
// Clear space on each side of a sprite, filled with its edge colours. The largest sprite of a
// sheet is 2040 pixels, so with 2 * 2 of padding it takes 2044 of the page's 2048.
constexpr int kPadding = 2;

using Pixel = std::array<std::uint8_t, 4>;

// Straight alpha. A clear pixel takes its neighbours' colour, or filtering would darken every edge.
Pixel StraightPixel(const Surface& surface, int x, int y) {
    // Coordinates outside the surface take the nearest edge pixel, so the padding repeats the
    // edge: column -2 reads column 0.
    const auto at = [&surface](int column, int row) {
        return surface.At(std::clamp(column, 0, surface.Width() - 1), std::clamp(row, 0, surface.Height() - 1));
    };
    const std::uint32_t own = at(x, y);
    std::uint32_t source = own;
    // i walks the 3 x 3 block around the pixel: i % 3 - 1 is the step in columns, i / 3 - 1 the
    // one in rows. Alpha is the top byte, so the largest value belongs to the most opaque
    // neighbour.
    for (int i = 0; i < 9 && own == 0; ++i) source = std::max(source, at(x + i % 3 - 1, y + i / 3 - 1));
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0) return {};
    const auto channel = [=](int shift) {
        // Undoes the premultiplication: a red of 64 under an alpha of 128 becomes 64 * 255 / 128 =
        // 127. The limit keeps a channel larger than its alpha from wrapping round in a byte.
        return static_cast<std::uint8_t>(std::min(255U, (source >> shift & 0xFF) * 255 / alpha));
    };
    // Red, green, blue, alpha, as the PNG writer takes them. The alpha is the pixel's own, so a
    // clear pixel that borrowed a colour stays clear.
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(own >> 24)};
}

JsonText WritePage(const std::vector<Picture>& pictures, const std::vector<stbrp_rect>& places,
                   const std::string& atlas, const fs::path& file) {
    // The page is cut to what was packed: a place at x = 100 that is 50 wide needs a width of 150.
    int width = 0;
    int height = 0;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    JsonText sprites = JsonText::Object();
    for (const stbrp_rect& place : places) {
        // The id is the picture's index, given in Pack. It still holds after the places have been
        // reordered.
        const Picture& picture = pictures[place.id];
        for (int y = 0; y < place.h; ++y) {
            for (int x = 0; x < place.w; ++x)
                pixels[(place.y + y) * width + place.x + x] =
                    StraightPixel(picture.surface, x - kPadding, y - kPadding);
        }
        const auto [left, top, right, bottom] = picture.slice;
        // The rectangle in the page without its padding, then size and pivot in design pixels,
        // then the slice. The numbers carry no names, so their order is part of the format.
        sprites.Add(picture.name, std::vector<JsonText>{place.x + kPadding, place.y + kPadding, picture.surface.Width(),
                                                        picture.surface.Height(), picture.size.x, picture.size.y,
                                                        picture.pivot.x, picture.pivot.y, left, top, right, bottom});
    }
    if (stbi_write_png(file.c_str(), width, height, sizeof(Pixel), pixels.data(), 0) == 0)
        throw DataError(file.string(), "cannot be written");
    return JsonText::Object({{"file", file.filename().string()},
                             {"atlas", atlas},
                             {"size", std::vector{width, height}},
                             {"sprites", sprites}});
}

// Returns the pages' entries for the index.
std::vector<JsonText> Pack(const std::vector<Picture>& pictures, const std::string& atlas, const fs::path& folder) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(pictures.size());
    for (const Picture& picture : pictures)
        waiting.push_back({static_cast<int>(waiting.size()), picture.surface.Width() + 2 * kPadding,
                           picture.surface.Height() + 2 * kPadding});
    std::vector<JsonText> pages;
    while (!waiting.empty()) {
        stbrp_context packer;
        // With as many nodes as the page has columns, stb_rect_pack need not round widths up.
        std::vector<stbrp_node> nodes(kPageWidth);
        stbrp_init_target(&packer, kPageWidth, kTallestPage, nodes.data(), kPageWidth);
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
        // Places still waiting move to the front, and the range returned is the rest, those that
        // were packed.
        const auto packed =
            std::ranges::partition(waiting, [](const stbrp_rect& place) { return place.was_packed == 0; });
        // The number in the file name is the count of pages before this one, so an atlas starts
        // with "Common.0.png".
        pages.push_back(WritePage(pictures, {packed.begin(), packed.end()}, atlas,
                                  folder / fmt::format("{}.{}.png", atlas, pages.size())));
        // What found no room goes on to the next page. The loop ends only if each picture, with
        // its padding, fits an empty page.
        waiting.erase(packed.begin(), packed.end());
    }
    return pages;
}

// Returns the atlas's pages, and where each of its sprites is defined.
std::string BakeAtlas(const std::string& atlas, const std::vector<SourceFile>& sheets, const SourceFile& shared,
                      const fs::path& folder) {
    std::vector<Picture> pictures;
    for (const SourceFile& sheet : sheets) std::ranges::move(RenderSheet(sheet, shared), std::back_inserter(pictures));
    std::vector<std::vector<std::string>> definitions;
    definitions.reserve(pictures.size());
    // Listed before the letters join the pictures, so letters take no part in the search for
    // duplicate names.
    for (const Picture& picture : pictures) definitions.push_back({picture.name, picture.place});
    if (atlas == kInterfaceAtlas) {
        BakedTypeface typeface = BakeTypeface(ORBWRIGHT_FONT);
        WriteFile(folder / "font.json", typeface.metrics);
        std::ranges::move(typeface.pictures, std::back_inserter(pictures));
    }
    return JsonText::Object({{"pages", Pack(pictures, atlas, folder)}, {"definitions", definitions}}).Dump();
}

}  // namespace

void BakeAtlases(const fs::path& assets, const fs::path& output) {
    const fs::path folder = output / "atlases";
    fs::create_directories(folder);
    // Stands in when there is no shared sheet, so that RenderSheet still has a document to parse.
    SourceFile shared{std::string(kSharedSheet), "<svg/>"};
    // The map's order by name keeps the order of pages in the index the same from run to run.
    std::map<std::string, std::vector<SourceFile>> sheetsByAtlas;
    for (const SourceFile& sheet : ReadSources(assets, "art", ".svg")) {
        if (sheet.name == kSharedSheet) {
            shared = sheet;
        } else {
            sheetsByAtlas[AtlasOf(sheet)].push_back(sheet);
        }
    }

    // One slot for each atlas, made beforehand, so the parallel tasks write without a lock.
    std::vector<std::string> results(sheetsByAtlas.size());
    InParallel(results.size(), [&](std::size_t i) {
        const auto& [atlas, sheets] = *std::next(sheetsByAtlas.begin(), static_cast<std::ptrdiff_t>(i));
        // The shared sheet counts as input of each atlas, so a change there bakes them all again.
        // Sheet names count too, because the definitions quote them.
        std::string inputs = shared.text;
        for (const SourceFile& sheet : sheets) inputs += sheet.name + sheet.text;
        results[i] =
            Remembered(folder / (atlas + ".stamp"), inputs, [&] { return BakeAtlas(atlas, sheets, shared, folder); });
    });

    std::vector<std::string> pages;
    std::set<std::string> files{"index.json", "font.json"};
    std::map<std::string, std::string> placeOfSprite;
    for (const std::string& result : results) {
        const Json baked = Json::Parse(result, "a stamp");
        for (const auto& [name, place] : baked["definitions"].As<std::vector<std::array<std::string, 2>>>()) {
            // Two atlases are baked apart from each other, so a clash between them shows only
            // here. emplace keeps the first place, which the message quotes.
            if (const auto [first, isNew] = placeOfSprite.emplace(name, place); !isNew)
                throw DataError(place, fmt::format("the sprite \"{}\" is also at {}", name, first->second));
        }
        for (const Json& page : baked["pages"].Items()) {
            pages.push_back(page.Dump());
            // An atlas whose sheets are all gone appears in no result, so its old pages and stamp
            // are not listed here and are removed below.
            files.insert({page["file"].As<std::string>(), page["atlas"].As<std::string>() + ".stamp"});
        }
    }
    WriteFile(folder / "index.json", fmt::format("[{}]", fmt::join(pages, ",")));
    RemoveAllBut(folder, [&files](const fs::path& file) { return files.contains(file.filename()); });
}

}  // namespace orbwright::bake
