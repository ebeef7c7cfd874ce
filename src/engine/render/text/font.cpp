/*
 * Builds the glyph table from the baked JSON, finds a letter's glyph by code point and picks which
 * drawn size suits a wanted one. TakeCharacter supplies code points from UTF-8, one per call, and
 * shortens the caller's view.
 */
#include "engine/render/text/font.h"

#include <fmt/core.h>

#include <bit>

#include "engine/core/json.h"

namespace orbwright::engine {

// Takes the first cut that needs at most 10% enlargement, else the last: cuts of 30 and 60 give 30
// for size 32, but 60 for 40. There must be at least one cut.
const Glyph::Cut& Glyph::CutFor(float fontSize) const {
    constexpr float kMostEnlargement = 1.1F;
    const auto sharp =
        std::ranges::find_if(cuts, [fontSize](const Cut& cut) { return cut.fontSize * kMostEnlargement >= fontSize; });
    return sharp != cuts.end() ? *sharp : cuts.back();
}

Font::Font() {
    for (const Json& entry : Json::LoadPatched("atlases/font.json").Items()) {
        const int code = entry["code"].As<int>();
        Glyph& glyph = glyphs[code];
        entry.Read("advance", glyph.advance);
        for (const auto& [next, amount] : entry["kerning"].Members())
            glyph.kerning[ParseInt(next).value_or(0)] = amount.As<float>();
        for (const int size : entry["sizes"].As<std::vector<int>>()) {
            glyph.cuts.push_back({static_cast<float>(size), Sprite::Named(fmt::format("glyph-{}-{}", size, code)),
                                  Sprite::Named(fmt::format("glyph-{}-{}-outline", size, code))});
        }
    }
}

const Glyph& Font::Find(char32_t letter) const {
    const auto glyph = glyphs.find(letter);
    return glyph != glyphs.end() ? glyph->second : glyphs.at(U'?');
}

// The text must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 has three, so two more bytes follow and the mask
    // keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, to be read as the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace orbwright::engine
