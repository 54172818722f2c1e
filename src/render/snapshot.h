// A branch of the display tree, as it stands, turned into one shape.
#pragma once

#include "movie/shape.h"
#include "stage/node.h"

namespace vantorels::render {

// In the node's own coordinates, without its hidden children and without any glow.
movie::ShapePtr snapshotOf(const stage::Node& node);

movie::Path outlineOf(const Rect& box);

}  // namespace vantorels::render
