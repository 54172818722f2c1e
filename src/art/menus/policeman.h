// The policeman on the Prandel level list.
#pragma once

#include "art/clip_art.h"

namespace vantorels::art::menus {

// He walks in from the right and comes to rest with his feet at the origin.
ClipArt policeman();

}  // namespace vantorels::art::menus
