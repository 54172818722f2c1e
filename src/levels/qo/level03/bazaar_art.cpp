// The arches, lattices and festival lights of the old bazaar.
#include <cmath>
#include <numbers>

#include "levels/qo/level03/art.h"

namespace vantorels::levels::qo::level03 {

using namespace art;

Path cuspedArch(const Rect& area) {
    constexpr int steps = 56;
    constexpr int lobes = 7;
    const double lobe = area.w * 0.06;
    const double rise = std::min(area.w * 0.42, area.h * 0.45);
    const double peak = area.w * 0.09;
    const Point spring{area.centre().x, area.y + rise + lobe + peak};
    std::vector<Point> outline{area.at(0, 1) + Point{lobe, 0}};
    for (int step = 0; step <= steps; ++step) {
        const double along = 1.0 * step / steps;
        const double angle = std::numbers::pi * along;
        const double bulge = lobe * std::abs(std::sin(lobes * angle));
        outline.push_back(spring -
                          Point{std::cos(angle) * (area.w / 2 - lobe + bulge),
                                std::sin(angle) * (rise + bulge) + peak * std::pow(1 - std::abs(2 * along - 1), 9)});
    }
    outline.push_back(area.at(1, 1) - Point{lobe, 0});
    return polygon(outline);
}

Picture alcove(double width, double height, const Material& frame, Color inside) {
    const Rect opening{-width / 2, -height, width, height};
    const Rect surround{opening.x - 5, opening.y - 9, width + 10, height + 9};
    Picture picture;
    picture.plate(surround, frame, 2, 1.3).stroke(box(surround.inset(4)), frame.dark.faded(0.6), 1);
    picture.add(bothSides(
        Picture().solid(star({width * 0.4, opening.y + width * 0.07}, width * 0.03, width * 0.065, 8), gold, 0.7)));
    return picture.outlined(cuspedArch(opening), downwards(opening, mix(inside, black, 0.45), inside), 1.4);
}

Picture latticeWindow(double width, double height, const Material& frame) {
    const Rect opening{-width / 2, -height, width, height};
    Path lattice;
    // An open lattice, its lamplight deep: a finer and paler one swallowed the ring of a tap on it.
    for (double x = -width / 2 - height; x < width / 2; x += 15)
        lattice.append(line({x, 0}, {x + height, -height})).append(line({x + height, 0}, {x, -height}));
    return alcove(width, height, frame, rgb(0xD98A2B))
        .within(cuspedArch(opening), Picture().stroke(lattice, frame.darker(0.45).dark, 1.6))
        .glow(opening.inset(-width * 0.5), firelight.faded(0.2))
        .solid(tapered({opening.x - 12, opening.y - 19, width + 24, 11}, 8), frame.darker(0.15), 1.2)
        .plate({opening.x - 10, 0, width + 20, 7}, frame, 2, 1.2);
}

Picture domedKiosk(const Material& material) {
    Picture picture;
    picture.plate({-58, -14, 116, 14}, material, 2, 1.3);
    for (const double x : {-46.0, -16.0, 16.0, 46.0}) picture.column(box({x - 5, -92, 10, 78}), material, 1.2);
    return picture.column(box({-2, -192, 4, 30}), gold, 1)
        .ball({0, -178}, 5, gold, 1)
        .column(svg("M-42-108C-62-150-14-152 0-170C14-152 62-150 42-108z"), material.lighter(0.15), 1.4)
        .solid(tapered({-66, -108, 132, 17}, 16), material.darker(0.15), 1.3);
}

Picture farPalace(Color color) {
    const Picture kiosk = domedKiosk(ivory).silhouette(color);
    Picture palace;
    palace.fill(box({-100, -84, 200, 84}), color).add(kiosk, {0, -40});
    palace.add(bothSides(
        Picture().fill(box({100, -120, 24, 120}), color).add(kiosk, {112, -118}, 0.28).add(kiosk, {74, -82}, 0.36)));
    for (double x = -80; x <= 80; x += 32) palace.fill(cuspedArch(around({x, -50}, 16, 30)), firelight.faded(0.75));
    return palace;
}

Picture garland(Point from, Point to, int swags) {
    const Point span = (to - from) * (1.0 / swags);
    const int blooms = static_cast<int>(distance(span, {}) / 6.5);
    Path orange;
    Path yellow;
    Path leaves;
    for (int swag = 0; swag < swags; ++swag) {
        const Point left = from + span * swag;
        for (int bloom = 0; bloom <= blooms; ++bloom)
            (bloom / 2 % 2 == 0 ? orange : yellow)
                .append(circle(onCord(left, left + span, 15, 1.0 * bloom / blooms), 4));
        if (swag > 0) leaves.append(svg("M0 0q-7 13 0 26q7-13 0-26z").transformed(posed(left).matrix()));
    }
    return Picture()
        .outlined(leaves, emerald.base, 0.8)
        .outlined(orange, amber.base, 0.7)
        .outlined(yellow, lemon.base, 0.7);
}

Picture festoonLights(Point from, Point to, double sag) {
    return fairyLights(from, to, sag, {lemon.light, rose.light, jade.light, amber.light});
}

Picture rangoli() {
    Picture picture;
    picture.fill(star({}, 42, 50, 24), paper.light).fill(circle({}, 41), plum.base);
    for (double angle = 0; angle < 360; angle += 30)
        picture.add(
            Picture().fill(svg("M0-14Q-11-28 0-40Q11-28 0-14z"), amber.base).fill(circle({0, -28}, 2.5), paper.light),
            {}, 1, angle);
    return picture.fill(star({}, 12, 20, 8), jade.base).fill(circle({}, 7), lemon.base);
}

Picture firework(Color color) {
    Path rays;
    Path sparks;
    for (double angle = 0; angle < 360; angle += 20) {
        rays.append(line(polar(14, angle), polar(40, angle)));
        sparks.append(circle(polar(48, angle), 1.8)).append(circle(polar(28, angle + 10), 1.3));
    }
    return Picture().glow(around({}, 150), color.faded(0.35)).stroke(rays, color, 1.3).fill(sparks, white);
}

}  // namespace vantorels::levels::qo::level03
