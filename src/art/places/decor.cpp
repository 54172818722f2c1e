#include "art/places/decor.h"

#include <algorithm>
#include <cmath>

#include "art/places/brush.h"
#include "art/places/joinery.h"

namespace vantorels::art {
namespace {

using namespace brush;
using namespace joinery;

Picture framed(const Picture& canvas, const Rect& area) {
    const Material gilt = brass.darker(0.15);
    return Picture()
        .dropShadow(box(area), 4)
        .plate(area, gilt, 1, outline)
        .stroke(box(area.inset(4)), gilt.dark, 0.9)
        .add(canvas)
        .stroke(box(area.inset(7)), ink, 1.2);
}

}  // namespace

Picture picketFence(double width, const Material& wood, double height) {
    Scatter scatter(6);
    Tones pickets;
    Path lit;
    for (double x = -width / 2; x < width / 2 - 14; x += 21) {
        const double top = -height + scatter.between(0, 5);
        pickets.add(polygon({{x, 0}, {x, top + 9}, {x + 7.5, top}, {x + 15, top + 9}, {x + 15, 0}}), scatter);
        lit.append(polyline({{x + 2, -2}, {x + 2, top + 10}, {x + 7.5, top + 3}}));
    }
    Picture picture;
    for (const double rail : {0.2, 0.66})
        picture.solid(box(standing(width, 8, {0, -height * rail})), wood.darker(0.4), 1);
    return picture.add(pickets.painted(wood, 0.4, 1.1)).stroke(lit, wood.light.faded(0.6), 1.2);
}

Picture railings(double width, double height, const Material& metal) {
    Path rods, spears;
    for (const double y : {-10.0, 20 - height, 34 - height}) rods.append(line({-width / 2, y}, {width / 2, y}));
    for (double x = 8 - width / 2; x < width / 2; x += 17) {
        rods.append(line({x, 0}, {x, 10 - height}));
        spears.append(polygon({{x, -height}, {x + 4, 10 - height}, {x, 14 - height}, {x - 4, 10 - height}}));
    }
    return Picture()
        .stroke(rods, ink, 4)
        .stroke(rods.transformed({.tx = -0.5}), metal.light, 1.4)
        .outlined(spears, metal.light, 1);
}

Picture stepPyramid(const Material& material) {
    Picture pyramid;
    for (int tier = 0; tier < 6; ++tier) {
        const double half = 140 - 19.0 * tier;
        const double foot = -26.0 * tier;
        const Path slope = polygon({{-half, foot}, {7 - half, foot - 26}, {half - 7, foot - 26}, {half, foot}});
        pyramid.outlined(slope, gradient({-half, 0}, {half, 0}, material.light, material.dark), 1)
            .fill(box({6 - half, foot - 21, 2 * half - 12, 4}), black.faded(0.22));
        for (double x = 14 - half; x < half - 20; x += 19) pyramid.fill(box({x, foot - 13, 9, 8}), black.faded(0.16));
    }
    pyramid.solid(polygon({{-30, 0}, {-15, -156}, {15, -156}, {30, 0}}), material.lighter(0.15), 1);
    for (double y = 6; y < 156; y += 6)
        pyramid.stroke(line({y * 0.09 - 25, -y}, {25 - y * 0.09, -y}), material.dark.faded(0.7), 1.5);
    return pyramid.plate({-28, -188, 56, 32}, material, 0, 1)
        .plate({-33, -200, 66, 13}, material.lighter(0.1), 0, 1)
        .fill(box({-8, -179, 16, 23}), ink);
}

Picture pillar(const Material& material, double height) {
    const Material dull = material.darker(0.15);
    const Rect shaft = standing(42, height - 44, {0, -20});
    Path flutes;
    for (const double along : {0.1, 0.28, 0.5, 0.72, 0.9})
        flutes.append(line(shaft.at(along, 0.03), shaft.at(along, 0.98)));
    return Picture()
        .contactShadow({}, 66)
        .dropShadow(box(shaft), 7)
        .column(box(shaft), dull, outline)
        .stroke(flutes, dull.dark.faded(0.5), 2.4)
        .column(box(standing(53, 10, {0, -12}), 5), dull, 1.2)
        .plate(standing(62, 13), dull, 1, outline)
        .column(symmetric("M0 11H29Q28 20 22 23Q26 27 21 30H0").transformed({.ty = -height}), dull, 1.2)
        .plate(standing(62, 12, {0, 12 - height}), dull, 1, outline);
}

Picture timberPost(double height, const Material& wood) {
    const Path brace = polygon({{0, 56 - height}, {42, -height}, {57, -height}, {0, 76 - height}});
    return Picture()
        .contactShadow({}, 34)
        .dropShadow(box(standing(22, height - 5, {0, -5})))
        .solid(brace, wood.darker(0.2), outline)
        .solid(mirrored(brace), wood, outline)
        .add(board(standing(22, height), wood))
        .plate(around({0, 68 - height}, 24, 10), iron, 1, 1);
}

Picture pipework(const std::vector<Point>& route, double bore, const Material& metal) {
    const Path run = polyline(route);
    Picture picture;
    picture.overlay(Picture().stroke(run, shadow.faded(0.3), bore + 2), {4, 5})
        .stroke(run, ink, bore + 2.4)
        .stroke(run, metal.dark, bore);
    picture.stroke(run.transformed({.tx = -bore / 10, .ty = -bore / 10}), metal.base, bore * 0.66);
    picture.stroke(run.transformed({.tx = -bore / 5, .ty = -bore / 5}), metal.light, bore * 0.18);
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Point along = route[i] - route[i - 1];
        const double margin = std::min(0.5, 1.4 * bore / distance(route[i], route[i - 1]));
        for (const double share : {margin, 1 - margin}) {
            const Point at = route[i - 1] + along * share;
            if (std::abs(along.x) > std::abs(along.y)) {
                picture.roller(box(around(at, 6, bore + 6), 1.5), metal, 1.1);
            } else {
                picture.column(box(around(at, bore + 6, 6), 1.5), metal, 1.1);
            }
        }
    }
    return picture;
}

Picture ladder(double height, const Material& wood) {
    Path parts;
    for (double y = -20; y > 8 - height; y -= 26) parts.append(line({-20, y}, {20, y}));
    const Path rails = line({-22, -2}, {-19, -height}).append(line({22, -2}, {19, -height}));
    Picture picture;
    picture.overlay(Picture().stroke(Path(parts).append(rails), shadow.faded(0.3), 6), {6, -2});
    for (const Path& path : {parts, rails})
        picture.stroke(path, ink, 7)
            .stroke(path, wood.base, 4.8)
            .stroke(path.transformed({.tx = -1, .ty = -1}), wood.light, 1.3);
    return picture;
}

Picture rope(Point from, Point to, double sag) {
    const Path strand = sagging(from, to, sag);
    return Picture().stroke(strand, ink, 4).stroke(strand, yellowBrick.base, 2.3);
}

Picture cobweb(double size) {
    Path threads;
    for (double angle = 90; angle <= 180; angle += 22.5) {
        threads.append(line({}, polar(size, angle)));
        for (double ring = 0.25; ring < 0.95 && angle < 180; ring += 0.16) {
            const Point slack = polar(size * ring * 0.88, angle + 11);
            threads.moveTo(polar(size * ring, angle)).curveTo(slack, slack, polar(size * ring, angle + 22.5));
        }
    }
    return Picture().overlay(Picture().stroke(threads, rgb(0xE8ECF2, 0.42), 0.7));
}

Picture carpet(const Material& cloth, double width, double depth) {
    // The rug's own coordinates run from -1 to 1 both ways.
    const auto at = [&](double across, double down) {
        return Point{across * width / 2 * (0.87 + down * 0.13), down * depth / 2};
    };
    const auto field = [&](double x, double y) { return polygon({at(-x, -y), at(x, -y), at(x, y), at(-x, y)}); };
    const auto lozenge = [&](double x, double y, double w, double h) {
        return polygon({at(x - w, y), at(x, y - h), at(x + w, y), at(x, y + h)});
    };
    const Color thread = mix(brass.base, cloth.base, 0.25);
    const Color contrast = mix(cloth.dark, rgb(0x14243C), 0.6);
    Path fringe, border;
    for (double down = -1; down <= 1; down += 0.08) {
        for (const double side : {-1, 1}) fringe.append(line(at(side, down), at(side * 1.035, down)));
    }
    for (double across = -0.88; across < 0.9; across += 0.11) {
        for (const double side : {-1, 1}) border.append(lozenge(across, side * 0.77, 0.03, 0.08));
    }
    for (const double down : {-0.38, 0.0, 0.38})
        border.append(lozenge(-0.88, down, 0.03, 0.12)).append(lozenge(0.88, down, 0.03, 0.12));
    const Path medallions =
        lozenge(0, 0, 0.36, 0.5).append(lozenge(-0.58, 0, 0.13, 0.26)).append(lozenge(0.58, 0, 0.13, 0.26));
    const Paint pile = gradient(at(0, -1), at(0, 1), mix(cloth.base, cloth.dark, 0.5), cloth.base);
    return Picture()
        .stroke(fringe, paper.dark.faded(0.7), 1)
        .outlined(field(1, 1), pile, 1.1)
        .fill(field(0.95, 0.9), contrast)
        .fill(field(0.81, 0.64), pile)
        .fill(medallions, contrast)
        .stroke(field(0.95, 0.9).append(field(0.81, 0.64)).append(medallions), thread, 1)
        .fill(lozenge(0, 0, 0.2, 0.28), cloth.base)
        .fill(border.append(lozenge(0, 0, 0.08, 0.12)), thread.faded(0.85));
}

Picture puddle(double width, Color reflection, unsigned seed) {
    Scatter scatter(seed);
    const Rect area = around({}, width, width * 0.19);
    const Path water = rounded(raggedRing(area, 15, 0.5, scatter));
    return Picture().overlay(
        Picture()
            .stroke(water, shadow.faded(0.18), 6)
            .fill(water,
                  downwards(area, mix(shadow, reflection, 0.15).faded(0.85), mix(shadow, reflection, 0.55).faded(0.8)))
            .stroke(flecks(area.inset(width * 0.3, width * 0.05), 11, {18, 0}, scatter), reflection.faded(0.6), 1));
}

Picture framedView(Distance distance, Sky sky, double width, double height) {
    const Rect area = around({}, width, height);
    return framed(landscape(sky, distance, area.inset(7), 2), area);
}

Picture framedIcon(std::string_view icon, const Material& ground, double width, double height) {
    const Rect area = around({}, width, height);
    return framed(Picture().fill(box(area.inset(7)), roundLit(ground, area)).icon(icon, area.inset(12), paper.dark),
                  area);
}

Picture playbill(std::string_view icon, const Material& color) {
    const Path sheet = svg("M-28-38H28V28L19 38H-28Z");
    return Picture()
        .dropShadow(sheet, 2)
        .solid(sheet, paper.darker(0.28), 1)
        .fill(box({-23, -33, 46, 48}), flatLit(color, around({}, 70)))
        .icon(icon, around({0, -9}, 38), paper.dark)
        .stroke(svg("M-21 22H21M-21 30H-4M1 30H12"), color.dark, 3)
        .outlined(svg("M28 28L19 38 18 28Z"), paper.dark, 0.8);
}

Picture banner(std::string_view icon, const Material& cloth, double height) {
    const auto pennant = [](const Rect& area) {
        return polygon({area.at(0, 0), area.at(1, 0), area.at(1, 0.84), area.at(0.5, 1), area.at(0, 0.84)});
    };
    const Rect area = around({}, 52, height);
    return Picture()
        .dropShadow(pennant(area), 4)
        .column(pennant(area), cloth.towards(cloth.base, 0.45), 1.2)
        .stroke(pennant(area.inset(5, 7)), brass.base, 1.3)
        .icon(icon, around(area.at(0.5, 0.42), 34), brass.base)
        .roller(box(around(area.at(0.5, 0), 66, 6), 3), brass.darker(), 1);
}

Picture toolBoard(double width) {
    const Rect area = around({}, width, 84);
    Path holes;
    for (double x = area.x + 9; x < area.right() - 5; x += 11) {
        for (double y = area.y + 9; y < area.bottom() - 5; y += 11) holes.append(line({x, y}, {x + 0.1, y}));
    }
    Picture picture;
    picture.dropShadow(box(area), 4).plate(area, driftwood, 2, outline).stroke(holes, driftwood.dark, 1.8);
    // Coils of rope and wire hang on its pegs: stores, and no tool that a player could take for one to be found.
    const auto coil = [](const Material& strand, double width, double height) {
        Picture drawn = Picture().ball({0, -height / 2 - 4}, 2.5, iron);
        for (int turn = 0; turn < 3; ++turn) {
            const Path loop = ellipse(around({0, turn * 3.0}, width - turn * 3, height - turn * 4));
            drawn.stroke(loop, strand.dark, 5).stroke(loop, strand.base, 2.8);
        }
        const Path end = svg("M6 " + std::to_string(height / 2) + "q4 8 1 16");
        return drawn.stroke(end, strand.dark, 5).stroke(end, strand.base, 2.8);
    };
    const std::array coils{coil(painted(0xB89A62), 24, 44), coil(copper, 18, 34), coil(painted(0x8A3A2E), 22, 40)};
    const int count = static_cast<int>(width / 27);
    for (int index = 0; index < count; ++index)
        picture.add(coils[index % coils.size()], area.inset(6).cell(index, count).centre());
    return picture;
}

Picture scribbledBoard(double width, unsigned seed) {
    const Rect area = around({}, width, 92);
    Scatter scatter(seed);
    Path chalk = regularPolygon(area.at(0.8, 0.42), 14, 6).append(circle(area.at(0.8, 0.42), 7));
    for (double y = area.y + 20; y < area.bottom() - 14; y += 14) {
        const double end = area.at(scatter.between(0.4, 0.64), 0).x;
        for (double x = area.x + 14; x < end; x += 2.5) {
            const Point to{x, y + scatter.between(-3, 3)};
            x == area.x + 14 || scatter.below(6) == 0 ? chalk.moveTo(to) : chalk.lineTo(to);
        }
    }
    return Picture()
        .dropShadow(box(area), 4)
        .add(board(area, oak))
        .solid(box(area.inset(6)), painted(0x1F332E).darker(0.1), 1)
        .stroke(chalk, white.faded(0.5), 0.9);
}

Picture lifebuoy() {
    Picture picture;
    picture.overlay(Picture().stroke(circle({3, 4}, 20), shadow.faded(0.35), 13))
        .stroke(circle({}, 28), yellowBrick.base, 1.6);
    picture.solid(sector({}, 14, 26), paper.darker(0.15), outline);
    for (double angle = 25; angle < 360; angle += 90)
        picture.solid(sector({}, 14, 26, angle, angle + 40), velvet.lighter(0.1), 0.9);
    return picture;
}

Point onCord(Point from, Point to, double sag, double along) {
    return from + (to - from) * along + Point{0, 4 * sag * along * (1 - along)};
}

Picture strung(Point from, Point to, double sag, double gap, const std::vector<Picture>& things) {
    const int count = static_cast<int>(distance(from, to) / gap);
    Picture picture;
    picture.stroke(sagging(from, to, sag), ink, 1.4);
    for (int index = 1; index < count; ++index)
        picture.add(things[index % things.size()], onCord(from, to, sag, 1.0 * index / count));
    return picture;
}

Picture fairyBulb(Color color) {
    return Picture()
        .glow(around({0, 3}, 26), color.faded(0.55))
        .outlined(circle({0, 3}, 3.2), mix(color, white, 0.35), 0.6);
}

Picture fairyLights(Point from, Point to, double sag, const std::vector<Color>& colors) {
    std::vector<Picture> bulbs;
    for (const Color color : colors) bulbs.push_back(fairyBulb(color));
    return strung(from, to, sag, 21, bulbs);
}

Picture policeTape(double length) {
    const Rect band{-length / 2, -9, length, 18};
    Picture stripes;
    for (double x = band.x; x < band.right(); x += 34)
        stripes.fill(polygon({{x, 9}, {x + 12, -9}, {x + 27, -9}, {x + 15, 9}}), ink);
    return Picture().dropShadow(box(band), 5).roller(box(band), lemon, 1).within(box(band), stripes);
}

namespace {

constexpr Material snow{rgb(0xFFFFFF), rgb(0xE3EEFA), rgb(0x9DB3D6)};

Picture drift(const Path& outline) {
    return Picture().fill(outline, downwards(outline.bounds(), snow.light, snow.base)).stroke(outline, snow.dark, 2);
}

}  // namespace

Picture snowCap(Point centre, double width) {
    const Path cap =
        svg("M-50 2Q-52-6-40-7Q-20-13 0-10Q24-13 42-7Q52-5 50 2Q46 8 38 4Q30 10 20 4Q6 8-6 4Q-18 11-28 4Q-44 8-50 2z");
    const Pose pose{.x = centre.x, .y = centre.y, .scaleX = width / 100, .scaleY = std::min(width / 100, 1.7)};
    return drift(cap.transformed(pose.matrix()));
}

Picture snowBlanket(const Rect& area, double taper) {
    std::vector<Point> outline{{area.right() - taper, area.y}, {area.x + taper, area.y}};
    constexpr int steps = 120;
    for (int step = 0; step <= steps; ++step) {
        const Point eave = area.at(1.0 * step / steps, 1);
        outline.push_back(eave + Point{0, 2.5 * std::sin(eave.x / 6) + 3 * std::sin(eave.x / 17)});
    }
    return drift(polygon(outline));
}

Picture snowfall(unsigned seed, int flakes) {
    Scatter scatter(seed);
    Path near;
    Path far;
    for (int flake = 0; flake < flakes; ++flake) {
        const Point at = viewRect.at(scatter.between(0, 1), scatter.between(0, 1));
        (flake % 4 == 0 ? near : far).append(circle(at, flake % 4 == 0 ? 2.2 : 1.2));
    }
    return Picture().fill(far, white.faded(0.5)).fill(near, white.faded(0.75));
}

}  // namespace vantorels::art
