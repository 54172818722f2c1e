#include "levels/zik/level12/circus_art.h"

#include <cmath>

#include "art/places/places.h"
#include "art/props/parts.h"

namespace vantorels::levels::zik::level12 {

using namespace art;

namespace {

constexpr Material sawdust = painted(0xB98B52);

Picture bunting(Point from, Point to, double sag) {
    std::vector<Picture> flags;
    for (const Material& cloth : {tentRed, lemon, jade, tentCream})
        flags.push_back(Picture().solid(svg("M-7 0H7L0 17z"), cloth, 0.8));
    return strung(from, to, sag, 19, flags);
}

// Striped canvas that hangs from a peak to a scalloped eave.
Picture canopy(Point peak, double left, double right, double eave, int stripes) {
    const double width = (right - left) / stripes;
    const auto seam = [&](double x) { return Point{peak.x + (x - peak.x) * 0.3, peak.y + (eave - peak.y) * 0.7}; };
    Picture canvas;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const double x = left + width * stripe;
        const Material& cloth = stripe % 2 == 0 ? tentRed : tentCream;
        const Path gore = Path().moveTo(peak).curveTo(peak, seam(x), {x, eave}).lineTo({x + width, eave});
        canvas.outlined(Path(gore).curveTo(seam(x + width), peak, peak).close(),
                        gradient(peak, {peak.x, eave}, cloth.dark, cloth.base), 0.8);
        canvas.solid(sector({x + width / 2, eave}, 0, width / 2, 90, 270), stripe % 2 == 0 ? showBlue : gold, 1);
    }
    return canvas.add(tube(line({left, eave}, {right, eave}), 4, gold));
}

Picture drapes(const Rect& opening, Color beyond) {
    const Rect half{-opening.w / 2, opening.y, opening.w / 2, opening.h};
    const Path tiedBack = Path()
                              .moveTo(half.at(-0.15, 0))
                              .lineTo(half.at(1, 0))
                              .curveTo(half.at(0.95, 0.3), half.at(0.6, 0.52), half.at(0.1, 0.64))
                              .lineTo(half.at(0.3, 1))
                              .lineTo(half.at(-0.15, 1))
                              .close();
    const Picture curtain = draped(tiedBack, velvet.lighter(0.05), 4).ball(half.at(0.02, 0.64), 5, gold, 1);
    return Picture()
        .outlined(box(opening), downwards(opening, rgb(0x1C0C10), beyond))
        .add(bothSides(curtain), {opening.centre().x, 0})
        .plate({opening.x - 12, opening.y - 9, opening.w + 24, 14}, gold, 5, 1.2)
        .solid(star(opening.at(0.5, 0) - Point{0, 8}, 9, 21, 5), gold, 1.2);
}

Picture tent() {
    Picture picture;
    const Rect wall{330, 196, 380, 138};
    for (int stripe = 0; stripe < 13; ++stripe)
        picture.column(box(wall.cell(stripe, 13)), (stripe % 2 == 0 ? tentRed : tentCream).darker(0.2), 0.8);
    picture.stroke(line({520, 90}, {520, 56}), ink, 2.5).solid(svg("M520 56q14-2 34 8q-20 2-34 9z"), lemon, 1);
    return picture.add(canopy({520, 82}, 312, 728, 196, 15)).add(drapes({476, 226, 88, 108}, rgb(0xFFB65A)));
}

Picture ferrisWheel() {
    const Color frame = rgb(0x3B2446);
    Picture wheel;
    wheel.stroke(circle({}, 92).append(circle({}, 66)).append(svg("M-56 190L0 0L56 190")), frame, 3.5);
    for (double angle = 0; angle < 360; angle += 30) {
        wheel.stroke(line({}, polar(92, angle)), frame, 1.8)
            .fill(sector(polar(92, angle) + Point{0, 4}, 0, 10, 90, 270), frame)
            .add(fairyBulb(), polar(66, angle) - Point{0, 2}, 0.6);
    }
    return wheel;
}

Picture spokedWheel(double radius) {
    Picture wheel;
    for (double angle = 0; angle < 360; angle += 30)
        wheel.solid(sector({}, 0, radius - 4, angle, angle + 15), std::fmod(angle, 60) == 0 ? lemon : tentRed, 1);
    return wheel.solid(sector({}, radius - 8, radius), gold).ball({}, radius * 0.22, gold);
}

// Only the far half of the ring's kerb is in view; the camera stands inside it.
Picture ring() {
    Picture picture;
    picture.glow({40, 340, 638, 170}, lamplight.faded(0.4));
    picture.add(Picture()
                    .fill(star({}, 62, 160, 5), tentRed.base.faded(0.4))
                    .stroke(circle({}, 176), tentCream.base.faded(0.5), 9),
                Pose{.x = 359, .y = 412, .scaleY = 0.27});
    const auto edge = [](int step) {
        const Point round = polar(1, -90 + 7.5 * step);
        return Point{359 + 400 * round.x, 420 + 84 * round.y};
    };
    for (int step = 0; step < 24; ++step) {
        if (step == 11 || step == 12) continue;
        const Point a = edge(step);
        const Point b = edge(step + 1);
        picture.solid(polygon({a, b, b + Point{0, 15}, a + Point{0, 15}}), step % 2 == 0 ? tentCream : showBlue, 1)
            .solid(polygon({a, b, b - Point{0, 7}, a - Point{0, 7}}), tentRed, 1);
    }
    return picture;
}

Picture costumes() {
    Picture rail;
    double x = -38;
    for (const Material& cloth : {tentRed, lemon, amethyst, jade}) {
        rail.add(draped(svg("M-4 8L-17 16L-11 46L-22 122H22L11 46L17 16L4 8z"), cloth.darker(0.15), 3), {x, 0});
        rail.stroke(line({x, 0}, {x, 9}), steel.base, 2);
        x += 25;
    }
    return rail.add(tube(line({-56, 0}, {56, 0}), 4, brass));
}

Picture hayBale() {
    const Rect bale{-44, -44, 88, 44};
    return Picture()
        .contactShadow({}, 96)
        .solid(ragged(bale, 2), painted(0xB8963E), 1.2)
        .add(grain(bale, Run::Across))
        .stroke(svg("M-22-44V0M22-44V0"), walnut.base, 2.5);
}

Picture distantTent(Point foot, double scale) {
    return Picture().add(tent(), foot - Point{520, 334} * scale, scale);
}

}  // namespace

Place fairground() {
    Picture dressing;
    dressing.add(tent()).add(canopy({150, 58}, -12, 312, 112, 11)).add(bunting({520, 84}, {150, 60}, 34));
    dressing.add(hayBale(), {690, 366}, 0.9);
    Picture lamps;
    lamps.add(fairyLights({520, 84}, {312, 198}, 24)).add(fairyLights({520, 84}, {728, 198}, 24));
    lamps.add(fairyLights({0, 130}, {300, 130}, 2)).glow({420, 316, 200, 70}, firelight.faded(0.5));
    return exterior({.sky = Sky::Dusk,
                     .distance = Distance::Forest,
                     .ground = {Pattern::Earth, sawdust.darker(0.2)},
                     .facades = {{.finish = {Pattern::Planks, showTeal}, .right = 300, .top = 112, .trim = gold}},
                     .behind = Picture().add(ferrisWheel(), {345, 140}),
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 12});
}

Place bigTop() {
    Picture dressing;
    dressing.add(drapes({317, 176, 84, 156}, rgb(0x8A4A22))).add(ring()).add(canopy({359, -150}, -25, 743, 92, 24));
    for (const double x : {300.0, 418.0}) dressing.column(box({x - 4, 108, 8, 226}), gold.darker(0.15), 1);
    Picture lamps;
    lamps.add(fairyLights({0, 60}, {359, 56}, 20)).add(fairyLights({359, 56}, {718, 60}, 20));
    lamps.add(lightShaft(26, {250, 420}, lamplight), {70, 0}).add(lightShaft(26, {-250, 420}, lamplight), {648, 0});
    return interior({.wall = {Pattern::Stripes, painted(0x27356E)},
                     .floor = {Pattern::Sand, sawdust},
                     .trim = gold.darker(),
                     .table = tentRed.darker(0.2),
                     .lamp = {359, 260},
                     .gloom = 0.5,
                     .back = {0, 44, 718, 286},
                     .dressing = dressing,
                     .lamps = lamps});
}

Place dressingRoom() {
    return interior({.wall = {Pattern::Damask, painted(0x7A3558)},
                     .floor = {Pattern::Boards, oak},
                     .ceiling = Ceiling::Beams,
                     .dado = Finish{Pattern::Panelling, painted(0x2A5A52)},
                     .trim = painted(0x8A6428),
                     .gloom = 0.55,
                     .leftWall = Picture().add(costumes(), {72, 130}, 1.15),
                     .rightWall = Picture().add(playbill("juggler", showTeal), {70, 160}, 1.4),
                     .dressing = Picture().add(carpet(showTeal, 380, 76), {359, 412}),
                     .lamps = fairyLights({72, 58}, {359, 58}, 14).add(fairyLights({359, 58}, {646, 58}, 14)),
                     .seed = 3});
}

Place menagerie() {
    Picture dressing;
    dressing.add(wagon(painted(0x3C6B3A), Picture().icon("camel", around({30, -165}, 180), pine)), {88, 345}, 0.5)
        .add(wagon(showBlue, Picture().icon("gorilla", around({0, -160}, 190), steel)), {640, 345}, 0.5)
        .add(hayBale(), {205, 352}, 0.8)
        .column(box({355, 62, 8, 270}), tentCream.darker(0.2), 1)
        .ball({359, 60}, 7, gold);
    return exterior({.sky = Sky::Night,
                     .distance = Distance::Forest,
                     .ground = {Pattern::Grass, turf},
                     .facades = {{.finish = {Pattern::Planks, driftwood}, .top = 236, .trim = driftwood}},
                     .behind = distantTent({590, 262}, 0.66),
                     .dressing = dressing,
                     .lamps = fairyLights({0, 92}, {359, 70}, 34).add(fairyLights({359, 70}, {718, 92}, 34)),
                     .seed = 5});
}

Place afterTheShow() {
    return exterior({.sky = Sky::Night,
                     .distance = Distance::Forest,
                     .ground = {Pattern::Grass, turf},
                     .dressing = distantTent({600, 330}, 0.62),
                     .lamps = fairyLights({0, 56}, {718, 56}, 36)});
}

Picture circusTub(const Material& paint, double width, double height) {
    const Rect side{-width / 2, -height, width, height};
    const Path outline = tapered(side, width * 0.07);
    Picture teeth;
    for (int tooth = 0; tooth < 5; ++tooth) {
        const Rect cell = side.cell(tooth, 5);
        teeth.solid(polygon({cell.at(0, 1), cell.at(0.5, 0.12), cell.at(1, 1)}), tentCream, 1.2);
        teeth.solid(star(cell.at(0.5, 0.72), width * 0.018, width * 0.042, 5), paint, 0.8);
    }
    return Picture()
        .column(outline, paint)
        .within(outline, teeth)
        .plate({side.x - 3, -height * 0.09, width + 6, height * 0.09}, gold, 4)
        .solid(ellipse(around(side.at(0.5, 0), width * 0.92, height * 0.3)), gold)
        .solid(ellipse(around(side.at(0.5, -0.015), width * 0.82, height * 0.22)), paint.darker(0.2), 1);
}

Picture cageBars(const Rect& area) {
    Picture bars;
    const int count = static_cast<int>(std::lround(area.w / 38));
    for (int bar = 0; bar <= count; ++bar)
        bars.column(box(around(area.at(1.0 * bar / count, 0.5), 6, area.h)), steel, 1.2);
    return bars;
}

Picture wagon(const Material& paint, const Picture& behindBars) {
    const Rect shell = wagonCage.inset(-22, -20);
    Picture picture;
    picture.solid(svg("M-130-300Q-60-300-40-326Q0-350 40-326Q60-300 130-300z"), gold)
        .solid(star({0, -318}, 7, 16, 5), paint, 1)
        .plate(shell, paint, 5, 2.5)
        .add(compartment(wagonCage, driftwood))
        .solid(ragged({wagonCage.x + 4, wagonCage.bottom() - 20, wagonCage.w - 8, 20}, 4), painted(0xB8963E), 1);
    if (!behindBars.empty()) picture.add(behindBars).add(cageBars(wagonCage));
    picture.add(moulding(wagonCage.inset(-7), 7, gold))
        .plate({shell.x - 8, shell.y - 4, shell.w + 16, 13}, paint.lighter(0.1), 5)
        .add(flourish({0, shell.bottom() - 7}, 150, gold));
    return picture.add(bothSides(Picture().contactShadow({140, 0}, 110).add(spokedWheel(38), {140, -38})));
}

Picture cannon() {
    const Path barrel = svg("M-110-44H130V44H-110A44 44 0 0 1-110-44z");
    Picture gun;
    gun.stroke(svg("M-150-8q-22-8-18-34"), pine.base, 4).roller(barrel, showBlue);
    for (const double x : {-84.0, 134.0}) gun.roller(box(around({x, 0}, 20, 102), 7), gold);
    for (const double x : {-30.0, 28.0, 86.0}) gun.solid(star({x, -6}, 9, 21, 5), tentCream, 1);
    return Picture()
        .solid(svg("M-170 0L-20-120L20-80L-130 0z"), tentRed)
        .add(gun, {10, -150}, 1, -28)
        .add(spokedWheel(68), {0, -68});
}

Picture sideDrum() {
    Picture drum;
    drum.column(svg("M-130-170V-34A130 34 0 0 0 130-34V-170z"), tentRed);
    drum.add(tube(svg("M-128-160L-104-22L-70-136L-36-8L0-132L36-8L70-136L104-22L128-160"), 4, tentCream));
    drum.add(tube(svg("M-130-36A130 34 0 0 0 130-36"), 12, gold));
    drum.solid(ellipse(around({0, -170}, 272, 80)), gold).solid(ellipse(around({0, -172}, 244, 60)), paper, 1);
    return drum.add(bothSides(tube(line({25, -174}, {170, -196}), 8, pine).ball({25, -174}, 13, marble)));
}

Picture targetWheel() {
    Picture wheel;
    wheel.dropShadow(circle({}, 160), 7);
    for (int slice = 0; slice < 16; ++slice)
        wheel.solid(sector({}, 0, 150, 22.5 * slice, 22.5 * (slice + 1)), slice % 2 == 0 ? tentRed : tentCream, 1);
    wheel.solid(sector({}, 144, 162), gold)
        .solid(circle({}, 84), showTeal.darker(0.2))
        .stroke(circle({}, 78), gold.base, 3);
    for (double angle = 0; angle < 360; angle += 22.5) wheel.ball(polar(153, angle), 4.5, ruby, 1);
    return wheel;
}

}  // namespace vantorels::levels::zik::level12
