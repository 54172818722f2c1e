// How a token goes on a board whose tokens step only into an empty place, for the board itself or its goal card.
#pragma once

#include "levels/puzzles/art/rule_signs.h"

namespace vantorels::levels {

// A token and the empty place linked to it, before and after: the token is tapped first (1), then the empty place (2),
// and the token goes along their track into it. The two wrong ways are crossed out: onto a place that holds `other`,
// a token unlike it so that the card says nothing of which tokens may stand together, and over `other` into the empty
// place beyond. `token`, `other` and `empty` are 100 units across; the picture is 440 units across and 84 high.
art::Picture stepRule(const art::Picture& token, const art::Picture& other, const art::Picture& empty,
                      const art::Material& card);

// The same for a board where one tap moves a token: the finger on a token linked to the empty place, and the token
// gone along their track into it; a token whose linked place holds `other` is crossed out where it lies. The picture
// is 330 units across and 84 high. Given a `stop`, 100 units across, where tracks meet and no token passes, as a hub
// that turns, the finger on a token beside it and an empty place beyond it: the token's hop over it is crossed out,
// and the picture is 460 units across.
art::Picture slideRule(const art::Picture& token, const art::Picture& other, const art::Picture& empty,
                       const art::Material& card, const art::Picture& stop = {});
// A token's hop over what lies between it and an empty place, crossed out: the sign of a move that no board makes.
art::Picture hopRefused();

}  // namespace vantorels::levels
