// The panels that open over a level. Each veils what lies behind it.
#pragma once

#include <vector>

#include "art/clip_art.h"

namespace vantorels::levels {

// ---- In stage units

art::ClipArt soundPanel();
art::ClipArt pausePanel();                                     // empty on frame 1
art::ClipArt hintBox(const std::vector<art::Picture>& hints);  // frame K shows hint K

// ---- Around the origin

art::ClipArt savedGameDialog();
art::ClipArt completionPanel();

}  // namespace vantorels::levels
