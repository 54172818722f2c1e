#include "render/image.h"

#include <cairo.h>

#include "render/owned.h"

namespace vantorels::render {

bool writePng(const Image& image, const std::filesystem::path& file) {
    // Cairo has no read-only surfaces; writing a file only reads.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace vantorels::render
