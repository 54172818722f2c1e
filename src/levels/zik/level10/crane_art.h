// How the gantry crane of the yard looks.
#pragma once

#include "levels/common/art/level_art.h"

namespace vantorels::levels::zik::level10 {

Subject crane();
// How the crane moves its blocks, step by step, for its paper.
art::Picture craneRule();

}  // namespace vantorels::levels::zik::level10
