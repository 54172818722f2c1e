#include "render/halo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/gradient.h"

namespace vantorels::render {
namespace {

using Plane = std::vector<std::uint8_t>;

// Two box blurs in a row are soft enough to pass for a Gaussian one.
constexpr int passes = 2;

int radiusOf(const stage::Glow& glow) {
    return glow.blur > 2 ? static_cast<int>(std::lround(std::min(glow.blur / 2, 100.0))) : 1;
}

// Working on whole rows at a time lets the compiler vectorise it.
Plane blurredDownwards(const Plane& source, int width, int height, int radius) {
    const auto row = [width](auto& plane, int y) { return plane.data() + static_cast<std::ptrdiff_t>(y) * width; };
    const int share = (1 << 16) / (2 * radius + 1) + 1;
    Plane result(source.size());
    std::vector<int> sums(width);
    const auto include = [&](int y, int sign) {
        if (y < 0 || y >= height) return;
        const std::uint8_t* values = row(source, y);
        std::transform(sums.begin(), sums.end(), values, sums.begin(),
                       [sign](int sum, int v) { return sum + sign * v; });
    };
    for (int y = 0; y < radius; ++y) include(y, 1);
    for (int y = 0; y < height; ++y) {
        include(y + radius, 1);
        std::ranges::transform(sums, row(result, y),
                               [share](int sum) { return static_cast<std::uint8_t>(sum * share >> 16); });
        include(y - radius, -1);
    }
    return result;
}

Plane transposed(const Plane& source, std::size_t width, std::size_t height) {
    Plane result(source.size());
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) result[x * height + y] = source[y * width + x];
    }
    return result;
}

Plane blurred(Plane plane, int width, int height, int radius) {
    for (int direction = 0; direction < 2; ++direction) {
        for (int pass = 0; pass < passes; ++pass) plane = blurredDownwards(plane, width, height, radius);
        plane = transposed(plane, width, height);
        std::swap(width, height);
    }
    return plane;
}

}  // namespace

int Halo::reach() const {
    return passes * radiusOf(glow);
}

void Halo::replace(Image& picture) const {
    Plane cover(picture.pixels.size());
    std::ranges::transform(picture.pixels, cover.begin(),
                           [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
    // Light from within is measured from the edge of what is drawn at all: a see-through wash inside a rim, as a
    // place's shadowed hollow, is lit at the rim, not all over as if it were the rim's own edge.
    Plane footprint = cover;
    if (glow.inner)
        std::ranges::transform(footprint, footprint.begin(),
                               [](std::uint8_t alpha) { return static_cast<std::uint8_t>(std::min(255, alpha * 4)); });
    const Plane spread = blurred(footprint, picture.width, picture.height, radiusOf(glow));

    std::array<std::uint32_t, 256> tints;
    for (std::size_t i = 0; i < tints.size(); ++i) tints[i] = premultiplied(glow.color.faded(i / 255.0));

    // Blurring leaves half the light at the very edge; doubled, the glow starts there at full strength.
    for (std::size_t i = 0; i < cover.size(); ++i) {
        const int light = std::min(255, 2 * (glow.inner ? 255 - spread[i] : spread[i]));
        picture.pixels[i] = tints[glow.inner ? light * cover[i] / 255 : light];
    }
}

}  // namespace vantorels::render
