// A place: the empty set on which a level stages one scene, and the things that furnish it.
#pragma once

#include <vector>

#include "art/picture.h"

namespace vantorels::art {

// The part of the stage that a scene shows; the inventory strip covers the rest. Buttons lie over its top 52 units.
inline constexpr Rect viewRect{0, 0, 718, stageHeight};

// In a close-up, a standing thing has its foot at this height.
inline constexpr double closeUpFloor = 404;

struct Place {
    Picture backdrop;  // it fills viewRect
    Picture light;     // lamplight, shade and vignette, laid over everything in the scene

    // What a close-up shows behind its subject. Each fills viewRect and is calm enough to set the subject off.
    Picture wall;      // for a thing that hangs
    Picture ground;    // for a thing that stands: wall above, and floor from a little above closeUpFloor
    Picture shelf;     // for a thing that stands on furniture: the same with a table top for a floor
    Picture tabletop;  // for a thing that lies flat, seen from above

    double horizon = 330;  // where the back wall, or the distance, meets the ground
};

// A line on which things can stand, such as a table top or one shelf.
struct Surface {
    Point left;
    Point right;

    Point at(double along) const { return left + (right - left) * along; }
};

// Furniture is drawn at the size it has against the back wall, with its origin in the middle of its foot. Things
// that hang have their origin in their middle.
struct Furniture {
    Picture picture;
    std::vector<Surface> surfaces;  // from the top down
};

}  // namespace vantorels::art
