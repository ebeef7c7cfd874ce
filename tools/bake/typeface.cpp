/*
 * Draws the glyphs of a font as pictures and writes their spacing as JSON. BakeTypeface walks the
 * code ranges and skips what the font lacks; for the rest it has DrawGlyph make a face and an
 * outline at each size, with Trace laying down the path. Pictures are measured in pixels of their
 * size, while the metrics are in fractions of the em and so fit both sizes.
 */
#include "bake/typeface.h"

#include <fmt/core.h>
#include <stb/stb_truetype.h>

#include <cmath>
#include <span>

namespace orbwright::bake {
namespace {

// Also the limit for kerning: only pairs within 0x20 to 0x7E are looked up.
constexpr int kLastAscii = 0x7E;
constexpr int kSmallSize = 48;
// Only the plain letters appear in titles, so only they are also drawn large.
constexpr int kLargeSize = 96;
// How far the outline reaches beyond the face, as a fraction of the font size.
constexpr float kOutlineReach = 0.095F;

// Latin letters with their accents, and common punctuation.
constexpr auto kCodeRanges =
    std::to_array<std::pair<int, int>>({{0x20, kLastAscii}, {0xA1, 0x17F}, {0x2013, 0x2026}, {0x20AC, 0x20AC}});

void Trace(cairo_t* pen, const stbtt_fontinfo& font, int code) {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&font, code, &vertices);
    for (const stbtt_vertex& v : std::span(vertices, count)) {
        if (v.type == STBTT_vmove) {
            // Closes the contour before, as a stroke, unlike a fill, leaves an open one without a
            // join. On the first move there is no path yet and cairo does nothing.
            cairo_close_path(pen);
            cairo_move_to(pen, v.x, v.y);
        } else if (v.type == STBTT_vcubic) {
            cairo_curve_to(pen, v.cx, v.cy, v.cx1, v.cy1, v.x, v.y);
        } else {
            cairo_line_to(pen, v.x, v.y);
        }
    }
    cairo_close_path(pen);
    stbtt_FreeShape(&font, vertices);
}

Picture DrawGlyph(const stbtt_fontinfo& font, int code, int size, bool outline) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(size));
    const float reach = outline ? kOutlineReach * static_cast<float>(size) : 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    stbtt_GetCodepointBitmapBox(&font, code, scale, scale, &left, &top, &right, &bottom);
    // At size 48 the outline reaches 4.56 pixels, so the margin is 5 + 1 = 6; a plain face has
    // just the 1.
    const int margin = static_cast<int>(std::ceil(reach)) + 1;

    Picture picture{fmt::format("glyph-{}-{}{}", size, code, outline ? "-outline" : ""), "the typeface"};
    picture.surface = Surface(right - left + 2 * margin, bottom - top + 2 * margin);
    picture.size = Vec2(picture.surface.Width(), picture.surface.Height());
    // Where the glyph's origin on the baseline lies in the picture. The box has y pointing down,
    // so with left 2, top -34 and margin 6 the pivot is (4, 40).
    picture.pivot = Vec2(margin - left, margin - top);
    cairo_t* pen = picture.surface.pen.get();
    cairo_translate(pen, picture.pivot.x, picture.pivot.y);
    // Font units have y pointing up and cairo has it pointing down, hence the minus.
    cairo_scale(pen, scale, -scale);
    Trace(pen, font, code);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_fill_preserve(pen);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    // The pen works in font units, so pixels are divided by the scale. Half of a stroke falls
    // inside the path, hence the 2. For a plain face the width is 0 and the stroke adds nothing.
    cairo_set_line_width(pen, 2 * reach / scale);
    cairo_stroke(pen);
    cairo_surface_flush(picture.surface.pixels.get());
    return picture;
}

}  // namespace

BakedTypeface BakeTypeface(const fs::path& fontFile) {
    // The font info points into this text instead of copying it, so it must live until the last
    // glyph is drawn.
    const std::string data = ReadFile(fontFile);
    stbtt_fontinfo font;
    if (data.empty() || stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(data.data()), 0) == 0)
        throw DataError(fontFile.string(), "is not a font");
    // In a font of 1000 units per em, an advance of 500 becomes 0.5, or 24 pixels at size 48.
    const float perEm = stbtt_ScaleForMappingEmToPixels(&font, 1);

    BakedTypeface baked;
    std::vector<JsonText> glyphs;
    for (const auto& [first, last] : kCodeRanges) {
        for (int code = first; code <= last; ++code) {
            const int index = stbtt_FindGlyphIndex(&font, code);
            if (index == 0) continue;
            std::vector<int> sizes;
            // A space has no shape and gets no picture, but its advance and kerning are still
            // recorded.
            if (stbtt_IsGlyphEmpty(&font, index) == 0)
                sizes = code <= kLastAscii ? std::vector{kSmallSize, kLargeSize} : std::vector{kSmallSize};
            for (const int size : sizes) {
                for (const bool outline : {false, true}) baked.pictures.push_back(DrawGlyph(font, code, size, outline));
            }
            JsonText kerning = JsonText::Object();
            // Codes beyond ASCII never enter the loop and keep an empty object. Pairs without an
            // adjustment are left out; the others are keyed by the next code in decimal, such as
            // "86" for V.
            for (int next = ' '; code <= kLastAscii && next <= kLastAscii; ++next) {
                if (const int amount = stbtt_GetCodepointKernAdvance(&font, code, next))
                    kerning.Add(std::to_string(next), static_cast<float>(amount) * perEm);
            }
            int advance = 0;
            stbtt_GetGlyphHMetrics(&font, index, &advance, nullptr);
            glyphs.push_back(JsonText::Object({{"code", code},
                                               {"advance", static_cast<float>(advance) * perEm},
                                               {"sizes", sizes},
                                               {"kerning", kerning}}));
        }
    }
    baked.metrics = JsonText(glyphs).Dump();
    return baked;
}

}  // namespace orbwright::bake
