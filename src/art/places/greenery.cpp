#include <cmath>

#include "art/places/brush.h"
#include "art/places/decor.h"
#include "art/places/joinery.h"

namespace vantorels::art {
namespace {

using namespace brush;
using namespace joinery;

// A stem that leaves the origin at an angle and droops, with leaflets on both sides.
Picture frond(double angle, double length, const Material& leaves) {
    constexpr int leaflets = 12;
    const double step = length / leaflets;
    std::vector<Point> left{{}}, right;
    Point at;
    for (double count = 1; count < leaflets; ++count) {
        const double along = count / leaflets;
        const double heading = angle * (0.45 + 0.95 * along);
        const double reach = length * 0.17 * std::sin(0.35 + along * 2.5);
        at = at + polar(step, heading);
        if (count < 2) continue;
        left.insert(left.end(), {at + polar(1.5, heading - 90), at + polar(reach, heading - 48)});
        right.insert(right.begin(), {at + polar(reach, heading + 48), at + polar(1.5, heading + 90)});
    }
    const Point tip = at + polar(2 * step, angle * 1.4);
    left.push_back(tip);
    left.insert(left.end(), right.begin(), right.end());
    const Path blade = polygon(left);
    return Picture()
        .stroke(blade, leaves.darker().dark, 1.6)
        .fill(blade, gradient({}, tip, leaves.dark, mix(leaves.base, leaves.light, 0.6)));
}

Picture fronds(double spread, double length, const Material& leaves, unsigned seed) {
    Scatter scatter(seed);
    Picture picture;
    for (const double share : {-0.75, 0.7, -0.2, 0.25, -1.0, 1.0, -0.48, 0.5}) {
        const double angle = share * spread + scatter.between(-6, 6);
        const double reach = length * scatter.between(0.82, 1.05);
        picture.add(frond(angle, reach, leaves.darker(scatter.between(0, 0.3))));
    }
    return picture;
}

// A rounded mass of leaves, lit from the upper left.
Picture leafMass(const Rect& area, const Material& leaves, Scatter& scatter) {
    const Path mass = polygon(raggedRing(area, 34, 0.14, scatter));
    Picture picture;
    picture.stroke(mass, leaves.darker().dark, 2.5)
        .fill(mass, gradient(area.at(0.35, 0), area.at(0.6, 0.9), leaves.base, leaves.dark));
    std::array<Path, 3> tones;
    for (int left = countFor(area, 10.5); left > 0; --left) {
        const double radius = std::sqrt(scatter.between(0, 0.22));
        const Point unit = polar(radius, scatter.between(0, 360));
        const Point at = area.at(0.5 + unit.x, 0.5 + unit.y);
        const double lit = scatter.between(-0.16, 0.16) - unit.x * 0.4 - unit.y;
        const Point along = polar(6.5, scatter.between(90, 250));
        const Point across = Point{along.y, -along.x} * 0.52;
        tones[lit > 0.24 ? 2 : lit > -0.08 ? 1 : 0].append(polygon({at - along, at + across, at + along, at - across}));
    }
    return picture.fill(tones[0], mix(leaves.dark, leaves.base, 0.5))
        .fill(tones[1], mix(leaves.base, leaves.light, 0.18))
        .fill(tones[2], mix(leaves.base, leaves.light, 0.7));
}

}  // namespace

Picture pottedPlant(const Material& pot, const Material& leaves) {
    Picture picture;
    picture.contactShadow({}, 36);
    for (const Point tip : {Point{-24, -114},
                            {26, -108},
                            {2, -126},
                            {-45, -88},
                            {46, -82},
                            {-14, -92},
                            {18, -86},
                            {-38, -58},
                            {36, -54}}) {
        const Point stalk{tip.x * 0.25, -38 + (tip.y + 38) * 0.42};
        picture.stroke(polyline({{0, -34}, stalk}), leaves.dark, 2)
            .solid(leaf(stalk, tip, 17), leaves.darker(-tip.y / 500), 1);
        picture.stroke(line(stalk, stalk + (tip - stalk) * 0.8), leaves.light.faded(0.5), 0.8);
    }
    return picture.column(symmetric("M0-32H19L13 0H0"), pot, 1.3).column(box(standing(44, 9, {0, -30}), 2), pot, 1.3);
}

Picture fern(const Material& leaves, unsigned seed) {
    return Picture().contactShadow({}, 60).add(fronds(66, 74, leaves, seed));
}

Picture bush(const Material& leaves, double width, std::optional<Color> flowers, unsigned seed) {
    Scatter scatter(seed);
    Picture picture;
    picture.contactShadow({}, width).add(
        leafMass(standing(width * 0.7, width * 0.55, {0, -width * 0.08}), leaves, scatter));
    for (const double side : {1, -1})
        picture.add(leafMass(standing(width * 0.58, width * 0.4, {side * width * 0.22, 3}),
                             leaves.darker(0.1 + side * 0.08), scatter));
    if (!flowers) return picture;
    const Path blooms = flecks(standing(width * 0.7, width * 0.4, {0, -width * 0.1}), 14, {0.5, 0}, scatter);
    return picture.stroke(blooms, mix(*flowers, ink, 0.6), 7.5)
        .stroke(blooms, *flowers, 6)
        .stroke(blooms, lemon.light, 1.8);
}

Picture tree(const Material& leaves, unsigned seed) {
    Scatter scatter(seed);
    const Path trunk =
        svg("M-40 2Q-18-8-17-50Q-14-110-20-140L-66-205-56-210-8-166-4-240H8L12-172 58-216 66-208 20-140Q13-90 "
            "18-46Q20-10 42 2L14 0 2 6-12 0Z");
    Picture picture;
    picture.contactShadow({}, 110).add(leafMass(around({0, -232}, 230, 130), leaves.darker(0.45), scatter));
    picture.column(trunk, driftwood.darker(0.25), outline)
        .stroke(flecks({-13, -150, 27, 120}, 10, {1, 26}, scatter), ink.faded(0.4), 1.2);
    for (const Point at : {Point{38, -282}, {-36, -288}, {80, -232}, {-78, -236}, {4, -246}})
        picture.add(
            leafMass(around(somewhereIn(around(at, 16), scatter), 112, 82), leaves.darker(0.12 + at.x / 700), scatter));
    return picture;
}

Picture firTree(const Material& needles, unsigned seed) {
    Scatter scatter(seed);
    Picture picture;
    picture.contactShadow({}, 100).column(symmetric("M0-60H9Q9-8 16 0H0"), driftwood.darker(0.45), outline);
    for (double tier = 0; tier < 7; ++tier) {
        const Rect area = standing(160 - tier * 19, 78 - tier * 3, {0, -34 - tier * 35});
        Path bough = sagging(area.at(0.5, 0), area.at(1, 0.9), 8);
        for (double along = 0.94; along > 0.05; along -= 0.11)
            bough.lineTo(area.at(along, scatter.between(0.78, 0.88)))
                .lineTo(area.at(along - 0.055, scatter.between(0.96, 1.08)));
        bough.lineTo(area.at(0, 0.9)).curveTo(area.at(0.2, 0.7), area.at(0.4, 0.35), area.at(0.5, 0)).close();
        picture.stroke(bough, needles.darker().dark, 2)
            .fill(bough, gradient(area.at(0.6, 0.25), area.at(0.35, 1.15), needles.dark,
                                  mix(needles.base, needles.light, 0.4)));
    }
    return picture;
}

Picture palmTree(const Material& leaves, unsigned seed) {
    Picture picture;
    picture.contactShadow({}, 60);
    const auto along = [](double t) { return Point{26 * t * t, -215 * t}; };
    for (double t = 0; t < 1; t += 0.077)
        picture.column(symmetric("M0-20H12L9 0H0").transformed({1.1 - t * 0.4, 0, 0, 1, along(t).x, along(t).y}),
                       driftwood, 1.1);
    // No nuts hang under the crown: round things there would be taken for something to pick.
    return picture.add(fronds(112, 104, leaves, seed), along(1));
}

Picture ivy(double width, double drop, const Material& leaves, unsigned seed) {
    Scatter scatter(seed);
    Tones tones;
    Path stems;
    for (double x = -width / 2; x < width / 2; x += 13) {
        const double length = drop * scatter.between(0.3, 1) * (1.05 - std::abs(x) / width * 1.4);
        Point at{x, -4};
        stems.moveTo(at);
        while (at.y < length) {
            tones.add(
                star(somewhereIn(around(at, 9, 3), scatter), 4.2, 7.5 - 3 * at.y / drop, 3, scatter.between(140, 220)),
                scatter);
            at = at + Point{scatter.between(-3, 3), 8};
            stems.lineTo(at);
        }
    }
    return Picture()
        .stroke(stems.transformed({.tx = 3, .ty = 4}), shadow.faded(0.25), 8)
        .stroke(stems, leaves.dark, 1.3)
        .add(tones.painted(leaves, 0.75, 0.6));
}

Picture crystals(const Material& gem) {
    const Path prism = symmetric("M0-64L10-50 7 0H0");
    const Picture shard = Picture().solid(prism, gem, 1.2).fill(svg("M0-63L-9-50-6 0H0L1-48Z"), white.faded(0.3));
    return Picture()
        .glow(around({0, -24}, 150), gem.light.faded(0.4))
        .add(shard, {-9, 0}, 0.72, -28)
        .add(shard, {10, 0}, 0.8, 24)
        .add(shard)
        .add(shard, {16, 3}, 0.42, 52)
        .add(shard, {-6, 4}, 0.4, -14);
}

}  // namespace vantorels::art
