// What the files that draw the dry dock share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level04 {

inline constexpr art::Material hullRed = art::painted(0x8A2A22);
inline constexpr art::Material hullBlack = art::painted(0x23262C);
inline constexpr art::Material dockGranite = art::painted(0x6E7378);
inline constexpr art::Material scaffoldPine = art::painted(0xA88A5C);
inline constexpr art::Color floodlight = art::rgb(0xFFF1C8);
inline constexpr art::Color holdLight = art::rgb(0xFFD9A0);

// The trawler's side, 300 by 300 from the origin: her name, the draught marks and the waterline, as the plates show
// it when they lie in place.
art::Picture trawlerSide();
// What was hidden under her hold: crates of the ring with its gull's feather on them; 100 across around the origin.
art::Picture contraband();
// Where the hook in the hold takes the lantern, on the hold's scene: its chalked outline is drawn there.
Rect lanternPlace();

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level04
