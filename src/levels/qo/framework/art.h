// The screens, controls and panels of a Qo level.
#pragma once

#include "art/code.h"
#include "art/props/prop.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo {

// For LevelArt::finish.
SeriesLook look();

// A plate over a door, whose icon tells where it leads.
art::Picture doorSign(std::string_view iconName, const art::Material& plate);

}  // namespace vantorels::levels::qo
