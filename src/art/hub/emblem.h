// The game's identity: its name in brass letters, and the detective.
#pragma once

#include "art/picture.h"

namespace vantorels::art {

// Around the origin, about 760 units wide with letters 100 high. The O is a magnifying glass.
Picture wordmark();
// A thin brass rule with a lozenge in its middle, around the origin.
Picture brassRule(double width);
// A silhouette 228 units tall that stands on the origin, with an edge of light on its left.
Picture detective(Color edgeLight);

}  // namespace vantorels::art
