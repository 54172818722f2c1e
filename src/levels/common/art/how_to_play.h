// The four illustrated steps that teach the game.
#pragma once

#include "art/clip_art.h"

namespace vantorels::levels {

// The steps in a row, 670 by 224 units around the origin.
art::ClipArt howToPlay();

// The same on a panel of its own over the scene, in stage units.
art::ClipArt howToPlayCard();

}  // namespace vantorels::levels
