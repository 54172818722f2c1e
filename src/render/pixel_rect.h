// A rectangle of whole pixels.
#pragma once

#include <cstddef>
#include <vector>

#include "movie/geometry.h"

namespace vantorels::render {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    // Every pixel that the rectangle touches, and the pixels whose centres it holds. Both cut off absurd sizes.
    static PixelRect touching(const Rect& rect);
    static PixelRect nearest(const Rect& rect);

    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    std::size_t area() const { return empty() ? 0 : static_cast<std::size_t>(w) * static_cast<std::size_t>(h); }
    Rect rect() const { return {1.0 * x, 1.0 * y, 1.0 * w, 1.0 * h}; }

    PixelRect grown(int margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
    PixelRect intersected(const PixelRect& other) const;
    PixelRect united(const PixelRect& other) const;  // an empty rectangle adds nothing
    bool contains(const PixelRect& other) const { return other.empty() || intersected(other) == other; }
    // Cut across into pieces that stay in a processor's cache and can be shared out among threads.
    std::vector<PixelRect> bands() const;

    bool operator==(const PixelRect&) const = default;
};

}  // namespace vantorels::render
