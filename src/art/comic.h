// Comic pages: tilted panels cut from any pictures, over a caption box. A page fills the stage.
#pragma once

#include <string_view>
#include <vector>

#include "art/clip_art.h"
#include "art/places/place.h"

namespace vantorels::art::comic {

struct Panel {
    Picture picture;
    // The part to show. It is enlarged until it covers the panel, so its edges may be lost; its middle never is.
    Rect crop = viewRect;
};

// Beside the caption box there is room for a button of 120 by 44 at either side.
inline constexpr Point leftButton{74, 437};
inline constexpr Point rightButton{stageWidth - leftButton.x, leftButton.y};

// One to three panels stand side by side, about 370 units high; four make two rows. Throws for any other number.
Picture page(const std::vector<Panel>& panels);

// The narrator's box at the foot of a page, as a text clip.
ClipArt caption(std::string_view key);

// A backdrop of rays that fills viewRect, for a moment of drama.
Picture burst(const Material& color);

}  // namespace vantorels::art::comic
