// What the hub's outward services show.
#pragma once

#include "art/clip_art.h"

namespace vantorels::art::hub {

// It covers the stage and is placed at its origin.
ClipArt confirmDialog();

}  // namespace vantorels::art::hub
