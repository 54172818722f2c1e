// The screens, controls and panels of a Zik level.
#pragma once

#include "levels/common/art/level_art.h"

namespace vantorels::levels::zik {

// For LevelArt::finish.
SeriesLook look();

}  // namespace vantorels::levels::zik
