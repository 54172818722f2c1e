// What the files that draw the pilot boat share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level05 {

inline constexpr art::Material hullWhite = art::painted(0xE2E0D6);
inline constexpr art::Material pilotRed = art::painted(0xB8342A);
inline constexpr art::Material teak = art::painted(0x8A6238);
inline constexpr art::Material engineGreen = art::painted(0x3E6A5A);
inline constexpr art::Color nightWater = art::rgb(0x0C1A2C);
// The light of a burning flare: a warm orange, not the red of a refusal.
inline constexpr art::Color flareLight = art::rgb(0xFFA040);
inline constexpr art::Color bulbLight = art::rgb(0xFFE2A8);

// The pilot boat seen from her side, her waterline at the origin: white above, red below, "PILOT" on her wheelhouse.
art::Picture pilotBoat();
// The spokes, rim and hub of a ship's wheel, `radius` to the tips of its handles.
art::Picture shipsWheel(double radius);
// The basin at night as far as the harbour lights, filling the view: the sky, the far quays and the dark water.
art::Picture basinAtNight(unsigned seed);

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level05
