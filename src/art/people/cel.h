// The inked and hard-shadowed manner in which people are drawn.
#pragma once

#include "art/picture.h"

namespace vantorels::art::people {

// A form with a band of shade, `depth` wide, on its side away from the light. Pieces of the path that overlap share
// one outline. The markings are cut to the form.
inline Picture cel(const Path& path, const Material& material, double depth, double outline,
                   const Picture& markings = {}) {
    const Rect area = path.bounds();
    Picture surface;
    surface
        .fill(path.transformed(posed({-depth, -depth * 0.4}).matrix()),
              gradient(area.at(0, 0), area.at(0.6, 0.7), mix(material.base, material.light, 0.7), material.base))
        .add(markings);
    return Picture()
        .stroke(path, ink, 2 * outline)
        .fill(path, mix(material.base, material.dark, 0.7))
        .within(path, surface);
}

}  // namespace vantorels::art::people
