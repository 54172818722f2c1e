// How the museum's own boards look: the store plan, the circuit of bars, the knob panel and the tape reels.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level14 {

inline constexpr Rect planFace{-215, -150, 430, 300};

Fitting storePlan();
// Once the circuit is closed the board is gone, and what the cabinet shows comes to light in its place.
Fitting barCircuit();
Fitting knobPanel();
Fitting reelDeck();

}  // namespace vantorels::levels::zik::level14
