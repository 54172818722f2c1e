// How the gantry crane of the yard looks.
#pragma once

#include "levels/common/art/level_art.h"

namespace vantorels::levels::zik::level10 {

Subject crane();

}  // namespace vantorels::levels::zik::level10
