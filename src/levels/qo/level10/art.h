// What the files that draw the studio share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"
#include "levels/qo/level10/studio_puzzles.h"

namespace vantorels::levels::qo::level10 {

inline constexpr art::Material studioBlack = art::painted(0x23252E);
inline constexpr art::Material onAirRed = art::painted(0xC8302A);
inline constexpr art::Material acoustic = art::painted(0x4A5468);
// The television's remote is pale grey, so that at the size it has in the studio it stands off the dark screens and
// desks it lies on, keys and all, and is no red blob of its buttons.
inline constexpr art::Material remoteGrey = art::painted(0x9AA2AC);

// ---- boards_art.cpp

Fitting chuteBoard();
// The sorting machine's hint, a step for each piece falling and for each piece put away.
std::vector<art::Picture> chuteHints(const ChuteRules& rules);
Fitting counterBoard();
// The props store's selector: its window, its two arrows and OK, and a lamp for each symbol.
art::Code selectorCode(const LevelArt& art, const art::Symbols& faces, art::Picture motif);
Fitting selectorBoard(art::Code code);
// The selector's order as its window shows each symbol, numbered in turn: the rod's plate and the hint print it so.
art::Picture selectorOrder(const art::Code& code);

// ---- items_art.cpp

void drawItems(LevelArt& art);
// Where the walkie-talkie's speaker holes lie on it, for the talkie and for its place on the radio.
std::vector<Point> speakerHoles();

// ---- story_art.cpp

void drawComic(LevelArt& art);
// The anchor of the late news, found tied up by the mast on the roof.
art::Picture anchorFigure();

}  // namespace vantorels::levels::qo::level10
