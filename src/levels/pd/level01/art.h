// What the files that draw Pier 10 share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level01 {

inline constexpr art::Material hutRed = art::painted(0x7A3328);
inline constexpr art::Material shedBlue = art::painted(0x35506E);
inline constexpr art::Material harbourGreen = art::painted(0x2F5F58);

// The pier's night watchman: the cap and the long coat of his company, with its brass buttons.
inline constexpr art::people::Person watchman{.build = art::people::Build::Heavy,
                                              .hair = art::people::Hair::Bald,
                                              .hairColor = art::silver,
                                              .whiskers = art::people::Whiskers::Beard,
                                              .hat = art::people::Hat::PeakedCap,
                                              .hatColor = art::painted(0x2E3A2C),
                                              .coat = art::people::Coat::Overcoat,
                                              .coatColor = art::painted(0x4A5A3A),
                                              .trousers = art::painted(0x22304A),
                                              .trim = art::brass};

// What he carries on his rounds.
art::Picture watchLantern();

// ---- art.cpp

// The cage of the shed, empty: it stands between two riveted steel girders, not the stone piers of a park gate.
art::Prop cage();

// ---- items_art.cpp

void drawItems(LevelArt& art);
// Eight flags of the sea's signal code, each told apart by its pattern as well as its colours.
art::Symbols signalFlags();
// The watchman and his boat, the picture that is torn on the locker door; 300 by 300 from the origin.
art::Picture watchmanPhotograph();
art::Picture gullFeather();  // 100 across, around the origin

// ---- story_art.cpp

// After the scenes, which the cut-scenes show.
void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level01
