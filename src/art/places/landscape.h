// Skies and what is seen far off under them, behind an exterior or through a window.
#pragma once

#include "art/picture.h"

namespace vantorels::art {

enum class Sky { Night, Dusk, Storm, Day };
enum class Distance { None, City, Forest, Mountains, Sea, Desert, Jungle };

// It fills the area, with the horizon along the bottom edge.
Picture landscape(Sky sky, Distance distance, const Rect& area, unsigned seed = 1);

// What the sky does to the things under it.
struct Weather {
    Color zenith;
    Color middle;
    Color haze;   // at the horizon
    Color land;   // the nearest silhouettes
    Color light;  // of the sun or the moon
    Color tint;   // laid over the ground and the buildings
};

Weather weatherOf(Sky sky);

}  // namespace vantorels::art
