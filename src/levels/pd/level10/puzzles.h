// The rules of the freighter's three puzzles, for the level's table and for its test.
#pragma once

#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::pd::level10 {

PairMatch portCards();
Swap containerStack();
PressSequence reeferPower();

}  // namespace vantorels::levels::pd::level10
