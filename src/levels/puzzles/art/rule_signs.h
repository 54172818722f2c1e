// The signs that a board's card draws its rules with, the same on every board: a number for the order of taps, the
// hand that presses, the arrow from before to after, the red cross of a move that the board refuses, and the ghost
// of where a thing stood before it moved.
#pragma once

#include <string>

#include "art/picture.h"

namespace vantorels::levels {

// The order of a tap on a rule's picture: the number in a chalk ring, over and to the right of the place at `at`.
art::Picture tapNumber(std::string number, Point at);
// The hand pressing with its fingertip at the origin, at the size a rule's picture is drawn in.
art::Picture pressingHand(double scale = 0.4);
// From the picture before to the picture after, pointing right; 22 units across.
art::Picture thenArrow();
// Over a picture of a move that the board refuses; `size` across.
art::Picture refusedCross(double size = 28);
// A faint copy of a thing where it stood before the move a rule shows.
art::Picture ghostOf(const art::Picture& thing);

// Two pieces that trade places: each tapped in turn (1, 2), the hand on the second, and a curved arrow from each to
// where the other stood, one over and one under. `one` and `other` are 100 units across; the picture is about 260 units
// across and 170 high, about its middle.
art::Picture tradeRule(const art::Picture& one, const art::Picture& other);
// The two curved arrows of that picture, between places 152 units apart, with nothing else.
art::Picture tradeArrows();

// A piece that moves only while the others stand at their places, in two rows: `home`, those others all at their
// places, beside `mover` with the hand on it, then `moved`; and under it `away`, one of them off its place, beside
// `mover` with the hand on it and its move crossed out. `home` and `away` are 240 units across and 80 high, `mover`
// and `moved` 90 across; the picture is about 500 units across and 190 high.
art::Picture homeFirstRule(const art::Picture& home, const art::Picture& away, const art::Picture& mover,
                           const art::Picture& moved);
// The move of that picture's mover crossed out: the sign of a piece that waits for the others.
art::Picture waitRefused();

// Keys pressed one at a time, in turn, and not swept over in one stroke: three of `key` (100 units across) in a row,
// each numbered with its tap and the hand on the first; and the same row swept by the hand, its stroke crossed out.
// The picture is 320 units across and 60 high, the two apart by a gap in its middle as wide as it is high, where the
// board's badge may stand.
art::Picture pressEachRule(const art::Picture& key);

}  // namespace vantorels::levels
