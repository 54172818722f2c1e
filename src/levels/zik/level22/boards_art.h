// The swipe maze and the laptop's game, drawn from the same numbers that their rules read.
#pragma once

#include "art/kit.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level22 {

inline constexpr art::Material midnight = art::painted(0x1B2A4A);
inline constexpr art::Material domeCopper = art::painted(0x3E7F72);
inline constexpr art::Material starGold = art::painted(0xF2C85A);

art::Prop mazeBoard();
Fitting swipeMaze();

// A laptop standing open, its foot at the origin; its screen is where the game is played.
art::Prop openLaptop();
// The game, and once it is won the screen that shows the given picture.
Fitting dodgeGame(art::Picture wonScreen);

}  // namespace vantorels::levels::zik::level22
