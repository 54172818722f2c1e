// Cairo, set up to paint one part of an image. Canvases on different parts may be used on different threads.
#pragma once

#include <cairo.h>

#include "movie/path.h"
#include "render/image.h"
#include "render/owned.h"

namespace vantorels::render {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// A surface to read these pixels through. They must outlive it.
Surface surfaceOver(const std::uint32_t* pixels, int width, int height);

class Canvas {
public:
    // The image shows the pixels of `whole`, and the canvas paints `part` of those.
    Canvas(Image& image, const PixelRect& whole, const PixelRect& part);

    cairo_t* cairo() const { return cairo_.get(); }
    const PixelRect& area() const { return area_; }

    void trace(const movie::Path& path, const Matrix& matrix);
    void trace(const PixelRect& box);

    // What is painted between these two is blended as one picture, cut to the box and to any path traced just before
    // the end.
    void beginGroup(const PixelRect& box);
    void endGroup(double alpha);

private:
    PixelRect area_;
    Owned<cairo_t, cairo_destroy> cairo_;
};

inline cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

}  // namespace vantorels::render
