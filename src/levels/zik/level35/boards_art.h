// How the tower's own boards look: the lamps and their stones, and the turning square.
#pragma once

#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level35 {

Fitting stoneClaimBoard();
Fitting turningSquareBoard();

}  // namespace vantorels::levels::zik::level35
