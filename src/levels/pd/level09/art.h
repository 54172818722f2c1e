// What the files that draw the burnt warehouse share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level09 {

// Charred timber, grey ash, smoke-stained brick and the scorched paint of the office, under the flat grey light that
// falls through the burnt roof; below, the cellar's cool stone, which the fire never reached.
inline constexpr art::Material charcoal{art::rgb(0x5A504A), art::rgb(0x2E2724), art::rgb(0x120E0C)};
inline constexpr art::Material ash{art::rgb(0xB4AEA6), art::rgb(0x8A847C), art::rgb(0x4E4A46)};
inline constexpr art::Material sootBrick{art::rgb(0x6E5048), art::rgb(0x46342E), art::rgb(0x1E1612)};
inline constexpr art::Material scorchedPaint{art::rgb(0xC8B490), art::rgb(0x9A8462), art::rgb(0x4A3A26)};
inline constexpr art::Material cellarStone{art::rgb(0x9AA4AA), art::rgb(0x6A747C), art::rgb(0x2E363C)};
inline constexpr art::Material ember{art::rgb(0xFFB070), art::rgb(0xE06A2A), art::rgb(0x7A2A10)};
inline constexpr art::Color smokyDay = art::rgb(0xE4E0D8);
inline constexpr art::Color cellarLamp = art::rgb(0xFFE2A8);

// The burnt roof's beams against a grey sky, and the soot that the smoke left on the brick.
art::Picture burntRoof(const Rect& area);

// The iron hook at the foot of the cellar stair. The lamp hangs on it by its bail, centred on `lampAt` at `lampSize`,
// and lights the wood behind it.
inline constexpr Point lampAt{0, 8};
inline constexpr double lampSize = 110;
art::Prop lampHook(const art::Picture& lamp = {});
// The flame of the lit lamp, for the middle of its glass: a warm light that fills the glass, and the flame in it.
art::Picture lampFlame();

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level09
