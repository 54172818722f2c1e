// Pictures that give away a Code: its answer, in its own symbols, in an order that cannot be mistaken, with its motif.
// They are about twice as wide as high, and meant to be fitted into a prop's cavity. All but clueRow bring their own
// paper, so they can be read on any ground.
#pragma once

#include <string_view>
#include <vector>

#include "art/clip_art.h"
#include "art/code.h"

namespace vantorels::art {

// Bare symbols from left to right, for a pale ground.
Picture clueRow(const Code& code);
// The same on a slip of paper, on playing cards, and on square tiles.
Picture clueSlip(const Code& code);
Picture clueCards(const Code& code);
Picture clueTiles(const Code& code, const Material& rim = brass);
// Out of order, each with the number of its dial.
Picture clueShuffled(const Code& code);
// Along a dotted trail that starts at the motif.
Picture clueTrail(const Code& code);
// Tags that hang from a rod.
Picture clueStrings(const Code& code);
// Clockwise round the motif, from an arrow.
Picture clueRing(const Code& code);
// Up a flight of steps.
Picture clueStairs(const Code& code, const Material& steps = sandstone);
// For dials that show numbers: a card of things to count for each. `lowest` is what the value 1 shows: 0 for digits().
Picture clueCounted(const Code& code, std::string_view iconName, const Material& material = ruby, int lowest = 0);
// Only these dials, counted from 0, with blanks for the others: for a clue that is spread over several views. Where
// an empty space could itself be a symbol (a new moon, a blank face), `asked` puts a question mark over each blank.
Picture cluePart(const Code& code, const std::vector<int>& dials, bool asked = false);
// A figure that is there but cannot be read yet, until it is looked at closer or told: a soft smear of its ink that
// fills `area`, with no edge to make out. A question mark would say what a veiled badge says: find a clue first.
Picture unreadFigure(const Rect& area, Color color = ink);
// A clue written on a pale card, 250 by 130, so that it reads against anything dark or busy behind it.
Picture onCard(const Picture& clue);

// The code with each dial's symbols moved round until its answer shows the one given, counted from 1. So an answer
// such as 2, 2, 2, 2 need not look like one, and letters can spell a word.
Code respelled(Code code, const std::vector<int>& symbols);

// The number of a dial, counted from 0, in a dark disc ringed in white, 50 across around the origin: as a clue that
// gives its dials out of order or in two rows numbers them, and as a lock whose dials stand in rows numbers each.
Picture dialNumber(int dial);

// The badge that a lock and its clue share: 100 across, around the origin. Empty if the motif is.
Picture motifBadge(const Picture& motif);
// The same badge veiled, with a question mark: what waits for that clue shows it until the clue has been found.
Picture veiledBadge(const Picture& motif);
// The veil over a badge already drawn.
Picture veiled(const Picture& badge);
// Both, as a clip of two frames, veiled and then lit: the badge of what waits for a clue, held to the clue's flag.
// While veiled, it holds two hidden children for the answer that it gives to a try made before the clue is found: the
// "?" drawn again, bright, around its own centre at `badgeAskAt`, to swell, and a ring round the badge, to go out.
ClipArt clueBadge(const Picture& motif);
inline constexpr const char* badgeAskName = "mcAsk";
inline constexpr const char* badgeRingName = "mcRing";
inline constexpr Point badgeAskAt{26, 26};

}  // namespace vantorels::art
