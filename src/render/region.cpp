#include "render/region.h"

namespace vantorels::render {
namespace {

cairo_rectangle_int_t toCairo(const PixelRect& box) {
    return box.empty() ? cairo_rectangle_int_t{} : cairo_rectangle_int_t{box.x, box.y, box.w, box.h};
}

PixelRect fromCairo(const cairo_rectangle_int_t& box) {
    return {box.x, box.y, box.width, box.height};
}

}  // namespace

Region::Region(const PixelRect& box) {
    const cairo_rectangle_int_t native = toCairo(box);
    region_.reset(cairo_region_create_rectangle(&native));
}

Region::Region(const std::vector<PixelRect>& boxes) {
    std::vector<cairo_rectangle_int_t> native;
    for (const PixelRect& box : boxes) {
        if (!box.empty()) native.push_back(toCairo(box));
    }
    region_.reset(cairo_region_create_rectangles(native.data(), static_cast<int>(native.size())));
}

std::vector<PixelRect> Region::boxes() const {
    std::vector<PixelRect> boxes;
    for (int i = 0; i < cairo_region_num_rectangles(region_.get()); ++i) {
        cairo_rectangle_int_t box;
        cairo_region_get_rectangle(region_.get(), i, &box);
        boxes.push_back(fromCairo(box));
    }
    return boxes;
}

PixelRect Region::bounds() const {
    cairo_rectangle_int_t box;
    cairo_region_get_extents(region_.get(), &box);
    return fromCairo(box);
}

PixelRect Region::boundsWithin(const PixelRect& area) const {
    const PixelRect rough = bounds().intersected(area);
    if (rough.empty() || cairo_region_num_rectangles(region_.get()) == 1) return rough;
    const Region inside(rough);
    cairo_region_intersect(inside.region_.get(), region_.get());
    return inside.bounds();
}

}  // namespace vantorels::render
