// A subject's pixels as they were painted for one place in the window, and their reuse in other places.
#pragma once

#include <optional>

#include "render/image.h"
#include "render/motion.h"
#include "render/region.h"

namespace vantorels::render {

// How a bitmap is laid into the window.
struct Fit {
    Matrix matrix;     // from the pixels it was painted for to those it is wanted in
    double error = 0;  // none if it looks as though it had been painted for this place

    bool resamples() const { return matrix.a != 1 || matrix.b != 0 || matrix.c != 0 || matrix.d != 1; }
};

struct Bitmap {
    std::uint64_t serial = 0;       // no two bitmaps have the same
    Matrix matrix;                  // from the subject to the pixels it was painted for
    std::optional<PixelRect> crop;  // set if only this much of the subject was painted
    PixelRect box;                  // where the image lies
    Image image;
    std::vector<PixelRect> opaque;  // parts that hide what is beneath; not necessarily all of them

    // How it could show the pixels `wanted` of its subject under another matrix, if that motion allows it.
    std::optional<Fit> fitFor(const Matrix& toPixels, const PixelRect& wanted, Motion motion) const;

    PixelRect boxAt(const Fit& fit) const;
    Region opaqueAt(const Fit& fit, const PixelRect& within) const;
    void findOpaque();
};

}  // namespace vantorels::render
