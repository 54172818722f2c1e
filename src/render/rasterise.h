// Turns a vector shape into pixels.
#pragma once

#include "movie/shape.h"
#include "render/image.h"
#include "render/typeset.h"

namespace vantorels::render {

// The part of the shape inside `area`, stretched to the size given, on a transparent ground.
Image rasterise(const movie::Shape& shape, Rect area, int width, int height);

}  // namespace vantorels::render
