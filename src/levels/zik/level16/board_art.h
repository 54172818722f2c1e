// The faces of the station's own boards: the price board's buttons and lamps, the pump's keypad and the tray of
// blocks.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level16 {

Fitting priceBoard(art::Picture motif);
Fitting keypadBoard(art::Code code);
Fitting trayOfBlocks();

// What the coloured blocks show, so that their marks on the tray say whose they are.
art::Picture blockFace(int block);

}  // namespace vantorels::levels::zik::level16
