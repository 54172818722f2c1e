// Gradients as pixels. Looking colours up in a table is many times quicker than Cairo's general gradients, and the
// lights and vignettes of a scene each cover the whole window.
#pragma once

#include <cstdint>

#include "movie/shape.h"
#include "render/pixel_rect.h"

namespace vantorels::render {

// These write the pixels of `area`, row by row. `matrix` maps the gradient's coordinates to pixels.
void shade(const movie::LinearGradient& gradient, const Matrix& matrix, const PixelRect& area, std::uint32_t* pixels);
void shade(const movie::RadialGradient& gradient, const Matrix& matrix, const PixelRect& area, std::uint32_t* pixels);

std::uint32_t premultiplied(movie::Color color);

}  // namespace vantorels::render
