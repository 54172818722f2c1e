#include "art/places/perspective.h"

#include <algorithm>
#include <cmath>

#include "art/warp.h"

namespace vantorels::art {
namespace {

constexpr double viewerDepth = 680;
// Whatever strays nearer than this is far out of view, and must not pass behind the viewer.
constexpr double nearestDepth = viewerDepth * 0.85;

double depthOfScale(double scale) {
    return scale > 1 ? viewerDepth * (1 - 1 / scale) : 0;
}

}  // namespace

Point Perspective::at(Point onBackWall, double depth) const {
    return vanishing_ + (onBackWall - vanishing_) * (viewerDepth / (viewerDepth - std::min(depth, nearestDepth)));
}

double Perspective::depthAtY(double from, double to) const {
    return depthOfScale((to - vanishing_.y) / (from - vanishing_.y));
}

double Perspective::depthAtX(double from, double to) const {
    return depthOfScale((to - vanishing_.x) / (from - vanishing_.x));
}

Picture Perspective::level(const Picture& picture, double y) const {
    return warped(picture, [&](Point point) { return at({point.x, y}, point.y); });
}

Picture Perspective::upright(const Picture& picture, double x) const {
    return warped(picture, [&](Point point) { return at({x, point.y}, point.x); });
}

}  // namespace vantorels::art
