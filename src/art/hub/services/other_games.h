// The maker's other games, A to K: a name and a picture for each.
#pragma once

#include <string_view>

#include "art/picture.h"

namespace vantorels::art::hub {

// Posters crop it, so what matters stays 24 units from its sides, and a name may cover its lowest quarter.
inline constexpr Rect gameScene{0, 0, 160, 160};

struct OtherGame {
    std::string_view name;
    Picture scene;  // it fills gameScene and may reach past it
};

OtherGame otherGame(char letter);

// The scene, scaled to the height of the area and cropped to its width, in a gold rim.
Picture framedScene(const Picture& scene, const Rect& area, double cornerRadius);

}  // namespace vantorels::art::hub
