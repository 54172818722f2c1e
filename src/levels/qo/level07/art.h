// What the files that draw the palazzo share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level07 {

inline constexpr art::Material ballroomRose = art::painted(0x8C3A4E);
inline constexpr art::Material lagoon = art::painted(0x1E5A66);
inline constexpr art::Material ochre = art::painted(0xC9883A);
inline constexpr art::Material papier = art::painted(0xE8DCC0);

// The square of the fresco that lies in the gondola, by its number in the whole picture; the fresco's gap takes it.
inline constexpr int fallenSquare = 2;

// ---- items_art.cpp

void drawItems(LevelArt& art);
art::Picture silverMaskPicture();
// A brass cloakroom token with its number, on a loop of cord.
art::Picture cloakTokenPicture();
// Where the token goes in the wall safe: its round hollow, with the ring of its face, its cord's hole and its number
// chalked in, so that it reads as the numbered tag and not as a pouch tied at its neck.
art::Picture cloakTokenPlace();
// A little mask on a peg, of the mask-maker's solitaire.
art::Picture maskPegPicture();
art::Picture mouldPicture(bool cut);
// The countess's mask stand under glass, with nothing on its cushion.
art::Prop maskStand();
// The fresco over the water-gate: the winged lion of the town on a lagoon-blue ground.
art::Picture lionFrescoPicture();

// ---- story_art.cpp

// After the scenes, which the comics show.
void drawComics(LevelArt& art);

}  // namespace vantorels::levels::qo::level07
