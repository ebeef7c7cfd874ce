/*
 * Draws a text label and tells where its links and caret lie. Layout reads and arranges the text
 * on demand and caches the result; Placement shrinks and aligns that block within the object's
 * rectangle, and Draw, LinkAt and CaretPosition go through both. Changing the text or the markup
 * flag drops the cache. Styles come from a shared table that is loaded from JSON.
 */
#include "engine/render/text/text.h"

#include <limits>
#include <map>

#include "engine/core/json.h"
#include "engine/core/shared_state.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace orbwright::engine {
namespace {

// A second copy of the outline, this far down, gives the letters their thick lower edge.
constexpr float kOutlineDrop = 0.055F;

struct TextStyles {
    TextStyles() {
        for (const auto& [name, json] : Json::LoadPatched("config/TextStyles.json").Members()) {
            TextStyle& style = byName[name];
            json.Read("fontSize", style.fontSize);
            style.top = ReadColor(json, "top").value_or(kWhite);
            // A style with no bottom colour is flat, in its top colour. This relies on `top`
            // having been read first.
            style.bottom = ReadColor(json, "bottom").value_or(style.top);
            style.outline = ReadColor(json, "outline");
            json.RefuseUnaskedKeys();
        }
    }

    // Gives nothing for an absent key. A malformed colour is reported through the JSON member,
    // since the parser's exception does not know where the text came from.
    static std::optional<Color> ReadColor(const Json& json, std::string_view key) {
        std::optional<Color> color;
        const auto member = json.Find(key);
        try {
            if (member) ParseField(member->As<std::string>(), color, {});
        } catch (const std::invalid_argument& error) {
            member->Fail(error.what());
        }
        return color;
    }

    std::map<std::string, TextStyle, std::less<>> byName;
};

// Puts the sprite's pivot at `pen`, in layout units, and scales about it. `place` then takes each
// corner to the object's space. The lower corners get `bottom` and the upper ones `top`, which
// makes the gradient.
void DrawLetter(Painter& painter, const Affine& place, Sprite sprite, Vec2 pen, float scale, Color top, Color bottom) {
    const auto corner = [&](Vec2 fraction, Color color) {
        return Painter::Corner{place.Point(pen + (sprite->size * fraction - sprite->pivot) * scale),
                               sprite->UvAt(fraction), color};
    };
    painter.Polygon(
        sprite, std::array{corner({0, 0}, bottom), corner({1, 0}, bottom), corner({1, 1}, top), corner({0, 1}, top)});
}

}  // namespace

void ParseField(std::string_view text, TextStyle& value, const FieldContext&) {
    const auto& styles = Shared<TextStyles>().byName;
    const auto style = styles.find(text);
    if (style == styles.end()) ThrowExpected("a style of config/TextStyles.json", text);
    // The label gets its own copy of the style.
    value = style->second;
}

Text::Text() { ParseField("label", style, {}); }

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Optional("text", text);
    fields.Optional("style", style);
    fields.Optional("fontSize", fontSize);
    fields.Optional("outline", outline);
    fields.Optional("align", align);
    fields.Optional("alignTop", alignTop);
    fields.Optional("wrap", wrap);
    fields.Optional("markup", markup);
}

void Text::Validate() const {
    // Tags need a '<', so other text cannot hold a bad colour or sprite name. Laying the text out
    // makes such errors surface now.
    if (text.find('<') != std::string::npos) Layout();
}

void Text::Set(std::string value) {
    if (value == text) return;
    // Bad markup is refused here, where the caller can be blamed, rather than in every frame that draws it.
    if (markup && value.find('<') != std::string::npos) TextLayout::Read(value, FontSize(), markup);
    text = std::move(value);
    layout.reset();
}

void Text::SetMarkup(bool value) {
    markup = value;
    layout.reset();
}

// Reading is repeated only after a reset; a new width merely arranges the same pieces again. The
// reference holds until the next reset.
const TextLayout& Text::Layout() const {
    // Without wrapping, or in a rectangle with no width, only explicit line breaks end a line.
    const float width = wrap && Self().Size().x > 0 ? Self().Size().x : std::numeric_limits<float>::max();
    if (layout && width == layoutWidth) return *layout;
    if (!layout) layout = TextLayout::Read(text, FontSize(), markup);
    layout->Arrange(width, align);
    layoutWidth = width;
    return *layout;
}

// A block of 200 by 50 in a rectangle of 100 by 50 gets scale 0.5, the smaller ratio. That leaves
// 25 units of height, so a centred block starts 12.5 below the top. An axis without size does not
// limit the scale; its slack is negative, which centres the block on that point.
Affine Text::Placement() const {
    const Box rect = Self().Rect();
    const Vec2 block = Layout().size;
    float scale = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.Size()[axis] > 0 && block[axis] > 0) scale = std::min(scale, rect.Size()[axis] / block[axis]);
    }
    const Vec2 slack = rect.Size() - block * scale;
    // The enum's values 0, 1 and 2, halved, put none, half or all of the spare width on the left,
    // so their order matters.
    const Vec2 topLeft(rect.min.x + slack.x * static_cast<float>(align) / 2, rect.max.y - (alignTop ? 0 : slack.y / 2));
    return Affine::From(topLeft, 0, Vec2(scale));
}

void Text::Draw(Painter& painter) {
    const Affine place = Placement();
    const auto& pieces = Layout().pieces;
    const auto isInked = [](const TextPiece& piece) { return piece.glyph != nullptr && !piece.glyph->cuts.empty(); };
    // Outlines and inline sprites take only the graphic's alpha, while letters take its whole
    // colour.
    const Color opacity = kWhite.WithAlpha(color.a);

    // All outlines go under all letters, so that none cuts into a neighbour.
    if (const auto edge = outline ? outline : style.outline) {
        for (const TextPiece& piece : pieces) {
            if (!isInked(piece)) continue;
            const Glyph::Cut& cut = piece.glyph->CutFor(piece.fontSize);
            // The lowered copy goes first, so that the one in place covers it. At size 40 it lies
            // 2.2 units down.
            for (const float drop : {kOutlineDrop, 0.0F}) {
                DrawLetter(painter, place, cut.outline, piece.pen - Vec2(0, drop * piece.fontSize),
                           piece.fontSize / cut.fontSize, *edge * opacity, *edge * opacity);
            }
        }
    }
    for (const TextPiece& piece : pieces) {
        if (piece.sprite) {
            // The sprite's pivot goes halfway along its advance and halfway up the capitals, and
            // its height is scaled to the font size.
            const Vec2 middle = piece.pen + Vec2(piece.advance, piece.fontSize * Font::kCapHeight) * 0.5F;
            DrawLetter(painter, place, piece.sprite, middle, piece.fontSize / piece.sprite->size.y, opacity, opacity);
        } else if (isInked(piece)) {
            const Glyph::Cut& cut = piece.glyph->CutFor(piece.fontSize);
            DrawLetter(painter, place, cut.face, piece.pen, piece.fontSize / cut.fontSize,
                       piece.color.value_or(style.top) * color, piece.color.value_or(style.bottom) * color);
        }
    }
}

std::optional<std::string> Text::LinkAt(Vec2 world) const {
    // Goes from world to object to layout space, undoing the shrinking and alignment that Draw
    // applies.
    const Vec2 point = Placement().Inverse().Point(Self().WorldToLocal(world));
    for (const TextPiece& piece : Layout().pieces) {
        const Vec2 middle = piece.pen + Vec2(piece.advance, piece.fontSize * Font::kCapHeight) * 0.5F;
        // The box spans the piece's advance and a full line height, so the gaps within and around
        // letters count as part of the link.
        if (piece.link && Box::Around(middle, {piece.advance, piece.fontSize * Font::kLineHeight}).Contains(point))
            return Layout().links[*piece.link];
    }
    return std::nullopt;
}

Vec2 Text::CaretPosition() const {
    // Empty text has no block height, so Placement already starts at the vertical middle unless
    // the text is aligned to the top; there the caret goes half a line down.
    if (text.empty()) return Placement().Point({0, alignTop ? -FontSize() * Font::kLineHeight / 2 : 0});
    return Placement().Point(Layout().end + Vec2(0, FontSize() * Font::kCapHeight / 2));
}

}  // namespace orbwright::engine
