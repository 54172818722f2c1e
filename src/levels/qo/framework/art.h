// The screens, controls and panels of a Qo level.
#pragma once

#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo {

// For LevelArt::finish.
SeriesLook look();

}  // namespace vantorels::levels::qo
