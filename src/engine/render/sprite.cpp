/*
 * Indexes the sprites of the baked atlas pages and hands out light handles that point into the
 * index. Its constructor reads the list of atlases and adds them page by page; lookups then share
 * that one index. Find answers an unknown name with an empty handle, Named throws, and the two
 * readers at the end build on Find to report bad text.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <deque>
#include <map>

#include "engine/core/asset_files.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/shared_state.h"
#include "engine/scene/field_types.h"

namespace orbwright::engine {
namespace {

class SpriteIndex {
public:
    SpriteIndex() {
        for (const Json& page : Json::LoadPatched("atlases/index.json").Items()) AddPage(page);
        plain = sprites.at("plain");
        // With an area of zero, each corner samples the same spot, so a shape of any size gets one
        // even colour.
        plain.uv = Box::Around(plain.uv.Center(), Vec2(0));
    }

    std::map<std::string, SpriteData, std::less<>> sprites;
    SpriteData plain;

private:
    void AddPage(const Json& json) {
        const auto file = Assets().Locate("atlases/" + json["file"].As<std::string>());
        if (!file) json.Fail("the page's file is missing");
        const TexturePage& page = pages.emplace_back(TexturePage{json["atlas"].As<std::string>(), *file});
        const auto pageSize = json["size"].As<Vec2>();
        for (const auto& [name, entry] : json["sprites"].Members()) {
            // The bake measures from the top left.
            const auto [x, y, width, height, sizeX, sizeY, pivotX, pivotY, left, top, right, bottom] =
                entry.As<std::array<float, 12>>();
            // The minimum is the bottom left, so v falls going up: y 10 and height 20 on a page
            // 100 high give 0.3 to 0.1.
            const Box uv{Vec2(x, y + height) / pageSize, Vec2(x + width, y) / pageSize};
            sprites[name] = {name, &page, uv, {sizeX, sizeY}, {pivotX, sizeY - pivotY}, {left, bottom}, {right, top}};
        }
    }

    // A deque does not move its elements as it grows at the end, so the page pointers in the
    // sprites stay good.
    std::deque<TexturePage> pages;
};

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    const auto& sprites = Shared<SpriteIndex>().sprites;
    const auto entry = sprites.find(name);
    return entry != sprites.end() ? Sprite(&entry->second) : Sprite();
}

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw Fault(fmt::format("there is no sprite \"{}\"", name));
    return sprite;
}

std::vector<Sprite> Sprite::AllInAtlas(std::string_view atlas) {
    // Ordered by name, as the map is.
    std::vector<Sprite> all;
    for (const auto& [name, sprite] : Shared<SpriteIndex>().sprites) {
        if (sprite.page->atlas == atlas) all.emplace_back(&sprite);
    }
    return all;
}

Sprite Sprite::Plain() { return Sprite(&Shared<SpriteIndex>().plain); }

const SpriteData* Sprite::operator->() const {
    if (data == nullptr) throw Fault("used an empty Sprite");
    return data;
}

void ReadJson(const Json& json, Sprite& value) {
    // Assigned before the check, so a failed read leaves the value empty.
    value = Sprite::Find(json.As<std::string>());
    if (!value) json.FailExpecting("the name of a sprite");
}

void ParseField(std::string_view text, Sprite& value, const FieldContext&) {
    value = Sprite::Find(text);
    if (!value) ThrowExpected("the name of a sprite", text);
}

}  // namespace orbwright::engine
