// What the files that draw the breaker's yard share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level11 {

inline constexpr art::Material tarmac = art::painted(0x3A3C40);
inline constexpr art::Material sodium = art::painted(0xF0A040);
inline constexpr art::Material hazard = art::painted(0xE8B820);
inline constexpr art::Material truckRed = art::painted(0xB0302A);
inline constexpr art::Material oilBlue = art::painted(0x2E5A7A);

// ---- art.cpp

// The breaker's truck, side on and facing left, standing on its wheels at the origin.
art::Picture truckPicture();

// ---- items_art.cpp

void drawItems(LevelArt& art);

// ---- boards_art.cpp

Fitting digitBoard();
Fitting wheelBoard();
Fitting pairMazeBoard();

// ---- story_art.cpp

// After the scenes, which the comics show.
void drawComics(LevelArt& art);

}  // namespace vantorels::levels::qo::level11
