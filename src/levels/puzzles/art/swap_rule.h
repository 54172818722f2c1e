// How tokens change places on a board whose tracks join them, for the goal card beside the board.
#pragma once

#include "art/code.h"
#include "art/kit.h"

namespace vantorels::levels {

struct SwapRule {
    // Three unlike tokens, 100 units across: the two that change over first, and the one between them.
    art::Symbols tokens;
    art::Material track = art::brass;
    // Where the board has tracks apart, a token on another track is crossed out too.
    bool tracksApart = false;
};

// One token tapped (1), then one joined to it on its track (2), and the two change over; one further along the track,
// and one on another track where there is one, crossed out, as only tokens that a track joins change places. It is
// laid on its own card under the goal on `goal`, as wide as the goal.
void addSwapRule(art::Picture& goal, const SwapRule& rule);

}  // namespace vantorels::levels
