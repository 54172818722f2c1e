// A vertical scroll bar over a clip with the children `track` and `thumb`.
#pragma once

#include <functional>

#include "stage/scope.h"

namespace vantorels::stage {

// The thumb is dragged, or brought to where the track is pressed. Positions run from 0 (top) to 1 (bottom).
class ScrollBar {
public:
    ScrollBar(Stage& stage, Clip bar, std::function<void(double position)> update);

    double position() const;
    void moveTo(double position);  // clamped, and reported like a drag
};

}  // namespace vantorels::stage
