#include "render/gradient.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorels::render {
namespace {

using movie::Color;
using movie::ColorStop;

Color mixed(Color from, Color to, float share) {
    const auto mix = [share](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * share + 0.5F); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// The colours along a gradient, about two for each pixel of its length.
class Ramp {
public:
    Ramp(const std::vector<ColorStop>& stops, double length, const Matrix& matrix) {
        const double steps = 2 * length * std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
        last_ = steps < mostSteps ? static_cast<int>(std::max(steps, 16.0)) : mostSteps;
        auto next = stops.begin();
        for (int step = 0; step <= last_; ++step) {
            const double offset = 1.0 * step / last_;
            while (next != stops.end() && next->offset <= offset) ++next;
            Color color;
            if (next == stops.end()) {
                if (!stops.empty()) color = stops.back().color;
            } else if (next == stops.begin()) {
                color = next->color;
            } else {
                const ColorStop& before = next[-1];
                const double share = (offset - before.offset) / (next->offset - before.offset);
                color = mixed(before.color, next->color, share > 0 ? static_cast<float>(share) : 0);
            }
            colors_[step] = premultiplied(color);
        }
    }

    // Finding the steps and looking them up are separate loops so that the first can be vectorised.
    void paintRow(std::uint32_t* row, int width, auto offsetAt) const {
        const float last = static_cast<float>(last_);
        for (int x = 0; x < width; ++x) {
            float step = offsetAt(static_cast<float>(x)) * last + 0.5F;
            step = step < last ? step : last;  // also when it is not a number
            step = step > 0 ? step : 0;
            row[x] = static_cast<std::uint32_t>(static_cast<int>(step));
        }
        for (int x = 0; x < width; ++x) row[x] = colors_[row[x]];
    }

private:
    static constexpr int mostSteps = 1023;

    std::array<std::uint32_t, mostSteps + 1> colors_;
    int last_;
};

Point firstCentre(const PixelRect& area, int row) {
    return {area.x + 0.5, area.y + row + 0.5};
}

}  // namespace

std::uint32_t premultiplied(Color color) {
    const std::uint32_t alpha = color.a;
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(color.r) << 16 | scaled(color.g) << 8 | scaled(color.b);
}

void shade(const movie::LinearGradient& gradient, const Matrix& matrix, const PixelRect& area, std::uint32_t* pixels) {
    const double length = std::max(distance(gradient.from, gradient.to), 1e-6);
    const Ramp ramp(gradient.stops, length, matrix);
    const Point axis = (gradient.to - gradient.from) * (1 / (length * length));
    // Maps a pixel to a point whose x is its offset along the gradient.
    const Matrix toOffset =
        Matrix{.a = axis.x, .c = axis.y} * Matrix{.tx = -gradient.from.x, .ty = -gradient.from.y} * matrix.inverted();
    const auto slope = static_cast<float>(toOffset.a);
    for (int y = 0; y < area.h; ++y, pixels += area.w) {
        const auto start = static_cast<float>(toOffset(firstCentre(area, y)).x);
        ramp.paintRow(pixels, slope == 0 ? 1 : area.w, [=](float x) { return start + slope * x; });
        if (slope == 0) std::fill_n(pixels + 1, area.w - 1, std::uint32_t{pixels[0]});
    }
}

void shade(const movie::RadialGradient& gradient, const Matrix& matrix, const PixelRect& area, std::uint32_t* pixels) {
    const double radius = std::max(gradient.radius, 1e-6);
    const Ramp ramp(gradient.stops, radius, matrix);
    const Matrix toUnitCircle = Matrix{.a = 1 / radius, .d = 1 / radius} *
                                Matrix{.tx = -gradient.centre.x, .ty = -gradient.centre.y} * matrix.inverted();
    const auto slopeU = static_cast<float>(toUnitCircle.a);
    const auto slopeV = static_cast<float>(toUnitCircle.b);
    for (int y = 0; y < area.h; ++y, pixels += area.w) {
        const Point start = toUnitCircle(firstCentre(area, y));
        const auto startU = static_cast<float>(start.x);
        const auto startV = static_cast<float>(start.y);
        ramp.paintRow(pixels, area.w, [=](float x) {
            const float u = startU + slopeU * x;
            const float v = startV + slopeV * x;
            return std::sqrt(u * u + v * v);
        });
    }
}

}  // namespace vantorels::render
