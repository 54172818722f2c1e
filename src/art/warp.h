// Bending a flat picture point by point, as a plane seen in depth bends it.
#pragma once

#include <functional>

#include "art/picture.h"

namespace vantorels::art {

using Warp = std::function<Point(Point)>;

// The picture with every point of its paths, and of its gradients, moved by `warp`. Strokes keep the width they had on
// the flat picture, and text, which cannot be bent, is left out.
Picture warped(const Picture& picture, const Warp& warp);

}  // namespace vantorels::art
