// A room of any finishes, seen in one-point perspective.
#pragma once

#include <optional>

#include "art/places/lighting.h"

namespace vantorels::art {

// The back wall as it is seen; the side walls, the ceiling and the floor fill the rest of the view.
inline constexpr Rect centredRoom{72, 44, 574, 286};  // x 72 to 646
inline constexpr Rect leftCorner{150, 44, 568, 286};  // x 150 to 718: a wide left wall, and no right one
inline constexpr Rect rightCorner{0, 44, 568, 286};   // x 0 to 568
inline constexpr Rect narrowRoom{140, 52, 438, 278};  // x 140 to 578: a passage or a closet

enum class Ceiling {
    Plain,  // with a cornice
    Coffered,
    Beams,
    Vault,  // a stone arch, which cuts the wall's top corners down to y 130
    Pipes,
    Lamps,  // strip lights between girders
    Attic,  // rafters, which cut the wall's top corners down to y 170
};

struct Interior {
    Finish wall{Pattern::Stripes, painted(0x24545C)};
    Finish floor{Pattern::Planks, oak};
    Ceiling ceiling = Ceiling::Plain;
    std::optional<Finish> dado;  // the lowest 92 units of the walls
    Material trim = walnut;      // skirting, rails and beams
    Material table = oak;        // of the close-ups
    Color light = lamplight;
    Point lamp{359, 170};  // where the light is brightest
    double gloom = 0.7;    // 0 to 1: how dark the corners are
    Rect back = centredRoom;
    // Hung on the side walls: x runs from the back corner towards the viewer, who sees 135 of it in a centred room.
    Picture leftWall;
    Picture rightWall;
    Picture dressing;  // in view coordinates; unlike what is added later, it shares the room's gloom
    Picture lamps;     // the same, but undimmed
    unsigned seed = 1;
};

Place interior(const Interior& room);

}  // namespace vantorels::art
