#include "render/image.h"

#include "render/canvas.h"

namespace vantorels::render {

Image Image::transparent(int width, int height) {
    const std::size_t area = PixelRect{0, 0, width, height}.area();
    return area == 0 ? Image{} : Image{width, height, decltype(Image::pixels)(area)};
}

bool writePng(const Image& image, const std::filesystem::path& file) {
    return cairo_surface_write_to_png(surfaceOver(image.pixels.data(), image.width, image.height).get(),
                                      file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace vantorels::render
