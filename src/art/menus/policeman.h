// The policeman on the Prandel level list.
#pragma once

#include "art/clip_art.h"

namespace vantorels::art::menus {

// He runs in from the right, looks about by his lantern, and ends pointing to the left with his feet at the origin.
ClipArt policeman();

}  // namespace vantorels::art::menus
