// The faces of the museum's own puzzles, and the clues that are drawn from their rules.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"
#include "levels/zik/level08/puzzles.h"

namespace vantorels::levels::zik::level08 {

// What each control shows for its values, 100 units across, and how each lamp is told from the others.
struct LampLook {
    art::Symbols values;
    art::Symbols lampMarks;  // beside each lamp
    art::Material lamp = art::lemon;
    bool knobs = false;  // the controls are turned like dials; otherwise each shows its value on a plate
};

Fitting lampBoard(LampLook look);
// Each setting and the lamps that it lights, as a card.
art::Picture lampClue(const LampPanel& panel, const LampLook& look);

// The two tracks and their goal, without the parts that move: it is the body of the puzzle's cabinet.
art::Picture ballTracks();
Fitting ballBoard();
// Where a ball waits before the run, as a fraction of the tracks' face.
Point ballStart(bool yellow);
inline constexpr Rect ballFace{-220, -150, 440, 300};

}  // namespace vantorels::levels::zik::level08
