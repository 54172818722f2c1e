// What the files that draw the sea fort share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level12 {

// The fort's sea-grey granite, its tarred oak, its black iron, the red of a dying sunset under the storm, and the
// chief's room in its firelight.
inline constexpr art::Material fortStone{art::rgb(0x8A8E94), art::rgb(0x5C6068), art::rgb(0x2A2C32)};
inline constexpr art::Material tarredOak{art::rgb(0x6A5440), art::rgb(0x44342A), art::rgb(0x1E1610)};
inline constexpr art::Material gunIron{art::rgb(0x5A6068), art::rgb(0x30343A), art::rgb(0x101216)};
inline constexpr art::Material chiefRed{art::rgb(0xB04A3A), art::rgb(0x7A2420), art::rgb(0x3A0E0C)};
inline constexpr art::Color stormDusk = art::rgb(0xE8A080);
inline constexpr art::Color fireGlow = art::rgb(0xFFC080);

// The ring's chief, in his black coat with the red scarf of the gull.
inline constexpr art::people::Person ringChief{.build = art::people::Build::Heavy,
                                               .hair = art::people::Hair::Short,
                                               .hairColor = art::painted(0x2A2420),
                                               .whiskers = art::people::Whiskers::Beard,
                                               .coat = art::people::Coat::Suit,
                                               .coatColor = art::painted(0x1E2228),
                                               .trousers = art::painted(0x16181C),
                                               .trim = chiefRed};

// The sea fort on its rock, under a storm at dusk, with the police launch at its foot.
art::Picture fortOnTheRock();
// The keep's gate once its bridge is down, drawn over the battery.
art::Picture keepGateLowered();
// The ring's chief, caught: his hands down and cuffed.
art::Picture cuffedChief();
// Rain driven across a picture of `area`.
art::Picture rain(const Rect& area, unsigned seed, double strength = 1);

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level12
