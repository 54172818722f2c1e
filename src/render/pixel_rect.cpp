#include "render/pixel_rect.h"

#include <algorithm>
#include <cmath>

namespace vantorels::render {
namespace {

PixelRect between(double left, double top, double right, double bottom) {
    if (!(left < right && top < bottom)) return {};  // also when one is not a number
    const auto whole = [](double edge) { return static_cast<int>(std::clamp(edge, -1e8, 1e8)); };
    return {whole(left), whole(top), whole(right) - whole(left), whole(bottom) - whole(top)};
}

}  // namespace

PixelRect PixelRect::touching(const Rect& rect) {
    constexpr double noise = 1e-6;
    if (rect.empty()) return {};
    return between(std::floor(rect.x + noise), std::floor(rect.y + noise), std::ceil(rect.right() - noise),
                   std::ceil(rect.bottom() - noise));
}

PixelRect PixelRect::nearest(const Rect& rect) {
    return between(std::round(rect.x), std::round(rect.y), std::round(rect.right()), std::round(rect.bottom()));
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

PixelRect PixelRect::united(const PixelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

std::vector<PixelRect> PixelRect::bands() const {
    constexpr int pixelsPerBand = 64 * 1024;
    if (empty()) return {};
    const int rows = std::max(16, pixelsPerBand / w);
    std::vector<PixelRect> bands;
    for (int top = y; top < bottom(); top += rows) bands.push_back({x, top, w, std::min(rows, bottom() - top)});
    return bands;
}

}  // namespace vantorels::render
