// What the files that draw the frozen dam share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level06 {

inline constexpr art::Material damConcrete = art::painted(0x8C9398);
inline constexpr art::Material hallGreen = art::painted(0x3E6B5E);
inline constexpr art::Material signalOrange = art::painted(0xE07A22);
inline constexpr art::Material iceBlue = art::painted(0xA8D4EA);
inline constexpr art::Material violet = art::painted(0x7A4FB0);

// ---- items_art.cpp

void drawItems(LevelArt& art);
art::Picture plusBall();
art::Picture minusBall();
// The match box as it lies, and the one match that stands in it until it is struck.
art::Picture matchBoxCase();
art::Picture standingMatch();
// The hollow that waits for the chip, the lever, the snow charge or the push-button, with the inner lines that say
// which it is: a bare outline of each reads as another thing (a plain square, a wrench, a sack, a balloon).
art::Picture chalkedPlace(const LevelArt& art, const Item& item);

// ---- boards_art.cpp

Fitting tallyBoard();
// The chip seated and lit in its slot, wired to the four colours of the tally that it powers.
art::Picture tallyPowered();
// Levers that stay pulled, for a row of buttons.
Fitting leverRow();
Fitting gatesBoard();
Fitting mazeBoard();
Fitting letterBoard();
// The colour counts, as the engineers chalked them up beside the panel.
art::Picture tallyChart();
// The gate rules, as a chart for the wall.
art::Picture gateChart();

// ---- story_art.cpp

void drawComics(LevelArt& art);

}  // namespace vantorels::levels::qo::level06
