/*
 * Turns a string into a flat list of pieces, then sets those pieces on lines. Read runs a
 * MarkupReader, which applies tags to a running style and stamps that style on each piece,
 * measuring advances as it goes. Arrange only sets pens, size and end, so it can be repeated for
 * another width without reading the text again. It must run before those values are used.
 */
#include "engine/render/text/text_layout.h"

#include <cctype>
#include <span>

#include "engine/core/shared_state.h"
#include "engine/scene/field_types.h"

namespace orbwright::engine {
namespace {

// A digit's picture has a margin for its outline, which its neighbours overlap.
constexpr float kInlineSpriteAdvance = 0.8F;

std::string_view Unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

// `style` is the pattern that new pieces are copied from, and tags change only what follows them.
// Tags do not nest: a closing colour or link tag clears the setting and does not bring back an
// outer one. A reader serves for one Run, which moves the layout out.
class MarkupReader {
public:
    explicit MarkupReader(float size) : baseSize(size), style{.fontSize = size} {}

    TextLayout Run(std::string_view text, bool markup) {
        while (!text.empty()) {
            // A '<' with no '>' after it, or with an unknown tag, falls through and is added as a
            // letter; reading goes on right behind it.
            const auto close = markup && text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            const std::string_view before = text;
            AddLetter(TakeCharacter(text));
            // Copies the bytes just consumed, so a malformed character keeps its own bytes here
            // though it is drawn as a question mark.
            layout.plainText += before.substr(0, before.size() - text.size());
        }
        return std::move(layout);
    }

private:
    bool ApplyTag(std::string_view tag) {
        // The split is at the first equals sign, which is why the sprite tag's name below contains
        // a space.
        const auto equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals != std::string_view::npos ? Unquoted(tag.substr(equals + 1)) : "";
        if (name == "sprite name") {
            AddSprite(value);
        } else if (name == "color") {
            ParseField(value == "yellow" ? std::string_view("#FFEB04") : value, style.color, {});
        } else if (name == "/color") {
            style.color.reset();
        } else if (name == "size" || name == "/size") {
            // A value that is not a number brings back the size the reader began with.
            style.fontSize = ParseFloat(value).value_or(baseSize);
        } else if (name == "link") {
            // The index is taken before the append, so it points to the new entry.
            style.link = layout.links.size();
            layout.links.emplace_back(value);
        } else if (name == "/link") {
            style.link.reset();
        } else if (name == "br") {
            AddLetter(U'\n');
            layout.plainText += '\n';
        } else {
            return false;
        }
        return true;
    }

    void AddLetter(char32_t letter) {
        TextPiece piece = style;
        piece.letter = letter;
        if (letter != U'\n') {
            piece.glyph = &Shared<Font>().Find(letter);
            piece.advance = piece.glyph->advance * piece.fontSize;
        }
        // Kerning depends on the letter that follows, so it is added to the previous piece's
        // advance afterwards. A pair value of -0.05 at size 40 draws the letters 2 units closer.
        // Sprites and line breaks have no glyph and are passed over.
        if (!layout.pieces.empty() && layout.pieces.back().glyph != nullptr) {
            TextPiece& previous = layout.pieces.back();
            const auto& kerning = previous.glyph->kerning;
            if (const auto pair = kerning.find(letter); pair != kerning.end())
                previous.advance += pair->second * previous.fontSize;
        }
        layout.pieces.push_back(piece);
    }

    void AddSprite(std::string_view name) {
        TextPiece& piece = layout.pieces.emplace_back(style);
        piece.sprite = Sprite::Named(name);
        // Keeps the picture's proportions at a height of one font size: 60 by 80 at size 40
        // advances 30, or 24 for a font sprite.
        piece.advance = piece.fontSize * piece.sprite->size.x / piece.sprite->size.y;
        constexpr std::string_view kFontMark = "font-";
        if (const auto mark = name.find(kFontMark); mark != std::string_view::npos) {
            piece.advance *= kInlineSpriteAdvance;
            // The name "white-font-3" reads as "3". A sprite without the mark adds nothing to the
            // plain text.
            const std::string_view sign = name.substr(mark + kFontMark.size());
            layout.plainText += sign == "per" ? "%" : sign;
        }
    }

    float baseSize;
    TextPiece style;
    TextLayout layout;
};

// How many of the pieces go on the next line, with the space or line break that ends it.
std::size_t LineLength(std::span<const TextPiece> pieces, float width) {
    float used = 0;
    // With advances of 30 and a width of 100, "AB CD" overflows at C and breaks after the space,
    // giving 3 pieces. A space never causes a break itself. A word too long for the line is cut
    // before the piece that overflows, but at least one piece is taken, or Arrange would never
    // finish.
    std::size_t afterLastSpace = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].letter == U'\n') return i + 1;
        used += pieces[i].advance;
        if (pieces[i].letter == U' ') {
            afterLastSpace = i + 1;
        } else if (used > width && i > 0) {
            return afterLastSpace > 0 ? afterLastSpace : i;
        }
    }
    return pieces.size();
}

}  // namespace

TextLayout TextLayout::Read(std::string_view text, float fontSize, bool markup) {
    return MarkupReader(fontSize).Run(text, markup);
}

void TextLayout::Arrange(float width, TextAlign align) {
    std::vector<std::pair<std::span<TextPiece>, float>> lines;
    size = Vec2(0);
    for (std::span rest(pieces); !rest.empty();) {
        const auto line = rest.first(LineLength(rest, width));
        rest = rest.subspan(line.size());
        // The largest piece sets the height of the line. At size 40 a line is 46.4 high and its
        // baseline lies 37.8 below its top.
        const float fontSize = std::ranges::max(line, {}, &TextPiece::fontSize).fontSize;
        // Capitals stand in the middle of the line.
        Vec2 pen(0, -size.y - fontSize * (Font::kLineHeight + Font::kCapHeight) / 2);
        float inked = 0;
        for (TextPiece& piece : line) {
            piece.pen = pen;
            pen.x += piece.advance;
            // Spaces at the end of a line do not count towards its width, so they do not shift
            // centred or right-aligned text.
            if (piece.letter != U' ' && piece.letter != U'\n') inked = pen.x;
        }
        lines.emplace_back(line, inked);
        size = {std::max(size.x, inked), size.y + fontSize * Font::kLineHeight};
    }
    // Alignment needs the widest line, which is known only now. A line of 60 in a centred block of
    // 100 moves right by 20.
    for (const auto& [line, inked] : lines) {
        for (TextPiece& piece : line) piece.pen.x += (size.x - inked) * static_cast<float>(align) / 2;
    }
    if (pieces.empty()) return;
    const TextPiece& last = pieces.back();
    // After a final line break the next letter would begin a new line, one line height further
    // down.
    end = last.letter == U'\n' ? Vec2(0, last.pen.y - last.fontSize * Font::kLineHeight)
                               : last.pen + Vec2(last.advance, 0);
}

}  // namespace orbwright::engine
