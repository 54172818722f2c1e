// The display tree as one paint sees it: only what lies in the window, in pixels, and as flat as it can be.
#pragma once

#include <optional>
#include <vector>

#include "render/bitmap.h"
#include "render/drawing.h"
#include "render/subject.h"

namespace vantorels::render {

// Either one subject, or a group of layers that are blended as one picture.
struct Layer {
    const stage::Node* node = nullptr;
    Matrix matrix;  // from the node's coordinates to pixels
    PixelRect box;  // it paints nothing outside
    double alpha = 1;

    Subject subject;
    Motion motion = Motion::Resting;

    std::vector<Layer> members;  // back to front
    std::optional<Rect> window;  // only a slanted one: an upright window merely cuts the boxes

    // ---- Filled in by the BitmapSupplier.
    Region exposed;                  // the pixels not hidden by layers in front
    const Bitmap* bitmap = nullptr;  // how the subject is painted:
    Fit fit;
    std::optional<Drawing> drawing;  // or thus, when the cache is full

    bool isGroup() const { return !subject.shape; }
};

// Back to front, with the stage stretched over the view.
std::vector<Layer> layersOf(const stage::Node& root, const PixelRect& view, MotionWatch& motions);

}  // namespace vantorels::render
