// The board of coupled dials: each button is wired to the dials that it moves.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels {

struct CoupledBoard {
    std::vector<Point> buttons;  // at these fractions of the face
    std::vector<Point> dials;
    double size = 54;  // of a dial
    // What a dial shows for each value, and then the goal is on a card. With none, it is a gauge with its goal marked.
    art::Symbols faces;
};

Fitting coupledBoard(CoupledBoard board);

}  // namespace vantorels::levels
