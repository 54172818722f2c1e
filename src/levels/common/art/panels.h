// The panels that open over a level. Each veils what lies behind it.
#pragma once

#include <map>
#include <vector>

#include "art/clip_art.h"

namespace vantorels::levels {

// ---- In stage units

art::ClipArt soundPanel();
art::ClipArt pausePanel();  // empty on frame 1
// Frame K shows hint K; a hint with steps shows them as the frames of its child `hintStepName`. The last frame says
// that no hint waits on this screen, and that one waits in another view.
art::ClipArt hintBox(const std::vector<art::Picture>& hints,
                     const std::map<int, std::vector<art::Picture>>& steps = {});

// ---- Around the origin

// What the hint box shows where no hint waits: this view's box empty and crossed out, and a trail to a close-up whose
// box holds a hint.
art::Picture noHintHere();

art::ClipArt savedGameDialog();
art::ClipArt completionPanel();

}  // namespace vantorels::levels
