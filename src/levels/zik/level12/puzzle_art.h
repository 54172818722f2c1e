// The faces of the circus's own locks and of its ball machine, and the clues that are drawn from them.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level12 {

Fitting sumGrid();
art::Picture sumGridClue();

Fitting cycleLock(art::Code code);

Fitting knobLock();
art::Picture knobClue();
art::Picture knobMotif();

Subject ballMachine();

}  // namespace vantorels::levels::zik::level12
