// How a peg jump goes, for a board's goal card.
#pragma once

#include "art/picture.h"

namespace vantorels::levels {

// Three places on a line before a jump and after it: a peg jumps over its neighbour into the hole beyond, and the one
// jumped over is taken off; the wrong way, over a hole, is crossed out. Both pictures are 100 units across.
art::Picture jumpRule(const art::Picture& peg, const art::Picture& hole, const art::Material& card);

}  // namespace vantorels::levels
