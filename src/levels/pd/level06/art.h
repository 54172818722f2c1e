// What the files that draw the lighthouse share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level06 {

// The tower's grey granite, its door's dark green, the great lens's amber glass and the cold rose of a foggy dawn.
inline constexpr art::Material granite{art::rgb(0xA9A4A0), art::rgb(0x7C7672), art::rgb(0x45403E)};
inline constexpr art::Material wetRock{art::rgb(0x56595A), art::rgb(0x34373A), art::rgb(0x1A1C1F)};
inline constexpr art::Material keeperGreen = art::painted(0x2E5A48);
inline constexpr art::Material lensAmber{art::rgb(0xFFE7A8), art::rgb(0xE6B45A), art::rgb(0x9A6A24)};
inline constexpr art::Material delftBlue = art::painted(0x2D54A0);
inline constexpr art::Color fogPale = art::rgb(0xE8DCD4);
inline constexpr art::Color dawnRose = art::rgb(0xE7B4A6);
inline constexpr art::Color dawnLight = art::rgb(0xFFE4C8);
inline constexpr art::Color flashYellow = art::rgb(0xFFF2A0);

// The sea at dawn under a fog, filling `area` with its horizon `horizon` from its top: a rose sky with the sun low in
// it at `sun` of the way across, the grey water and the bands of fog lying on it.
art::Picture dawnFog(const Rect& area, double horizon, unsigned seed, double sun = 0.25);
// The lighthouse on its rock, its foot at the origin, 420 high: the granite tower, its black gallery and the lantern.
art::Picture lighthouse(bool lit);
// The great lens, seen whole: rings of amber prisms round a bull's-eye, in a brass frame, `size` across.
art::Picture greatLens(double size);

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level06
