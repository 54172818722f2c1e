// How the museum's own boards look: the store plan, the circuit of bars, the knob panel and the tape reels.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level14 {

inline constexpr Rect planFace{-215, -150, 430, 300};

Fitting storePlan();
// Once the circuit is closed the bars are gone, and the code of the cabinet it powers is lit in their place.
Fitting barCircuit(art::Code lit);
// The clue that the last knob brings up, in the panel's window.
Fitting knobPanel(art::Code revealed);
Fitting reelDeck();

}  // namespace vantorels::levels::zik::level14
