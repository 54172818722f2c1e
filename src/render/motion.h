// Watches nodes from one paint to the next, to tell which are on the move.
#pragma once

#include <unordered_map>

#include "stage/stage.h"

namespace vantorels::render {

// What a picture is doing, and so how far its pixels may be from the exact ones.
enum class Motion {
    Resting,   // not at all
    Nudged,    // by half a pixel: it is moved by code or by hand, and any step may be the last
    Animated,  // a bitmap made for another size or angle will do
};

class MotionWatch {
public:
    void beginPaint(const stage::Stage& stage);
    Motion observe(const stage::Node& node, const Matrix& toPixels);

private:
    struct Sighting {
        Matrix matrix;
        std::optional<stage::Millis> movedAt;
    };

    // The addresses are never followed. Mistaking a new node for an old one only makes it seem to move.
    std::unordered_map<const stage::Node*, Sighting> before_;
    std::unordered_map<const stage::Node*, Sighting> present_;
    stage::Millis now_{};
    bool animating_ = false;
};

}  // namespace vantorels::render
