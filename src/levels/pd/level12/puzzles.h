// The rules of the sea fort's three puzzles, for the level's table and for its test.
#pragma once

#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/shift.h"

namespace vantorels::levels::pd::level12 {

RingTurn magazineRings();
Shift shotRack();
GapSlide gullPanel();

}  // namespace vantorels::levels::pd::level12
