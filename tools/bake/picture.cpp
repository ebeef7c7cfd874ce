/*
 * Holds a cairo image and its drawing context in shared pointers, so copies of a Surface share
 * their pixels.
 */
#include "bake/picture.h"

namespace orbwright::bake {

Surface::Surface(int width, int height)
    : pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pen(cairo_create(pixels.get()), cairo_destroy) {}

std::uint32_t Surface::At(int x, int y) const {
    // Rows lie a stride apart, which cairo may make longer than the pixels need. A pixel is one
    // 32-bit word in the machine's byte order.
    const unsigned char* row = cairo_image_surface_get_data(pixels.get()) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(pixels.get());
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

bool Surface::IsEmpty() const {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (At(x, y) != 0) return false;
        }
    }
    return true;
}

}  // namespace orbwright::bake
