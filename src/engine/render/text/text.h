// A label, measured in the object's own units (design pixels under a canvas). In a rectangle that has a size it wraps
// if asked to, and shrinks rather than spill over. The styles are in assets/config/TextStyles.json.
#pragma once

#include <optional>
#include <string>

#include "engine/render/graphic.h"
#include "engine/render/text/text_layout.h"

namespace orbwright::engine {

struct TextStyle {
    float fontSize = 40;
    // The letters shade from `top` to `bottom`; the graphic's colour multiplies both.
    Color top;
    Color bottom;
    std::optional<Color> outline;
};

void ParseField(std::string_view text, TextStyle& value, const FieldContext&);

class Text : public Graphic {
public:
    Text();

    void Bind(Fields& fields) override;
    void Validate() const override;
    void Draw(Painter& painter) override;

    const std::string& Value() const { return text; }
    void Set(std::string value);
    void Set(int number) { Set(std::to_string(number)); }
    // Off for what the player types.
    void SetMarkup(bool value);

    const std::string& PlainText() const { return Layout().plainText; }
    // The size of the block of text, before any shrinking.
    Vec2 PreferredSize() const { return Layout().size; }
    std::optional<std::string> LinkAt(Vec2 world) const;
    // The middle of where the next letter would begin, in the object's own space.
    Vec2 CaretPosition() const;

    // In place of the style's.
    std::optional<Color> outline;

private:
    const TextLayout& Layout() const;
    float FontSize() const { return fontSize.value_or(style.fontSize); }
    // From the layout's space to the object's own.
    Affine Placement() const;

    std::string text;
    TextStyle style;
    std::optional<float> fontSize;
    TextAlign align = TextAlign::Center;
    bool alignTop = false;
    bool wrap = false;
    bool markup = true;

    mutable std::optional<TextLayout> layout;
    mutable float layoutWidth = 0;
};

}  // namespace orbwright::engine
