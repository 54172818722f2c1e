// What the files that draw the perfumery share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level04 {

inline constexpr art::Material roseMadder = art::painted(0xA8385A);
inline constexpr art::Material blush = art::painted(0xE8B8C0);
inline constexpr art::Material leafGreen = art::painted(0x3E6A3A);
inline constexpr art::Material ironwork = art::painted(0x2E3A36);

// ---- items_art.cpp

void drawItems(LevelArt& art);
art::Picture emeraldPicture();
art::Picture crankPicture();
art::Prop jewelCasket();
// The peacock necklace; its heart's setting empty, holding the scented copy, or holding the emerald.
enum class Heart { Empty, Glass, Emerald };
art::Picture necklacePicture(Heart heart);

// ---- story_art.cpp

// After the scenes, which the comics show.
void drawComics(LevelArt& art);

}  // namespace vantorels::levels::qo::level04
