// The light that every place shares, and the close-up backdrops that are made from a place's finishes.
#pragma once

#include <optional>

#include "art/places/finishes.h"
#include "art/places/place.h"

namespace vantorels::art {

inline constexpr Color moonlight = rgb(0xA9CCFF);
inline constexpr Color firelight = rgb(0xFFA94D);
inline constexpr Color tubeLight = rgb(0xD2F5EA);

// Bright around the lamp and falling off into gloom (0 to 1), over the whole view.
Picture falloff(Point lamp, Color light, double gloom);
Picture vignette();
// Decoration that sits back in the room's light, a shade darker than anything that can be used.
Picture inShade(const Picture& picture);

// The finish as a floor, from the horizon to the bottom of the view.
Picture floorInPerspective(const Finish& finish, Point vanishingPoint, double horizon, unsigned seed);

struct CloseUpSet {
    Finish wall;
    Finish floor;
    Material table = oak;
    Color light = lamplight;
    Picture distance;  // if there is one, it stands behind `ground` and `shelf` in place of the wall
    unsigned seed = 1;
    std::optional<Finish> flatThingsLieOn;  // the table unless given
};

void addCloseUps(Place& place, const CloseUpSet& set);

}  // namespace vantorels::art
