// The light that a glow adds to a picture.
#pragma once

#include "render/image.h"
#include "stage/clip.h"

namespace vantorels::render {

// Here a glow's blur is in pixels.
struct Halo {
    stage::Glow glow;

    // How far from the picture's edge the light gets.
    int reach() const;
    // Replaces a picture by its light alone: to lie behind it or, for an inner glow, over it.
    void replace(Image& picture) const;
};

}  // namespace vantorels::render
