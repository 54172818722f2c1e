#include "art/warp.h"

#include <algorithm>
#include <cmath>

namespace vantorels::art {
namespace {

Path warped(const Path& path, const Warp& warp) {
    Path result;
    const Point* next = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
            case Path::Verb::Move: result.moveTo(warp(*next++)); break;
            case Path::Verb::Line: result.lineTo(warp(*next++)); break;
            case Path::Verb::Cubic:
                result.curveTo(warp(next[0]), warp(next[1]), warp(next[2]));
                next += 3;
                break;
            case Path::Verb::Close: result.close(); break;
        }
    }
    return result;
}

Paint warped(Paint paint, const Warp& warp) {
    if (auto* linear = std::get_if<movie::LinearGradient>(&paint)) {
        linear->from = warp(linear->from);
        linear->to = warp(linear->to);
    } else if (auto* round = std::get_if<movie::RadialGradient>(&paint)) {
        const Point centre = warp(round->centre);
        round->radius = std::min(distance(centre, warp(round->centre + Point{round->radius, 0})),
                                 distance(centre, warp(round->centre + Point{0, round->radius})));
        round->centre = centre;
    }
    return paint;
}

// A group's strokes are scaled with it: its matrix is folded into the warp, so its own width must follow.
Picture warped(const movie::Shape& shape, const Warp& warp, double widthScale = 1) {
    Picture result;
    const auto addGroup = [&](const movie::Group& group) {
        const auto& matrix = group.matrix;
        const double scale = widthScale * std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
        Picture inner = warped(
            *group.shape, [&](Point point) { return warp(matrix(point)); }, scale);
        if (group.clip) inner = Picture().within(warped(*group.clip, warp), inner);
        const Pose pose{.alpha = group.alpha};
        group.intangible ? result.overlay(inner, pose) : result.add(inner, pose);
    };
    for (const movie::Mark& mark : shape.marks()) {
        std::visit(movie::Overloaded{
                       [&](const movie::Fill& fill) { result.fill(warped(fill.path, warp), warped(fill.paint, warp)); },
                       [&](const movie::Stroke& stroke) {
                           result.stroke(warped(stroke.path, warp), warped(stroke.paint, warp),
                                         stroke.width * widthScale);
                       },
                       [](const movie::Text&) {}, addGroup},
                   mark);
    }
    return result;
}

}  // namespace

Picture warped(const Picture& picture, const Warp& warp) {
    return warped(*picture.shape(), warp);
}

}  // namespace vantorels::art
