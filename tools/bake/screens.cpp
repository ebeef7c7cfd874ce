/*
 * Lays screenshots out in a grid and writes them as one PNG. WriteScreenSheet finds the size of
 * the sheet from their number, then draws each shot scaled down and its name below it. Both
 * drawing steps start from the same top left corner of a cell.
 */
#include "bake/screens.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "bake/picture.h"

namespace orbwright::bake {
namespace {

constexpr int kColumns = 8;
constexpr double kThumbWidth = 216;  // 540 x 960 shots at two fifths
constexpr double kThumbHeight = 384;
constexpr double kGap = 16;
constexpr double kCaption = 26;

std::shared_ptr<cairo_surface_t> ReadPng(const fs::path& file) {
    std::shared_ptr<cairo_surface_t> png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // For a bad file cairo returns a surface in an error state, not a null pointer, so the status
    // has to be asked.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) throw DataError(file.string(), "is no readable PNG");
    return png;
}

void DrawThumb(cairo_t* cairo, cairo_surface_t* png, double x, double y) {
    // The smaller ratio keeps the whole shot in its box, undistorted. One of 960 x 640 gets
    // min(0.225, 0.6) and becomes 216 x 144.
    const double scale =
        std::min(kThumbWidth / cairo_image_surface_get_width(png), kThumbHeight / cairo_image_surface_get_height(png));
    cairo_save(cairo);
    // Moved before it is scaled, so that x and y count in pixels of the sheet.
    cairo_translate(cairo, x, y);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, png, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void DrawCaption(cairo_t* cairo, const std::string& name, double x, double y) {
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, name.c_str(), &extents);
    // Centred: a name 100 wide starts (216 - 100) / 2 = 58 to the right. One wider than the shot
    // starts at its left edge.
    cairo_move_to(cairo, x + std::max(0.0, (kThumbWidth - extents.x_advance) / 2), y + kThumbHeight + kCaption - 8);
    cairo_show_text(cairo, name.c_str());
}

}  // namespace

void WriteScreenSheet(const std::vector<fs::path>& screens, const fs::path& file) {
    const int count = static_cast<int>(screens.size());
    // Fewer than eight shots make a narrower sheet. At least one column is kept, since the next
    // line divides by it.
    const int columns = std::clamp(count, 1, kColumns);
    // Rounded up: 9 shots in 8 columns give (9 + 7) / 8 = 2 rows.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const Surface sheet(static_cast<int>(kGap + columns * (kThumbWidth + kGap)),
                        static_cast<int>(kGap + rows * (kThumbHeight + kCaption + kGap)));
    cairo_t* cairo = sheet.pen.get();
    cairo_set_source_rgb(cairo, 0.13, 0.11, 0.22);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, 14);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const double x = kGap + column * (kThumbWidth + kGap);
        const double y = kGap + row * (kThumbHeight + kCaption + kGap);
        DrawThumb(cairo, ReadPng(screens[i]).get(), x, y);
        // DrawThumb restores the earlier colour, which for the first shot is the background's, so
        // white is set before the caption.
        cairo_set_source_rgb(cairo, 1, 1, 1);
        DrawCaption(cairo, screens[i].stem().string(), x, y);
    }
    if (cairo_surface_write_to_png(sheet.pixels.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw DataError(file.string(), "cannot be written");
}

}  // namespace orbwright::bake
