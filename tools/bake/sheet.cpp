/*
 * Turns an SVG sheet into pictures, one for each child of the root that has a data-sprite.
 * RenderSheet checks references and data- attributes first, then gives each sprite a small SVG
 * document of its own, with the contents of its sheet and of the shared sheet as definitions, and
 * lets librsvg draw it. AtlasOf parses a sheet by itself, since sheets are grouped before they are
 * rendered. Finished pictures can be written singly or together on a contact sheet.
 */
#include "bake/sheet.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/xml.h"

namespace orbwright::bake {
namespace {

// Leaves room for the padding that the atlas packer puts round a sprite on a page 2048 wide.
constexpr float kLargestSprite = 2040;

std::string PlaceIn(const SourceFile& file, std::ptrdiff_t offset) {
    return fmt::format(
        "{}:{}", file.name,
        std::count(file.text.begin(), file.text.begin() + std::max<std::ptrdiff_t>(offset, 0), '\n') + 1);
}

pugi::xml_document Parse(const SourceFile& file) {
    pugi::xml_document document;
    if (const auto result = document.load_string(file.text.c_str()); !result)
        throw DataError(PlaceIn(file, result.offset), result.description());
    // Searched in the text, so a mention inside an XML comment is refused too.
    if (const auto found = file.text.find("<feDropShadow"); found != std::string::npos) {
        throw DataError(PlaceIn(file, static_cast<std::ptrdiff_t>(found)),
                        "librsvg drops whatever feDropShadow filters; blur, offset and merge instead");
    }
    return document;
}

std::string Markup(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::string InnerMarkup(pugi::xml_node parent) {
    std::string text;
    for (const pugi::xml_node child : parent.children()) text += Markup(child);
    return text;
}

template <std::size_t N>
std::optional<std::array<float, N>> Numbers(pugi::xml_node node, const char* attribute, std::string_view place) {
    // A missing attribute is no error and leaves the default to the caller. One that is there but
    // malformed throws.
    if (!node.attribute(attribute)) return std::nullopt;
    const auto pieces = Split(node.attribute(attribute).value());
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        // A wrong count fails at the first piece, so three numbers where four are expected give
        // the same message as a word would.
        const auto number = pieces.size() == N ? ParseFloat(pieces[i]) : std::nullopt;
        if (!number) throw DataError(place, fmt::format("{}: expected {} numbers", attribute, N));
        numbers[i] = *number;
    }
    return numbers;
}

// librsvg draws nothing for a reference that leads nowhere, and says nothing either.
void CheckReferences(const SourceFile& sheet, const SourceFile& shared) {
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (auto at = sheet.text.find(opening); at != std::string::npos; at = sheet.text.find(opening, at + 1)) {
            const auto start = at + opening.size();
            // For "url(#glow)" this looks for id="glow". The quotes at both ends keep "glow" from
            // matching "glow2", and they mean that ids have to be written with double quotes.
            const std::string id =
                "id=\"" + sheet.text.substr(start, sheet.text.find_first_of(")\"", start) - start) + '"';
            // Either sheet will do, because RenderSheet puts the contents of both into a sprite's
            // definitions.
            if (sheet.text.find(id) != std::string::npos || shared.text.find(id) != std::string::npos) continue;
            throw DataError(PlaceIn(sheet, static_cast<std::ptrdiff_t>(at)), "nothing has " + id);
        }
    }
}

// A misspelt attribute or a sprite inside a group would otherwise be passed over in silence.
void CheckAttributes(const SourceFile& sheet, const pugi::xml_document& document) {
    constexpr auto kKnown = std::to_array<std::string_view>(
        {"data-atlas", "data-sprite", "data-size", "data-box", "data-centered", "data-slice", "data-resolution"});
    for (const pugi::xpath_node& found : document.select_nodes("//@*[starts-with(name(), 'data-')]")) {
        const std::string_view name = found.attribute().name();
        const auto fail = [&](std::string_view problem) {
            throw DataError(PlaceIn(sheet, found.parent().offset_debug()), fmt::format("{}: {}", name, problem));
        };
        if (std::ranges::find(kKnown, name) == kKnown.end()) fail("unknown attribute");
        // as_float in RenderSprite would read a word as 0 and blame the size, so the attribute is
        // named here.
        if (name == "data-resolution" && !ParseFloat(found.attribute().value())) fail("expected a number");
        if (name != "data-sprite") continue;
        if (Trimmed(found.attribute().value()).empty()) fail("expected a name");
        // RenderSheet looks at the root's children and no deeper. A data-sprite on the root itself
        // fails here as well.
        if (found.parent().parent() != document.document_element()) fail("only a top-level group can be a sprite");
    }
}

void Render(const std::string& svg, Picture& picture) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // The document is fitted to the whole surface, whatever the sprite's resolution.
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.surface.Width()),
                                 static_cast<double>(picture.surface.Height())};
    // Parsing and drawing both report through error, so one branch serves for either failure and
    // frees the message after it has been copied.
    if (!handle || rsvg_handle_render_document(handle.get(), picture.surface.pen.get(), &viewport, &error) == 0) {
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        throw DataError(picture.place, owned->message);
    }
    // cairo wants a flush before its pixels are read directly, as IsEmpty does next.
    cairo_surface_flush(picture.surface.pixels.get());
    if (picture.surface.IsEmpty())
        throw DataError(picture.place, fmt::format("the sprite \"{}\" is empty", picture.name));
}

Picture RenderSprite(pugi::xml_node sprite, const std::string& definitions, const std::string& place) {
    Picture picture{sprite.attribute("data-sprite").value(), place};
    Vec2 corner(0);
    // A box of "-10 -20 100 50" sets the corner and the size. A size of "100 50" alone puts the
    // origin in the middle, with the corner at (-50, -25). The box wins if both are given.
    if (const auto box = Numbers<4>(sprite, "data-box", place)) {
        corner = {(*box)[0], (*box)[1]};
        picture.size = {(*box)[2], (*box)[3]};
    } else if (const auto size = Numbers<2>(sprite, "data-size", place)) {
        picture.size = {(*size)[0], (*size)[1]};
        corner = picture.size * -0.5F;
    }
    // The pivot is the drawing's origin measured from the corner: (10, 20) for that box.
    // data-centered takes the middle instead, here (50, 25).
    picture.pivot = sprite.attribute("data-centered").as_bool() ? picture.size * 0.5F : -corner;
    picture.slice = Numbers<4>(sprite, "data-slice", place).value_or(picture.slice);

    // The sprite's own resolution comes first, then the root's, then 1. A size of 100 x 50 at
    // resolution 2 gives 200 x 100 pixels, while size and pivot stay in design pixels.
    const Vec2 pixels =
        picture.size *
        sprite.attribute("data-resolution").as_float(sprite.parent().attribute("data-resolution").as_float(1));
    // A sprite with neither box nor size still has size 0 and is refused here.
    if (!(std::min(pixels.x, pixels.y) >= 1 && std::max(pixels.x, pixels.y) <= kLargestSprite)) {
        throw DataError(place, fmt::format("a sprite needs a data-size or data-box of 1 to {} pixels", kLargestSprite));
    }
    picture.surface = Surface(static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y)));
    // What stands in defs is drawn only where something refers to it, so the other sprites of the
    // sheet stay out of the picture. Rounding up may change the proportions a little, and
    // preserveAspectRatio="none" stretches the drawing over the whole surface.
    Render(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
            corner.x, corner.y, picture.size.x, picture.size.y, definitions, Markup(sprite)),
        picture);
    return picture;
}

}  // namespace

std::string AtlasOf(const SourceFile& sheet) {
    std::string atlas = Parse(sheet).document_element().attribute("data-atlas").value();
    // The name becomes part of file names, such as a page's. The letter is unsigned because
    // isalnum is undefined for negative values.
    if (atlas.empty() || !std::ranges::all_of(atlas, [](unsigned char letter) { return std::isalnum(letter) != 0; })) {
        throw DataError(PlaceIn(sheet, 0), "the root needs a data-atlas of letters and digits");
    }
    return atlas;
}

std::vector<Picture> RenderSheet(const SourceFile& sheet, const SourceFile& shared) {
    CheckReferences(sheet, shared);
    const pugi::xml_document document = Parse(sheet);
    CheckAttributes(sheet, document);
    // The shared document is a temporary, but its markup has been copied into the string before it
    // goes.
    const std::string definitions =
        InnerMarkup(document.document_element()) + InnerMarkup(Parse(shared).document_element());
    std::vector<pugi::xml_node> sprites;
    for (const pugi::xml_node child : document.document_element().children()) {
        if (child.attribute("data-sprite")) sprites.push_back(child);
    }
    // Sized beforehand, so each task fills its own slot and the pictures keep the sheet's order.
    std::vector<Picture> pictures(sprites.size());
    InParallel(sprites.size(), [&](std::size_t i) {
        pictures[i] = RenderSprite(sprites[i], definitions, PlaceIn(sheet, sprites[i].offset_debug()));
    });
    return pictures;
}

void WritePicture(const Picture& picture, const fs::path& file) {
    if (cairo_surface_write_to_png(picture.surface.pixels.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw DataError(file.string(), "cannot be written");
}

void WriteContactSheet(const std::vector<Picture>& pictures, const fs::path& file) {
    constexpr float kWidth = 1800;
    constexpr float kGap = 22;
    constexpr float kNarrowest = 120;
    std::vector<Vec2> corners;
    Vec2 pen(kGap);
    float bottom = 0;
    for (const Picture& picture : pictures) {
        const Vec2 size(picture.surface.Width(), picture.surface.Height());
        // A picture that would cross the right edge starts a new row, below the lowest picture so
        // far.
        if (pen.x + size.x > kWidth) pen = {kGap, bottom + kGap};
        corners.push_back(pen);
        bottom = std::max(bottom, pen.y + size.y);
        // Narrow pictures take up 120 pixels to leave room for their names: one 40 wide moves the
        // pen by 120 + 22 = 142.
        pen.x += std::max(size.x, kNarrowest) + kGap;
    }
    const Surface sheet(static_cast<int>(kWidth), static_cast<int>(bottom + kGap));
    cairo_t* cairo = sheet.pen.get();
    cairo_set_source_rgb(cairo, 0.33, 0.29, 0.5);
    cairo_paint(cairo);
    cairo_set_font_size(cairo, 13);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        cairo_set_source_surface(cairo, pictures[i].surface.pixels.get(), corners[i].x, corners[i].y);
        cairo_paint(cairo);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        // The name stands 4 pixels above its picture, in the gap, which therefore has to be taller
        // than the letters.
        cairo_move_to(cairo, corners[i].x, corners[i].y - 4);
        cairo_show_text(cairo, pictures[i].name.c_str());
    }
    if (cairo_surface_write_to_png(sheet.pixels.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw DataError(file.string(), "cannot be written");
}

}  // namespace orbwright::bake
