// What the files that draw the tavern share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level11 {

// The taproom's smoked brick and tarred beams, the back room's card-table baize, the cellar's damp stone, the brass of
// the bar and the amber of its oil lamps, all seen through pipe smoke.
inline constexpr art::Material tarredOak{art::rgb(0x7A4A2A), art::rgb(0x4A2A16), art::rgb(0x22120A)};
inline constexpr art::Material smokedBrick = art::painted(0x7A3A2A);
inline constexpr art::Material baize{art::rgb(0x3A8A5A), art::rgb(0x1E5A38), art::rgb(0x0C2A18)};
inline constexpr art::Material wineRed{art::rgb(0xC04050), art::rgb(0x7A1A2A), art::rgb(0x3A0A12)};
inline constexpr art::Material barBrass{art::rgb(0xFFE0A0), art::rgb(0xD09A40), art::rgb(0x7A5218)};
inline constexpr art::Material cellarStone = art::painted(0x5A6258);
inline constexpr art::Material purseLeather{art::rgb(0xB07A48), art::rgb(0x7A4A24), art::rgb(0x3A200C)};
inline constexpr art::Color lampAmber = art::rgb(0xFFC870);

// The informer: a thin old sailor in a blue jersey and a flat cap, with grey whiskers.
art::Picture informer(art::people::Stance stance = art::people::Stance::Standing);
// The bottle of old rum that is his price.
art::Picture rumBottle();
// The purse of coins that is the rest of it.
art::Picture pursePicture();

// The informer at the table's far end, behind the places where his price is to be laid; given it, with it there.
art::Prop informerSeat(const art::Picture& rum = {}, const art::Picture& purse = {});

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level11
