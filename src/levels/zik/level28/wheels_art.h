// The board of the orchard's wheels, for its close-up and its scene's copy.
#pragma once

#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level28 {

Fitting wheelBoard();

}  // namespace vantorels::levels::zik::level28
