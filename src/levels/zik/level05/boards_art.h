// The faces of this level's own boards: the peg board, the sand table, the knob panel and the wire pit.
#pragma once

#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level05 {

Fitting pegBoard();
Fitting sandTable();
Fitting knobPanel();
Fitting wirePit();

// A strand of the pit's barbed wire in this box, for pictures of the pit.
art::Picture barbedWire(const Rect& bar, double unit = 1);

}  // namespace vantorels::levels::zik::level05
