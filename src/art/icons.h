// Outlines of small things, from the game-icons.net set.
#pragma once

#include <string_view>

#include "art/paths.h"

namespace vantorels::art {

inline constexpr Rect iconBox{0, 0, 512, 512};

// The icon of that name, inside iconBox. Throws if the set has none.
Path iconPath(std::string_view name);

}  // namespace vantorels::art
