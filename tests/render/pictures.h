// Plain shapes to paint, and ways to look at the pixels.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "render/image.h"
#include "render/snapshot.h"

namespace vantorels::render {

inline constexpr movie::Color red = movie::rgb(0xFF0000);
inline constexpr movie::Color green = movie::rgb(0x00FF00);
inline constexpr movie::Color blue = movie::rgb(0x0000FF);

inline movie::ShapePtr shapeOf(std::vector<movie::Mark> marks) {
    return std::make_shared<movie::Shape>(std::move(marks));
}

inline movie::ShapePtr block(const Rect& box, movie::Paint paint) {
    return shapeOf({movie::Fill{outlineOf(box), std::move(paint)}});
}

// The lower left half of the box.
inline movie::ShapePtr wedge(const Rect& box, movie::Color color) {
    return shapeOf({movie::Fill{movie::Path().moveTo(box.at(0, 0)).lineTo(box.at(1, 1)).lineTo(box.at(0, 1)), color}});
}

inline movie::TimelinePtr folder(std::optional<Rect> window = {}) {
    return std::make_shared<movie::Timeline>(movie::Timeline{.window = window});
}

// In the channel that differs most.
inline int difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
    }
    return most;
}

inline int difference(const Image& a, const Image& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        if (a.pixels[i] != b.pixels.at(i)) most = std::max(most, difference(a.pixels[i], b.pixels[i]));
    }
    return most;
}

}  // namespace vantorels::render
