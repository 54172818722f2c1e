// The four illustrated steps that teach the game, and the signs that every level shows.
#pragma once

#include "art/clip_art.h"
#include "levels/common/strip_layout.h"

namespace vantorels::levels {

// The steps in a row over a row of the signs, 670 by 280 units around the origin, with the items where the level keeps
// them.
art::ClipArt howToPlay(StripLayout strip);

// The same on a panel of its own over the scene, in stage units.
art::ClipArt howToPlayCard(StripLayout strip);

}  // namespace vantorels::levels
