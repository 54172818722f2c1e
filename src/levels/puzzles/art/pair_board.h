// The cards of a pair matching, over a row that shows the groups to be found.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels {

// One symbol for each group, and one more for the lone cards if there are any. `back` is the emblem on the back of
// every card.
Fitting pairBoard(art::Symbols symbols, int columns, art::Picture back, const art::Material& backs = art::sapphire);

}  // namespace vantorels::levels
