// The game's typeface. The bake draws each letter and its outline into the interface atlas, so text is laid out the
// same with or without a window and shares a batch with the panel behind it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace orbwright::engine {

struct Glyph {
    // One size that the letter was drawn at. The sprites' pivots are the pen's place on the baseline.
    struct Cut {
        float fontSize = 0;
        Sprite face;
        Sprite outline;
    };

    // Lengths are fractions of the font size.
    float advance = 0;
    std::map<char32_t, float> kerning;
    // Smallest first; none for a space.
    std::vector<Cut> cuts;

    const Cut& CutFor(float fontSize) const;
};

class Font {
public:
    static constexpr float kCapHeight = 0.73F;
    static constexpr float kLineHeight = 1.16F;

    Font();
    // A question mark stands for what the typeface lacks.
    const Glyph& Find(char32_t letter) const;

private:
    std::map<char32_t, Glyph> glyphs;
};

// Takes the first character off UTF-8 text; a malformed byte comes out as a question mark.
char32_t TakeCharacter(std::string_view& text);

}  // namespace orbwright::engine
