#include "art/material.h"

#include <algorithm>

namespace vantorels::art {
namespace {

std::vector<movie::ColorStop> lightToDark(const Material& material) {
    return {{0, material.light}, {0.45, material.base}, {1, material.dark}};
}

Paint cylinder(const Material& material, Point from, Point to) {
    return movie::LinearGradient{
        from,
        to,
        {{0, mix(material.base, material.dark, 0.6)}, {0.3, material.light}, {0.6, material.base}, {1, material.dark}}};
}

}  // namespace

Paint gradient(Point from, Point to, Color first, Color last) {
    return movie::LinearGradient{from, to, {{0, first}, {1, last}}};
}

Paint downwards(const Rect& area, Color top, Color bottom) {
    return gradient(area.at(0, 0), area.at(0, 1), top, bottom);
}

Paint radial(Point centre, double radius, Color inner, Color outer) {
    return movie::RadialGradient{centre, radius, {{0, inner}, {1, outer}}};
}

Paint flatLit(const Material& material, const Rect& area) {
    // The slant lessens on a long strip, which would otherwise run from light to dark along its length.
    const double side = std::min(area.w, area.h);
    const Point slant{area.w > 0 ? 0.12 * side * side / area.w : 0, 0};
    return movie::LinearGradient{area.at(0.5, -0.1) - slant, area.at(0.5, 1.15) + slant, lightToDark(material)};
}

Paint roundLit(const Material& material, const Rect& area) {
    return movie::RadialGradient{area.at(0.35, 0.3), std::max(area.w, area.h) * 0.8, lightToDark(material)};
}

Paint columnLit(const Material& material, const Rect& area) {
    return cylinder(material, area.at(0, 0), area.at(1, 0));
}

Paint rollerLit(const Material& material, const Rect& area) {
    return cylinder(material, area.at(0, 0), area.at(0, 1));
}

}  // namespace vantorels::art
