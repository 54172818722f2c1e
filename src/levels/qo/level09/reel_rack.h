// The reel rack of the projection booth, shared by its room and its art.
#pragma once

#include "levels/puzzles/peg_jump.h"

namespace vantorels::levels::qo::level09 {

// The pictures of the rack's places.
enum RackPlace { Spindle = 1, Reel = 2 };

// Where the last reel is to stand.
inline constexpr int gildedSpindle = 6;

PegJumpRules reelRack();

}  // namespace vantorels::levels::qo::level09
