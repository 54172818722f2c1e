// One-point perspective: it lays flat pictures onto the floor, the ceiling and the side walls.
#pragma once

#include "art/picture.h"

namespace vantorels::art {

// Depth is measured from the back wall towards the viewer, in the units of the back wall.
class Perspective {
public:
    explicit Perspective(Point vanishingPoint) : vanishing_(vanishingPoint) {}

    Point at(Point onBackWall, double depth) const;
    // The depth at which a level plane, or an upright one, that meets the back wall at `from` is seen at `to`.
    double depthAtY(double from, double to) const;
    double depthAtX(double from, double to) const;

    // A floor or a ceiling at that height; the picture's y is the depth.
    Picture level(const Picture& picture, double y) const;
    // A side wall; the picture's x is the depth.
    Picture upright(const Picture& picture, double x) const;

private:
    Point vanishing_;
};

}  // namespace vantorels::art
