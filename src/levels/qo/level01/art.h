// What the files that draw the auction house share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level01 {

inline constexpr art::Material saleGreen = art::painted(0x1F4A3C);
inline constexpr art::Material claret = art::painted(0x7A1E30);
inline constexpr art::Material porterBlue = art::painted(0x35567A);
inline constexpr art::Material plaster = art::painted(0xE6DFD0);

// ---- items_art.cpp

void drawItems(LevelArt& art);
art::Picture diamondPicture();
// The hollow broken open in the bust, where the key was hidden.
inline constexpr Rect bustHollow = around({0, 4}, 26, 20);
art::Picture bustPicture(bool broken);

// ---- story_art.cpp

// After the scenes, which the comics show.
void drawComics(LevelArt& art);

}  // namespace vantorels::levels::qo::level01
