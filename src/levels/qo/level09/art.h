// What the files that draw the picture palace share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level09 {

inline constexpr art::Material templeOchre = art::painted(0xB8893E);
inline constexpr art::Material lotusTeal = art::painted(0x1F6A6A);
inline constexpr art::Material seatRed = art::painted(0x8A1C2A);
inline constexpr art::Material nightBlue = art::painted(0x1C2A4A);

// ---- items_art.cpp

void drawItems(LevelArt& art);
art::Picture sphinxPicture();
art::Picture filmCanPicture(bool taped);

// ---- story_art.cpp

// After the scenes, which the comics show.
void drawComics(LevelArt& art);

}  // namespace vantorels::levels::qo::level09
