// The boards of this level's own puzzles.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level33 {

Subject oreSorter();
Subject shuntingYard();
Subject compassChest();
art::Picture compassClue(const Fixture& chest);
Subject signalBoard(const art::Code& code);

}  // namespace vantorels::levels::zik::level33
