// The art of the case menus and of what goes with them in the main movie.
#pragma once

#include "art/clip_art.h"

namespace vantorels::art::menus {

// `game<caseId>`. It goes at the stage's origin, above the case tiles and beneath the hub's panels.
ClipArt caseMenu(int caseId);

// `mcLoadMC`. It goes at the stage's origin, hidden, just above the menus. Its `LoaderBar1` stops on its last frame,
// where the hub binds `callLoad`.
ClipArt loadingPanel();

// The library clip `MoreGames`: 300 by 70 units, around its origin.
ClipArt moreGames();

}  // namespace vantorels::art::menus
