// The panels that open over a level. Each veils what lies behind it.
#pragma once

#include <map>
#include <vector>

#include "art/clip_art.h"

namespace vantorels::levels {

// ---- In stage units

art::ClipArt soundPanel();
art::ClipArt pausePanel();  // empty on frame 1
// Frame K shows hint K; a hint with steps shows them as the frames of its child `hintStepName`. The frame after the
// hints says that no hint waits on this screen nor on any in reach, over the level's `rooms` (each as it fills
// viewRect); after it, each frame shows the way to a screen where one waits, one frame for each of `ways`.
art::ClipArt hintBox(const std::vector<art::Picture>& hints, const std::map<int, std::vector<art::Picture>>& steps = {},
                     const std::vector<art::Picture>& ways = {}, const std::vector<art::Picture>& rooms = {});

// ---- Around the origin

// What the hint box shows where no hint waits in reach: each of the rooms, as it fills viewRect, framed with its bulb
// crossed out.
art::Picture noHintHere(const std::vector<art::Picture>& rooms);

art::ClipArt savedGameDialog();
art::ClipArt completionPanel();

}  // namespace vantorels::levels
