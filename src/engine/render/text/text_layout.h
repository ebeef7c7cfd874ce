// Turns marked-up text into letters and inline sprites on lines. The markup is <color=#RRGGBB>, <size=40>,
// <link="id"> with their closing tags, <sprite name=white-font-3> and <br>; anything else shows as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/text/font.h"

namespace orbwright::engine {

enum class TextAlign { Left, Center, Right };
NAME_ENUM(TextAlign, Left, Center, Right)

struct TextPiece {
    // One of these two is set, except for a line break.
    const Glyph* glyph = nullptr;
    Sprite sprite;
    char32_t letter = 0;
    float fontSize = 0;
    float advance = 0;
    std::optional<Color> color;
    // An index into the layout's links.
    std::optional<std::size_t> link;
    // The pen's place on the baseline, from the top left of the block.
    Vec2 pen{0};
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    std::vector<std::string> links;
    // What a reader would say: no tags, and a sprite digit as its digit.
    std::string plainText;
    Vec2 size{0};
    // Where the next letter would go.
    Vec2 end{0};

    // Throws a Fault for an unknown sprite.
    static TextLayout Read(std::string_view text, float fontSize, bool markup);
    // Breaks lines at spaces so that none is wider than `width`, and places the pieces.
    void Arrange(float width, TextAlign align);
};

}  // namespace orbwright::engine
