/*
 * Finds sprites by atlas and name, loading an atlas when it is first asked for and keeping it in a
 * shared map. Each atlas builds its index of lowered names on its first lookup. The index holds
 * positions in the sprite list, so that list must not be reordered afterwards.
 */
#include "framework/res_manager.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/shared_state.h"

namespace orbwright {
namespace {

constexpr std::string_view kAtlasFolder = "Atlas/";

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // std::tolower is undefined for negative values, which a plain char may hold.
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

}  // namespace

void ObwSpriteAtlas::Initialize() {
    if (!nameToIndex.empty()) return;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const std::string_view name = sprites[i]->name;
        if (IsNeedHandle(name)) {
            NameHandler(name, i);
        } else {
            // emplace keeps the first of two sprites whose names come out equal.
            nameToIndex.emplace(Lowered(name), i);
        }
    }
}

void ObwSpriteAtlas::NameHandler(std::string_view name, std::size_t index) {
    // "Star_dark" is indexed as "star".
    nameToIndex.emplace(Lowered(name.substr(0, name.find('_'))), index);
}

Sprite ObwSpriteAtlas::GetSprite(std::string_view spriteName) {
    Initialize();
    const auto entry = nameToIndex.find(Lowered(spriteName));
    return entry != nameToIndex.end() ? sprites[entry->second] : Sprite();
}

ObwSpriteAtlas* ResManager::GetAtlas(std::string_view path) {
    auto& loaded = Shared<ResManager>().mAtlasList;
    if (const auto known = loaded.find(path); known != loaded.end()) return &known->second;
    auto sprites =
        path.starts_with(kAtlasFolder) ? Sprite::AllInAtlas(path.substr(kAtlasFolder.size())) : std::vector<Sprite>();
    // A failed load is not remembered, so the next call tries again. Map entries do not move, so
    // pointers handed out earlier outlast later loads.
    return sprites.empty() ? nullptr : &loaded.emplace(path, std::move(sprites)).first->second;
}

Sprite ResManager::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    const std::string path = fmt::format("{}{}", kAtlasFolder, atlasName);
    if (ObwSpriteAtlas* atlas = GetAtlas(path)) return atlas->GetSprite(spriteName);
    LogError("GetAtlas[{}] is not found!", path);
    LogError("GetAtlas[{}] try sprite:{} is not found!", path, spriteName);
    return {};
}

}  // namespace orbwright
