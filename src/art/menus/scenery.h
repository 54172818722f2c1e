// Skies, skylines and lamps that the four cases' scenes are painted from.
#pragma once

#include "art/picture.h"

namespace vantorels::art::menus {

Picture sky(Color zenith, Color middle, Color low, double horizon);
Picture stars(unsigned seed, double lowest);
Picture moon(double radius, Color halo);  // around the origin
// A long, thin bank of cloud or mist, around the origin.
Picture cloud(unsigned seed, double width, Color color);

struct Skyline {
    unsigned seed;
    Rect area;  // the tallest building reaches its top
    Color walls;
    Color windows;
};
Picture skyline(const Skyline& city);

// A street lamp and the light that it throws, with the origin at its foot.
Picture streetLamp(double height, const Material& post);

}  // namespace vantorels::art::menus
