// The rules of the burnt warehouse's three puzzles, for the level's table and for its test.
#pragma once

#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::pd::level09 {

PairMatch keyTags();
Swap burntPage();
Shift crateStencils();

}  // namespace vantorels::levels::pd::level09
