// A picture in a baked atlas. Sprites are plain values; their names are unique across the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/device/graphics.h"

namespace orbwright::engine {

struct FieldContext;

// At the design size a board cell is 96 pixels and 0.56 world units.
inline constexpr float kDesignHalfHeight = 5.585F;
inline constexpr float kPixelsPerUnit = kDesignSize.y / 2 / kDesignHalfHeight;

struct SpriteData {
    std::string name;
    const TexturePage* page = nullptr;
    // `uv.min` is the bottom left corner of the picture.
    Box uv;
    // The rest is in design pixels, with y up.
    Vec2 size{0};
    Vec2 pivot{0};
    Vec2 borderBottomLeft{0};
    Vec2 borderTopRight{0};

    bool IsSliced() const { return borderBottomLeft + borderTopRight != Vec2(0); }
    // The texture coordinates of a point given as fractions from the bottom left.
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData* of) : data(of) {}

    // Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    // Throws a Fault when there is no such sprite.
    static Sprite Named(std::string_view name);
    static std::vector<Sprite> AllInAtlas(std::string_view atlas);
    // A patch of plain white, for untextured shapes.
    static Sprite Plain();

    explicit operator bool() const { return data != nullptr; }
    const SpriteData* operator->() const;
    bool operator==(const Sprite&) const = default;

private:
    const SpriteData* data = nullptr;
};

void ParseField(std::string_view text, Sprite& value, const FieldContext&);
void ReadJson(const Json& json, Sprite& value);

}  // namespace orbwright::engine
