// What the files that draw the customs house share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level07 {

// The hall's cream plaster, its mahogany counters, the brass of its grilles, the green of its lamp shades and the red
// of the sealing wax, in the cool light of a harbour morning.
inline constexpr art::Material hallCream = art::painted(0xE8DEC6);
inline constexpr art::Material counterWood{art::rgb(0x9A5A3A), art::rgb(0x6A3620), art::rgb(0x3A1C10)};
inline constexpr art::Material grilleBrass{art::rgb(0xF4D890), art::rgb(0xC8A050), art::rgb(0x7A5A20)};
inline constexpr art::Material shadeGreen = art::painted(0x2E6A4A);
inline constexpr art::Material sealWax{art::rgb(0xE8605A), art::rgb(0xB02A26), art::rgb(0x601010)};
inline constexpr art::Material vaultSteel{art::rgb(0xB8C0C4), art::rgb(0x7E888E), art::rgb(0x3A4246)};
inline constexpr art::Color daylight = art::rgb(0xFFF6E4);
inline constexpr art::Color lampGreen = art::rgb(0xE8FFD0);

// The customs house seen from the quay on a bright morning: its columned front and its clock over the door.
art::Picture customsFront();
// A stamped customs form with its red seal, `size` wide.
art::Picture stampedForm(double size, unsigned seed);

// The vault's hanging lamp under its green shade; given its bulb, lit.
art::Prop vaultLamp(const art::Picture& bulb = {});

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level07
