// Blends layers, once they have their bitmaps, into the window's picture.
#pragma once

#include <vector>

#include "render/layer.h"

namespace vantorels::render {

// Repaints `area` of the image, on black except where the layers are known to cover it.
void compose(const std::vector<Layer>& layers, const Region& covered, const PixelRect& area, Image& image);

}  // namespace vantorels::render
