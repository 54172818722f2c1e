// What the files that draw the freighter share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level10 {

// Her black hull streaked with rust, the green of her decks, the white of her deckhouse, the yellow of her hatch
// rims and crane, and the hard white of the floodlights over the stack.
inline constexpr art::Material hullBlack{art::rgb(0x4A4E54), art::rgb(0x24272C), art::rgb(0x0E1014)};
inline constexpr art::Material deckGreen{art::rgb(0x5E7A5A), art::rgb(0x3C5540), art::rgb(0x1E2E22)};
inline constexpr art::Material houseWhite{art::rgb(0xE8E6DC), art::rgb(0xB8B6AA), art::rgb(0x6E6C64)};
inline constexpr art::Material hatchYellow{art::rgb(0xFFDC6A), art::rgb(0xE0A82A), art::rgb(0x8A5E10)};
inline constexpr art::Material rustRed{art::rgb(0xC0643A), art::rgb(0x8A3A20), art::rgb(0x4A1C10)};
inline constexpr art::Material cabinTeak{art::rgb(0xB07A48), art::rgb(0x7E4E2A), art::rgb(0x442814)};
inline constexpr art::Color floodlight = art::rgb(0xF0F6FF);
inline constexpr art::Color holdLamp = art::rgb(0xFFD890);

// The stowaway: a thin young deckhand in a knitted cap.
inline constexpr art::people::Person stowaway{.hair = art::people::Hair::Short,
                                              .hairColor = art::painted(0x6A4A2A),
                                              .whiskers = art::people::Whiskers::Stubble,
                                              .hat = art::people::Hat::Beanie,
                                              .hatColor = art::painted(0x3E6A8A),
                                              .coat = art::people::Coat::Jersey,
                                              .coatColor = art::painted(0x6A6E74),
                                              .trousers = art::painted(0x3A3E50),
                                              .trim = rustRed};

// A container's door end, 100 wide, in its paint, with its owner's emblem: the stack's tiles and the ones on deck.
art::Picture containerEnd(const art::Material& paint, std::string_view emblem);
// The reefer box: a white refrigerated container with its machine grille and its door, whose handle is gone. Once
// its door is open the stowaway is seen shut in it; with `occupied` false it stands empty, after he has stepped out.
art::Prop reeferBox(bool occupied = true);
// The freighter at anchor by night, her deck lit, seen from the police launch; `scale` 1 is 600 long.
art::Picture freighterAtAnchor(double scale);

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level10
