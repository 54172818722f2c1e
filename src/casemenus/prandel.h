// What only the Prandel menu has: its policeman, and the way on from its levels' cut-scenes.
#pragma once

#include <string_view>

#include "stage/clip.h"

namespace vantorels::casemenus::prandel {

// He goes through his animation once and rests on its last frame.
void playPoliceman(const stage::Clip& policeman);

// The label that follows a level's opening cut-scene; "cong" for a level that has none.
std::string_view openingLabel(int level);

}  // namespace vantorels::casemenus::prandel
