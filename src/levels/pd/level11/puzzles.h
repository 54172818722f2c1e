// The rules of the tavern's three puzzles, for the level's table and for its test.
#pragma once

#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/press_sequence.h"

namespace vantorels::levels::pd::level11 {

PairMatch cardPairs();
PressSequence trapdoorBolts();
GapSlide signTiles();

}  // namespace vantorels::levels::pd::level11
