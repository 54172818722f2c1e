#include "art/menus/policeman.h"

namespace vantorels::art::menus {

ClipArt policeman() {
    constexpr int frames = 40;
    ClipArt clip(frames);
    clip.put(icon("police-officer-head", sapphire)).at(Point{240, -50}).move(2, frames, posed({0, -50}), Ease::QuadOut);
    return clip.stopAt(frames);
}

}  // namespace vantorels::art::menus
