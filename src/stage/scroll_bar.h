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
    // How far the player may bring it, by the thumb or the track: no further than that, nor, where it stands further
    // already, further than it stood as it was taken hold of.
    void setReach(double reach) { reach_ = reach; }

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
    double heldAt_ = 0;           // and where it stood as it was taken hold of
    double reach_ = 1;
    Scope scope_;
};

}  // namespace vantorels::stage
