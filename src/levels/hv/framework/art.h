// The screens, controls and panels of a Holvane level: the manor's violet night around the template.
#pragma once

#include "levels/common/art/level_art.h"

namespace vantorels::levels::hv {

// For LevelArt::finish.
SeriesLook look();

// A pointed window or door, filling the area.
art::Path lancet(const Rect& area);

}  // namespace vantorels::levels::hv
