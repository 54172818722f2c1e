// A place out of doors, and a cave.
#pragma once

#include <vector>

#include "art/places/landscape.h"
#include "art/places/lighting.h"

namespace vantorels::art {

enum class Roof {
    Coping,   // a garden wall or a parapet
    Cornice,  // a town house
    Tiled,    // a slope 52 high above the wall
    Gable,    // a triangle a fifth as high as the wall is wide
    Ruined,   // a broken edge
};

// A building or a wall that stands on the horizon, and on which things can hang.
struct Facade {
    Finish finish{Pattern::Brick, redBrick};
    double left = 0;
    double right = viewRect.w;
    double top = 130;
    Roof roof = Roof::Coping;
    Material trim = cement;
};

struct Exterior {
    Sky sky = Sky::Night;
    Distance distance = Distance::City;
    Finish ground{Pattern::Cobbles, slate};
    std::vector<Facade> facades;  // from the back to the front; the last is the wall of the close-ups
    double pavement = 0;          // how far one reaches below the horizon
    Color light = lamplight;
    Point lamp{359, 250};  // where the light is brightest
    double horizon = 330;
    double skyline = 0;  // how far the distance is lifted, so that it shows over a wall
    Picture behind;      // between the distance and the facades
    Picture dressing;    // in front of them; unlike what is added later, it shares the scene's gloom
    Picture lamps;       // the same, but undimmed
    // In a close-up, a thing that stands on the ground has the distance and `behind` at its back, not the front
    // facade: for open ground such as a quay or a deck, where most things stand clear of the building.
    bool openGround = false;
    unsigned seed = 1;
};

Place exterior(const Exterior& scene);

struct Cave {
    Material rock = fieldstone;
    Finish ground{Pattern::Earth, soil};
    Color light = firelight;
    Point lamp{359, 200};
    Picture dressing;
    Picture lamps;
    unsigned seed = 1;
};

// The back is free from x 80 to 640, below y 90.
Place cavern(const Cave& cave);

}  // namespace vantorels::art
