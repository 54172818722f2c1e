// How the aquarium's two puzzles look: the turning mosaic and the feeding tray.
#pragma once

#include "art/props/prop.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level26 {

// The mosaic of a sea turtle cut into six tiles, the two turn buttons and the handle that tries it.
Fitting mosaicBoard();
// The table on which the feeding tray lies.
art::Prop trayTable();
// The tray of sixty cells, its four arrows, and the chalk marks of where each creature belongs on either board.
Fitting feedingTray();

// The creatures of the tray, by piece frame 2 to 5.
art::Picture trayCreature(int piece);

}  // namespace vantorels::levels::zik::level26
