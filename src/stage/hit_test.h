// Where the nodes of the display tree can be touched.
#pragma once

#include "stage/node.h"

namespace vantorels::stage {

// The frontmost, innermost node at a point of the stage, looking through `ignored`; null if there is none.
Node* nodeAt(Node& root, Point point, const Node* ignored);

// The box around a node's shape and visible children, after `matrix` has mapped its own coordinates.
Rect boundsOf(const Node& node, const Matrix& matrix);

}  // namespace vantorels::stage
