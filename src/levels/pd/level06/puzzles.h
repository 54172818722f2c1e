// The rules of the lighthouse's three puzzles, for the level's table and for its test.
#pragma once

#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::pd::level06 {

Swap stoveTiles();
CoupledDials oilPumps();
Shift lensPrisms();

}  // namespace vantorels::levels::pd::level06
