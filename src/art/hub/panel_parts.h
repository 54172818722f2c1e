// What the hub's panels have in common.
#pragma once

#include <string>

#include "art/clip_art.h"

namespace vantorels::art::hub {

inline constexpr TextStyle panelHeading{.size = 28, .color = gold.light};
inline constexpr TextStyle panelSentence{.size = 18, .bold = false, .wraps = true};

// A panel with a brass medallion astride its top edge, and the same medallion alone.
Picture crestedPanel(const Rect& area, const Picture& sign);
Picture crest(Point centre, const Picture& sign);
// The panel over a darkened stage.
ClipArt veiled(const Picture& panel, int frames = 1);
void putCloseButton(ClipArt& clip, const Rect& panel, std::string name);

}  // namespace vantorels::art::hub
