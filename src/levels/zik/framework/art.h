// The screens, controls and panels of a Zik level.
#pragma once

#include "levels/common/art/chrome.h"

namespace vantorels::levels::zik {

// Puts them in front of the scenes on the level clip, and adds their library clips and sounds to the movie.
void drawTemplate(art::ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames);

}  // namespace vantorels::levels::zik
