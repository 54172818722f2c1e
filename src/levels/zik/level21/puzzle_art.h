// How the lighthouse's two puzzles look: the signal-flag board and the lamp carriage with its page of settings.
#pragma once

#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level21 {

Fitting flagBoard();

Subject lampCarriage();
// The setting of both banks, as the keeper's page gives it.
art::Picture carriageGoal();

}  // namespace vantorels::levels::zik::level21
