#include "render/compose.h"

#include <algorithm>

#include "render/canvas.h"
#include "render/snapshot.h"

namespace vantorels::render {
namespace {

void blendBitmap(const Layer& layer, const PixelRect& box, Canvas& canvas) {
    const Bitmap& bitmap = *layer.bitmap;
    const Surface surface = surfaceOver(bitmap.image.pixels.data(), bitmap.image.width, bitmap.image.height);
    const Owned<cairo_pattern_t, cairo_pattern_destroy> source(cairo_pattern_create_for_surface(surface.get()));
    const cairo_matrix_t toImage =
        toCairo(Matrix{.tx = -1.0 * bitmap.box.x, .ty = -1.0 * bitmap.box.y} * layer.fit.matrix.inverted());
    cairo_pattern_set_matrix(source.get(), &toImage);
    cairo_pattern_set_filter(source.get(), CAIRO_FILTER_BILINEAR);

    cairo_t* cairo = canvas.cairo();
    cairo_save(cairo);
    canvas.trace(box);
    cairo_clip(cairo);
    cairo_set_source(cairo, source.get());
    cairo_paint_with_alpha(cairo, layer.alpha);
    cairo_restore(cairo);
}

void blend(const std::vector<Layer>& layers, Canvas& canvas) {
    for (const Layer& layer : layers) {
        // The box may take in hidden pixels; whatever hides them is painted later.
        const PixelRect box = layer.exposed.boundsWithin(canvas.area());
        if (box.empty()) continue;
        if (layer.bitmap) {
            blendBitmap(layer, box, canvas);
            continue;
        }
        canvas.beginGroup(box);
        if (layer.drawing) layer.drawing->paint(canvas);
        blend(layer.members, canvas);
        if (layer.window) canvas.trace(outlineOf(*layer.window), layer.matrix);
        canvas.endGroup(layer.alpha);
    }
}

}  // namespace

void compose(const std::vector<Layer>& layers, const Region& covered, const PixelRect& area, Image& image) {
    constexpr std::uint32_t black = 0xFF000000;
    Region bare(area);
    bare.remove(covered);
    const PixelRect ground = bare.bounds();
    for (int y = ground.y; y < ground.bottom(); ++y) std::fill_n(image.row(y) + ground.x, ground.w, black);

    Canvas canvas(image, image.box(), area);
    blend(layers, canvas);
}

}  // namespace vantorels::render
