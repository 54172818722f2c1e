// What the files that draw the salvage share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level08 {

// The barge's rust-red steel and grey deck, the bell's brass and copper, and the green of the water below.
inline constexpr art::Material bargeRed{art::rgb(0xB0523A), art::rgb(0x7E3422), art::rgb(0x421A10)};
inline constexpr art::Material deckGrey{art::rgb(0x8E9494), art::rgb(0x5E6464), art::rgb(0x2E3232)};
inline constexpr art::Material bellBrass{art::rgb(0xF0D488), art::rgb(0xC09A48), art::rgb(0x6A4E1C)};
inline constexpr art::Material bellCopper{art::rgb(0xE0A078), art::rgb(0xA8633A), art::rgb(0x58301A)};
inline constexpr art::Material murkGreen{art::rgb(0x5E8A6A), art::rgb(0x2E5A44), art::rgb(0x102A1E)};
inline constexpr art::Material slateGrey{art::rgb(0x5A6266), art::rgb(0x3A4044), art::rgb(0x1A1E20)};
inline constexpr art::Color greyDay = art::rgb(0xE4E8EA);
inline constexpr art::Color seaGreen = art::rgb(0x9ADCB8);
inline constexpr art::Color lampBeam = art::rgb(0xFFF2C8);

// The brass diving bell: a squat dome with portholes, hanging from the origin by its lifting eye, `width` wide.
art::Picture divingBell(double width);

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level08
