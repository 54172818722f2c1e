// The four illustrated steps that teach the game.
#pragma once

#include "art/clip_art.h"
#include "levels/common/strip_layout.h"

namespace vantorels::levels {

// The steps in a row, 670 by 224 units around the origin, with the items where the level keeps them.
art::ClipArt howToPlay(StripLayout strip);

// The same on a panel of its own over the scene, in stage units.
art::ClipArt howToPlayCard(StripLayout strip);

// What the card's last line says of looking into items, which depends on where they are kept.
std::string_view inspectTextKey(StripLayout strip);

}  // namespace vantorels::levels
