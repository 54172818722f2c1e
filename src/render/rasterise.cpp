#include "render/rasterise.h"

#include "render/drawing.h"

namespace vantorels::render {

Image rasterise(const movie::Shape& shape, Rect area, int width, int height) {
    if (area.empty()) return Image::transparent(width, height);
    const Matrix toPixels = Matrix{.a = width / area.w, .d = height / area.h} * Matrix{.tx = -area.x, .ty = -area.y};
    return Drawing(shape, toPixels, {0, 0, width, height}).image();
}

}  // namespace vantorels::render
