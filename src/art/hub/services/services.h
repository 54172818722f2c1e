// What the hub's outward services show.
#pragma once

#include "art/clip_art.h"

namespace vantorels::art::hub {

// These put their children on the hub's timeline, in front of what is already there.
void putPromotionArea(ClipArt& hub);
void putServiceButtons(ClipArt& hub);

// Panels that cover the stage and are placed at its origin.
ClipArt confirmDialog();
ClipArt moreGamesPanel();
ClipArt contactPanel();

}  // namespace vantorels::art::hub
