// How this level's own boards look: the lever boxes, the drive's buttons, the star panel and the fingerprints.
#pragma once

#include "art/code.h"
#include "levels/common/art/fittings.h"

namespace vantorels::levels::zik::level27 {

// Three levers in a row; a lever pulled down stays down.
Fitting leverRow();
// Eight levers over eight lamps, each wired to its own lamp; the goal card shows every lamp lit.
Fitting lampBoard();
// The five buttons of the dome's drive, each with its symbol; `drive` holds their symbols in the order of pressing.
Fitting driveButtons(const art::Code& drive);
// The star ring, with its seven stars beside it; an empty star shows the mark of the symbol that it takes.
Fitting starRing(const art::Symbols& symbols, const art::Symbols& marks);

// One print, as its powder, brush and scanner find it: a smudge is dusted, brushed clear and read.
enum class PrintStep { Dusted, Brushed, Scanned };
Fitting printStep(PrintStep step, unsigned seed);
art::Picture fingerprint(unsigned seed, const art::Material& ink);

}  // namespace vantorels::levels::zik::level27
