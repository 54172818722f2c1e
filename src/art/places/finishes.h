// What walls and floors are covered with. Any pattern can be had in any material, upright or underfoot.
#pragma once

#include "art/picture.h"

namespace vantorels::art {

enum class Pattern {
    // Mostly for walls
    Stripes,    // wallpaper
    Damask,     // wallpaper
    Panelling,  // raised wooden panels
    Planks,     // upright; on a floor they run towards the viewer
    Boards,     // lying; on a floor they run across
    Logs,
    Bamboo,
    Brick,
    Ashlar,      // large dressed blocks
    RoughStone,  // rubble in mortar
    Rock,        // living rock
    Glyphs,      // carved blocks
    Plaster,     // stained and cracked
    Limewash,    // plain, and a little cloudy
    Tiles,       // small, square and glazed
    Concrete,
    Riveted,  // metal sheets
    Corrugated,
    // Mostly for floors
    Parquet,
    Chequer,  // the material's light and dark
    Flagstones,
    Cobbles,
    Carpet,
    TreadPlate,
    Earth,
    Grass,
    Sand,
    Snow,
};

struct Finish {
    Pattern pattern = Pattern::Plaster;
    Material material = stone;
};

// Materials for scenery: duller than those of the props that stand before it.
inline constexpr Material redBrick{rgb(0xB4714F), rgb(0x84432F), rgb(0x47231D)};
inline constexpr Material yellowBrick{rgb(0xC2A473), rgb(0x93754B), rgb(0x54412B)};
inline constexpr Material slate{rgb(0x8593A0), rgb(0x535F6D), rgb(0x2A313C)};
inline constexpr Material fieldstone{rgb(0x9C917C), rgb(0x6B6254), rgb(0x38332E)};
inline constexpr Material cement{rgb(0x9C9A90), rgb(0x6F6F6A), rgb(0x3F4142)};
inline constexpr Material driftwood{rgb(0x9C8769), rgb(0x6E5A44), rgb(0x3B2F25)};
inline constexpr Material soil{rgb(0x8C6D4A), rgb(0x5E4630), rgb(0x33251B)};
inline constexpr Material turf{rgb(0x7BA04B), rgb(0x436E36), rgb(0x1F3F27)};
inline constexpr Material foliage{rgb(0x7DB255), rgb(0x35753C), rgb(0x143A29)};
inline constexpr Material snowdrift{rgb(0xF4F9FF), rgb(0xC2D3E8), rgb(0x7F96BC)};
inline constexpr Material velvet{rgb(0xB23A44), rgb(0x7C1C2C), rgb(0x420E1B)};

// The finish seen square on, cut to the area.
Picture texture(const Finish& finish, const Rect& area, unsigned seed = 1);

}  // namespace vantorels::art
