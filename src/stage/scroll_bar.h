// A vertical scroll bar over a clip with the children `track` and `thumb`.
#pragma once

#include <functional>
#include <optional>

#include "stage/scope.h"

namespace vantorels::stage {

// The thumb is dragged, or brought to where the track is pressed. Positions run from 0 (top) to 1 (bottom).
class ScrollBar {
public:
    ScrollBar(Stage& stage, Clip bar, std::function<void(double position)> update);

    double position() const;
    void moveTo(double position);  // clamped, and reported like a drag

private:
    Rect thumbBox() const;
    Rect trackBox() const;
    double heightOf(const PointerEvent& event) const;
    void follow(const PointerEvent& event);
    void placeThumb();

    Clip track_;
    Clip thumb_;
    std::function<void(double)> update_;
    double position_ = 0;
    std::optional<double> grip_;  // while it is held: how far below the thumb's top
    Scope scope_;
};

}  // namespace vantorels::stage
