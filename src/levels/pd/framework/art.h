// The screens, controls and cut-scenes of a Prandel level: harbour police work by night.
#pragma once

#include <string_view>
#include <vector>

#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd {

// For LevelArt::finish.
SeriesLook look();

// One still of a cut-scene: a picture that fills the stage, and a line beneath it.
struct Still {
    art::Picture picture;
    std::string_view caption;  // a key of the table of texts
};

// A tap on a still shows the next; after the last the case menu takes the level on.
void openingScene(LevelArt& art, const std::vector<Still>& stills);
void closingScene(LevelArt& art, const std::vector<Still>& stills);

}  // namespace vantorels::levels::pd
