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

// The part of a still's picture that the reel shows, in the picture's coordinates: its middle, cut down to the reel's
// wide frame. Whatever stands on the floor of a scene must stand above its foot.
Rect stillArea();

// The wake of a boat under way: three white lines trailing `length` behind her stern, which is at the origin.
art::Picture wake(double length);

// The harbour police's launch, its blue lamp lit; its waterline is at the origin.
art::Picture policeLaunch();

// A tap on a still shows the next; after the last the case menu takes the level on.
void openingScene(LevelArt& art, const std::vector<Still>& stills);
void closingScene(LevelArt& art, const std::vector<Still>& stills);

}  // namespace vantorels::levels::pd
