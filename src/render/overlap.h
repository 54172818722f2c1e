// The pixel-exact overlap test.
#pragma once

#include "stage/clip.h"

namespace vantorels::render {

// Whether some cell of one unit square on the stage is covered by both clips as they now stand. Every drawn shape
// counts whatever its alpha, and a clip counts even while hidden; its hidden children, lights and shadows do not.
// Clips whose boxes overlap by less than a unit, and absent ones, do not overlap.
bool overlapsByPixel(const stage::Clip& first, const stage::Clip& second);

}  // namespace vantorels::render
