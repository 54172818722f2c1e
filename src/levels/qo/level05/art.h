// What the files that draw the bathhouse share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level05 {

inline constexpr art::Material cedar = art::painted(0xA8623A);
inline constexpr art::Material hinoki = art::painted(0xD9B88A);
inline constexpr art::Material tealTile = art::painted(0x2F7F86);
inline constexpr art::Material lacquer = art::painted(0x8E2A22);
inline constexpr art::Material indigo = art::painted(0x2C3E78);
inline constexpr art::Material soot = art::painted(0x3A3634);
inline constexpr art::Color spring = art::rgb(0x9ED8D0);

// ---- items_art.cpp

void drawItems(LevelArt& art);
// Where the cup goes on the wood, and the rod on the plunger, in the units of their pictures in the side bar.
Rect cupEnd();
Rect rodEnd();
// The cup's place at the wood's foot, drawn as an inlay's place is.
art::Picture cupPlace();
// Where the plunger, or the plunger lengthened by its rod, does its work: its chalked outline, with the cup's lines.
Fitting plungerAtWork(Motion motion, bool lengthened);
// The lever of the teal machine, which the side bar shows whole.
art::Jointed copperLever();
// A painted wooden doll of the house, 100 high; `glaze` is the colour of its robe.
art::Picture doll(const art::Material& glaze, std::string_view flower);

// ---- boards_art.cpp

Fitting ringBoard();
Fitting tileLockBoard();
Fitting gaugeBoard();
// The needle of a pressure gauge, pointing right from its pivot at the origin.
art::Picture gaugeNeedle(double length);
// The boiler's pressure dial over the play screens, which the countdown fills in.
art::ClipArt countdownDisplay();

// ---- story_art.cpp

// After the scenes, which the comic shows.
void drawComic(LevelArt& art);
art::Picture steamBurst(double size);

}  // namespace vantorels::levels::qo::level05
