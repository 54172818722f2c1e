// What the files that draw the mint share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level08 {

inline constexpr art::Material mintBlue = art::painted(0x2A4A6A);
inline constexpr art::Material furnaceRed = art::painted(0xA8422A);
inline constexpr art::Material assayGreen = art::painted(0x3E6A58);
inline constexpr art::Material lead = art::painted(0x7A7E84);

// ---- items_art.cpp

void drawItems(LevelArt& art);
// A bar of gold, seen from above at a slant; a false one shows the grey lead where its gilt is scratched.
art::Picture barPicture(bool scratched = false);

// ---- story_art.cpp

// After the scenes, which the comics show.
void drawComics(LevelArt& art);

}  // namespace vantorels::levels::qo::level08
