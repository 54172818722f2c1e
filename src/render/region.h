// Any set of pixels, held as rectangles.
#pragma once

#include <vector>

#include <cairo.h>

#include "render/owned.h"
#include "render/pixel_rect.h"

namespace vantorels::render {

class Region {
public:
    Region() : Region(PixelRect{}) {}
    explicit Region(const PixelRect& box);
    explicit Region(const std::vector<PixelRect>& boxes);
    Region(const Region& other) : region_(cairo_region_copy(other.region_.get())) {}
    Region(Region&&) = default;
    Region& operator=(Region&&) = default;

    void add(const Region& other) { cairo_region_union(region_.get(), other.region_.get()); }
    void remove(const Region& other) { cairo_region_subtract(region_.get(), other.region_.get()); }

    bool empty() const { return cairo_region_is_empty(region_.get()); }
    std::vector<PixelRect> boxes() const;
    PixelRect bounds() const;
    // The box around the part of it that lies inside `area`.
    PixelRect boundsWithin(const PixelRect& area) const;

private:
    Owned<cairo_region_t, cairo_region_destroy> region_;
};

}  // namespace vantorels::render
