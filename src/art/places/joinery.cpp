#include "art/places/joinery.h"

#include <algorithm>

#include "art/places/brush.h"

namespace vantorels::art::joinery {
namespace {

Picture grainOf(const Rect& area, const Material& wood) {
    Scatter scatter(static_cast<unsigned>(5000 + area.x * 3 + area.y));
    return brush::woodGrain(area, wood, scatter);
}

}  // namespace

Furniture onShadow(double width) {
    Picture core;
    for (const double spread : {0.0, 3.0, 6.0})
        core.fill(box(Rect{-width / 2 + 3, -9, width, 9}.inset(-2 * spread, -spread), 12), brush::shadow.faded(0.14));
    return {Picture().glow(around({4, -2}, width * 1.45, 20 + width * 0.1), brush::shadow.faded(0.7)).overlay(core)};
}

Picture board(const Rect& area, const Material& wood) {
    return Picture().plate(area, wood, 1, outline).add(grainOf(area, wood));
}

Picture panel(const Rect& area, const Material& wood) {
    return Picture()
        .recess(area, wood, 1, 1)
        .plate(area.inset(4), wood.towards(wood.base, 0.4), 1, 0.7)
        .add(grainOf(area.inset(4), wood));
}

Picture turned(std::string_view profile, const Rect& area, const Material& material) {
    const Matrix stretch{area.w / 20, 0, 0, area.h / 100, area.centre().x, area.y};
    return Picture().column(brush::symmetric(profile).transformed(stretch), material, 1.2);
}

Picture turnedLeg(const Rect& area, const Material& wood) {
    return turned("M0 0H9V22H5Q12 27 5 31Q13 42 8 58L4 86Q10 90 4 94V100H0", area, wood);
}

void addSlab(Furniture& furniture, const Rect& edge, double depth, const Material& material) {
    const double taper = std::min(depth * 0.85, edge.w / 7);
    const Rect top{edge.x + taper, edge.y - depth, edge.w - 2 * taper, depth};
    const Path face = polygon({top.at(0, 0), top.at(1, 0), edge.at(1, 0), edge.at(0, 0)});
    furniture.picture.outlined(face, downwards(top, material.base, material.light), outline)
        .add(grainOf(top, material))
        .outlined(box(edge, 1.5), downwards(edge, material.base, material.dark), outline)
        .stroke(line(edge.at(0.01, 0), edge.at(0.99, 0)), material.lighter(0.3).light, 1.6);
    furniture.surfaces.push_back({top.at(0, 0.68), top.at(1, 0.68)});
}

void addDisc(Furniture& furniture, const Rect& top, double thickness, const Material& material) {
    furniture.picture.column(ellipse(top.moved({0, thickness})), material.darker(0.25), outline)
        .outlined(ellipse(top), downwards(top, material.base, material.light), 1.1)
        .stroke(ellipse(top.inset(5, 2.5)), material.dark.faded(0.5), 1);
    furniture.surfaces.push_back({top.at(0.08, 0.68), top.at(0.92, 0.68)});
}

}  // namespace vantorels::art::joinery
