// The swipe maze and the laptop's game, drawn from the same numbers that their rules read.
#pragma once

#include "art/kit.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level22 {

inline constexpr art::Material boardDark = art::painted(0x2A2620);
inline constexpr art::Material boardWood = art::painted(0x7A5632);
inline constexpr art::Material goalGold = art::painted(0xF2C85A);
inline constexpr art::Material pondWater = art::painted(0x2F5E66);

art::Prop mazeBoard();
Fitting swipeMaze();

// A laptop standing open, its foot at the origin; its screen is where the game is played.
art::Prop openLaptop();
// The game, and once it is won the screen that shows the given picture.
Fitting dodgeGame(art::Picture wonScreen);

}  // namespace vantorels::levels::zik::level22
