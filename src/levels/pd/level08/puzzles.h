// The rules of the salvage's three puzzles, for the level's table and for its test.
#pragma once

#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::pd::level08 {

PairMatch cargoTags();
RingTurn bellValves();
GapSlide sunkenCrates();

}  // namespace vantorels::levels::pd::level08
