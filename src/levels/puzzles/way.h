// The four ways in which a board pushes a piece, by its arrows or by a swipe on the piece.
#pragma once

#include "movie/geometry.h"

namespace vantorels::levels {

enum class Way { Left, Right, Up, Down };

// The way a swipe went, by its longer leg; one as long across as down goes across.
Way swipeWay(Point travel);

}  // namespace vantorels::levels
