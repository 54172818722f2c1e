// The screens, controls and panels of a Qo level.
#pragma once

#include "levels/common/art/chrome.h"

namespace vantorels::levels::qo {

// Puts them in front of the scenes on the level clip, and adds their library clips and sounds to the movie.
void drawTemplate(art::ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames);

}  // namespace vantorels::levels::qo
