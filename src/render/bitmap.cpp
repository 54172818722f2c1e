#include "render/bitmap.h"

#include <algorithm>
#include <cmath>

namespace vantorels::render {
namespace {

// The same bitmap, moved by whole pixels.
std::optional<Fit> shifted(const Matrix& from, const Matrix& to, Motion motion) {
    constexpr double unnoticed = 0.1;  // pixels
    const double change =
        std::abs(to.a - from.a) + std::abs(to.b - from.b) + std::abs(to.c - from.c) + std::abs(to.d - from.d);
    if (!(change < 1e-6)) return {};

    const Point shift{to.tx - from.tx, to.ty - from.ty};
    const Matrix whole{.tx = std::round(shift.x), .ty = std::round(shift.y)};
    const double off = std::max(std::abs(shift.x - whole.tx), std::abs(shift.y - whole.ty));
    if (off < unnoticed) return Fit{whole};
    if (motion == Motion::Resting) return {};
    return Fit{whole, off};
}

// Enlarged further it would blur, and shrunk further it would sparkle.
std::optional<Fit> resampled(const Matrix& from, const Matrix& to) {
    constexpr double smallest = 0.35;
    constexpr double largest = 1.5;
    const Matrix change = to * from.inverted();
    const auto [least, most] = std::minmax({std::hypot(change.a, change.b), std::hypot(change.c, change.d)});
    const double areaFactor = std::abs(change.a * change.d - change.b * change.c);
    if (!(least > smallest && most < largest && areaFactor > smallest * smallest)) return {};
    return Fit{change, 1 + std::abs(std::log(most))};
}

}  // namespace

std::optional<Fit> Bitmap::fitFor(const Matrix& toPixels, const PixelRect& wanted, Motion motion) const {
    std::optional<Fit> fit = shifted(matrix, toPixels, motion);
    if (!fit && motion == Motion::Animated) fit = resampled(matrix, toPixels);
    if (fit && crop && !crop->contains(PixelRect::touching(fit->matrix.inverted()(wanted.rect())))) return {};
    return fit;
}

PixelRect Bitmap::boxAt(const Fit& fit) const {
    if (box.empty()) return {};
    return PixelRect::touching(fit.matrix(box.grown(fit.resamples() ? 1 : 0).rect()));
}

Region Bitmap::opaqueAt(const Fit& fit, const PixelRect& within) const {
    if (fit.matrix.b != 0 || fit.matrix.c != 0) return Region();
    std::vector<PixelRect> parts;
    for (const PixelRect& part : opaque) {
        parts.push_back(
            PixelRect::nearest(fit.matrix(part.grown(fit.resamples() ? -2 : 0).rect())).intersected(within));
    }
    return Region(parts);
}

void Bitmap::findOpaque() {
    // Slivers hide too little to be worth the book-keeping.
    constexpr int narrowest = 32;
    constexpr int lowest = 4;
    const auto solid = [](std::uint32_t pixel) { return pixel >= 0xFF000000; };

    std::vector<PixelRect> runs;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* const row = image.row(y);
        const std::uint32_t* const end = row + image.width;
        for (const std::uint32_t* to = row; to != end;) {
            const std::uint32_t* const from = std::find_if(to, end, solid);
            to = std::find_if_not(from, end, solid);
            const int length = static_cast<int>(to - from);
            if (length >= narrowest) runs.push_back({box.x + static_cast<int>(from - row), box.y + y, length, 1});
        }
    }
    opaque = Region(runs).boxes();
    std::erase_if(opaque, [](const PixelRect& part) { return part.h < lowest; });
}

}  // namespace vantorels::render
