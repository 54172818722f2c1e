// Finds the pixels in which one paint differs from the one before, by comparing their layers.
#pragma once

#include <vector>

#include "render/fingerprint.h"
#include "render/layer.h"

namespace vantorels::render {

class DamageTracker {
public:
    // The first paint damages the whole view.
    explicit DamageTracker(const PixelRect& view) : before_{{0, view}} {}

    Region update(const std::vector<Layer>& layers);

private:
    struct Trace {
        std::uint64_t look;  // equal for layers that paint the same pixels
        PixelRect box;
    };

    void trace(const std::vector<Layer>& layers, Fingerprint groups, std::vector<Trace>& traces) const;

    std::vector<Trace> before_;
    std::uint64_t paints_ = 0;
};

}  // namespace vantorels::render
