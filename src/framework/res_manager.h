// Sprites by atlas and by a name in which capitals do not matter.
#pragma once

#include <map>

#include "engine/render/sprite.h"

namespace orbwright {

class ObwSpriteAtlas {
public:
    explicit ObwSpriteAtlas(std::vector<Sprite> all) : sprites(std::move(all)) {}

    // Empty when there is none. A sprite with "_d" in its name goes by what stands before its first underscore.
    Sprite GetSprite(std::string_view spriteName);

    std::vector<Sprite> sprites;

private:
    void Initialize();
    static bool IsNeedHandle(std::string_view name) { return name.find("_d") != std::string_view::npos; }

    void NameHandler(std::string_view name, std::size_t index);

    std::map<std::string, std::size_t> nameToIndex;
};

class ResManager {
public:
    // "Atlas/Name"; null when there is none.
    static ObwSpriteAtlas* GetAtlas(std::string_view path);
    static Sprite GetSprite(std::string_view atlasName, std::string_view spriteName);

private:
    std::map<std::string, ObwSpriteAtlas, std::less<>> mAtlasList;
};

}  // namespace orbwright
