#include "levels/zik/level26/aquarium_art.h"

#include "art/places/brush.h"
#include "art/places/places.h"
#include "art/props/parts.h"

namespace vantorels::levels::zik::level26 {

using namespace art;

namespace {

constexpr Material tankTile{rgb(0x3E7C88), rgb(0x22525E), rgb(0x0E2A32)};
constexpr Material wetFloor{rgb(0x4A6470), rgb(0x2C4350), rgb(0x14222A)};
constexpr Material fakeIce{rgb(0xF4FBFF), rgb(0xBFDDEA), rgb(0x6F98B0)};
constexpr Material polarWall{rgb(0x9CCBE4), rgb(0x5C94B8), rgb(0x2A5476)};
constexpr Material concrete{rgb(0x9EA4A2), rgb(0x6E7674), rgb(0x3A403F)};
constexpr Material pipeGreen{rgb(0x7CB09A), rgb(0x3E7460), rgb(0x1A3A2E)};
constexpr Color waterLight = rgb(0x6FD8F0);
constexpr Color deepBlue = rgb(0x0C3552);
constexpr Color shallowBlue = rgb(0x2F8FB8);

// Fish, weed and bubbles for the inside of a tank of this size, around the origin.
Picture tankLife(const Rect& inside, unsigned seed) {
    Scatter scatter(seed);
    Picture life;
    life.fill(box(inside), downwards(inside, shallowBlue, deepBlue))
        .glow(around(inside.at(0.4, 0.05), inside.w * 0.9, inside.h * 0.5), waterLight.faded(0.35));
    // Sand and weed along the bottom.
    const double floor = inside.bottom() - inside.h * 0.14;
    life.fill(
        svg("M" + std::to_string(inside.x) + " " + std::to_string(floor) + "Q" + std::to_string(inside.centre().x) +
            " " + std::to_string(floor - inside.h * 0.08) + " " + std::to_string(inside.right()) + " " +
            std::to_string(floor) + "V" + std::to_string(inside.bottom()) + "H" + std::to_string(inside.x) + "z"),
        sandstone.darker(0.15).base);
    const std::array<std::string_view, 6> fish{"clownfish", "angler-fish",   "manta-ray",
                                               "jellyfish", "circling-fish", "sea-turtle"};
    const std::array<Material, 6> colours{amber, lemon, rose, amethyst, ruby, emerald};
    for (int weed = 0; weed < 4; ++weed) {
        const double x = inside.x + inside.w * scatter.between(0.08, 0.92);
        const double height = inside.h * scatter.between(0.25, 0.5);
        life.stroke(Path()
                        .moveTo({x, inside.bottom()})
                        .curveTo({x - 10, inside.bottom() - height * 0.4}, {x + 12, inside.bottom() - height * 0.7},
                                 {x - 4, inside.bottom() - height}),
                    rgb(0x3E8A4A, 0.9), std::max(3.0, inside.w / 60));
    }
    const int count = std::max(2, static_cast<int>(inside.w / 70));
    for (int one = 0; one < count; ++one) {
        const int kind = (one + static_cast<int>(seed)) % 6;
        const double size = inside.h * scatter.between(0.16, 0.3);
        const Point at = inside.at(scatter.between(0.12, 0.88), scatter.between(0.18, 0.7));
        life.icon(fish.at(kind), around(at, size * 1.3, size), colours.at(kind));
    }
    for (int bubble = 0; bubble < 8; ++bubble) {
        const Point at = inside.at(scatter.between(0.05, 0.95), scatter.between(0.05, 0.8));
        life.stroke(circle(at, scatter.between(1.5, 4)), white.faded(0.6), 1.2);
    }
    return life;
}

// The great window of the tunnel: a long tank behind thick glass in a steel frame.
Picture greatWindow(const Rect& frame) {
    Picture window;
    const Rect inside = frame.inset(14);
    window.plate(frame, steel.darker(0.45), 18, 2).add(tankLife(inside, 11));
    window.stroke(box(inside, 10), ink, 3);
    // The glass catches the light.
    window.fill(polygon({inside.at(0.06, 0), inside.at(0.2, 0), inside.at(0.08, 1), inside.at(-0.02, 1)}),
                white.faded(0.08));
    for (int bolt = 0; bolt < 12; ++bolt) {
        const double along = (bolt + 0.5) / 12;
        window.ball({frame.x + frame.w * along, frame.y + 7}, 3, steel, 1)
            .ball({frame.x + frame.w * along, frame.bottom() - 7}, 3, steel, 1);
    }
    return window;
}

// A painted sign on the wall, as a public aquarium has them.
Picture signBoard(std::string_view icon, const Material& ground, double width) {
    const Rect board = around({}, width, width * 0.62);
    return Picture()
        .plate(board, ground, 6, 1.5)
        .stroke(box(board.inset(5), 4), paper.base.faded(0.6), 1.5)
        .icon(icon, board.inset(width * 0.22, width * 0.12), paper);
}

// Fake ice: a jagged white cliff, shaded blue underneath.
Picture iceCliff(const Rect& area, unsigned seed) {
    Scatter scatter(seed);
    std::vector<Point> top;
    const int steps = 9;
    for (int step = 0; step <= steps; ++step) {
        top.push_back({area.x + area.w * step / steps, area.y + area.h * scatter.between(0, 0.35)});
    }
    std::vector<Point> outline = top;
    outline.push_back({area.right(), area.bottom()});
    outline.push_back({area.x, area.bottom()});
    Picture cliff;
    cliff.fill(polygon(outline), downwards(area, fakeIce.light, fakeIce.dark)).stroke(polygon(outline), ink, 1.6);
    for (int crack = 0; crack < 6; ++crack) {
        const double x = area.x + area.w * scatter.between(0.1, 0.9);
        cliff.stroke(line({x, area.y + area.h * 0.45}, {x + scatter.between(-20, 20), area.bottom() - 6}),
                     fakeIce.dark.faded(0.5), 1.5);
    }
    return cliff;
}

Picture pipeRun(const std::vector<Point>& route, double bore, const Material& metal) {
    return pipework(route, bore, metal);
}

// A filter drum for the background: ribbed, with a gauge.
Picture drum(const Material& paint, double height) {
    const Rect body = {-40, -height, 80, height};
    Picture picture;
    picture.contactShadow({}, 96).column(box(body, 10), paint, 2);
    for (int rib = 1; rib < 4; ++rib)
        picture.fill(box({body.x, body.y + body.h * rib / 4 - 3, body.w, 6}), paint.darker(0.3).base);
    return picture;
}

}  // namespace

Place tankTunnel() {
    Picture dressing;
    // The benches where visitors sit and watch.
    for (const double x : {220.0, 500.0}) {
        dressing.contactShadow({x, 372}, 120).plate({x - 60, 346, 120, 12}, walnut, 3, 1.4);
        dressing.column(box({x - 52, 358, 10, 16}), iron, 1).column(box({x + 42, 358, 10, 16}), iron, 1);
    }
    // The wet floor reflects the window.
    // The window is lit from within, so the room's gloom does not dim it.
    Picture lamps;
    lamps.add(greatWindow({150, 70, 420, 160}));
    lamps.glow({130, 60, 460, 200}, waterLight.faded(0.25)).glow({160, 330, 400, 60}, waterLight.faded(0.22));
    for (int ripple = 0; ripple < 7; ++ripple) {
        lamps.stroke(svg("M" + std::to_string(180 + 55 * ripple) + " 60q20 8 40 0"), waterLight.faded(0.35), 2);
    }
    const Picture sideTank =
        Picture().plate({-50, -60, 100, 120}, steel.darker(0.45), 10, 1.6).add(tankLife({-40, -50, 80, 100}, 5));
    return interior({.wall = {Pattern::Tiles, tankTile},
                     .floor = {Pattern::Tiles, wetFloor},
                     .ceiling = Ceiling::Vault,
                     .dado = Finish{Pattern::Tiles, tankTile.darker(0.3)},
                     .trim = steel.darker(0.35),
                     .table = walnut,
                     .light = waterLight,
                     .lamp = {359, 160},
                     .gloom = 0.72,
                     .leftWall = Picture().add(sideTank, {66, 170}),
                     .rightWall = Picture().add(sideTank, {66, 170}, 0.9),
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 2});
}

Place penguinPool() {
    const Rect mural{72, 150, 574, 180};
    Picture dressing;
    // The enclosure's back wall is painted as a polar night: a deep sky, the aurora and a low moon.
    dressing.fill(box(mural), downwards(mural, rgb(0x0E2440), rgb(0x4A7FA8)))
        .glow(around({600, 196}, 80, 80), rgb(0xE8F4FF, 0.5))
        .ball({600, 196}, 16, fakeIce, 1);
    for (int band = 0; band < 3; ++band) {
        const double y = 190 + band * 14;
        dressing.stroke(svg("M90 " + std::to_string(y) + "C200 " + std::to_string(y - 40) + " 320 " +
                            std::to_string(y + 30) + " 460 " + std::to_string(y - 10)),
                        rgb(0x7CF0C0, 0.22 - band * 0.05), 14 - band * 3);
    }
    Scatter stars(21);
    for (int star = 0; star < 40; ++star)
        dressing.fill(circle({stars.between(80, 640), stars.between(156, 250)}, stars.between(0.8, 1.8)),
                      white.faded(0.7));
    // Fake ice cliffs at both ends of the enclosure, and the floes between them on the water.
    dressing.plate({66, 144, 586, 10}, steel.darker(0.3), 2, 1.4);
    dressing.add(iceCliff({72, 200, 190, 120}, 3)).add(iceCliff({470, 210, 176, 110}, 7));
    dressing.add(iceCliff({250, 262, 90, 46}, 11)).add(iceCliff({380, 268, 70, 40}, 13));
    // The pool along the foot of the wall, behind a glass screen with a steel top rail.
    const Rect pool{72, 300, 574, 34};
    dressing.fill(box(pool), downwards(pool, rgb(0x2A7CA8), rgb(0x0E3050)));
    for (int ripple = 0; ripple < 7; ++ripple)
        dressing.stroke(svg("M" + std::to_string(100 + 80 * ripple) + " 316q16-5 32 0"), white.faded(0.35), 2);
    dressing.fill(box({72, 286, 574, 48}), rgb(0xBFE6FF, 0.16)).plate({72, 282, 574, 6}, steel, 2, 1.2);
    Picture lamps;
    lamps.glow({160, 180, 400, 180}, rgb(0xBFE6FF, 0.22)).glow(around({600, 196}, 200, 140), rgb(0xE8F4FF, 0.18));
    return interior({.wall = {Pattern::Tiles, polarWall.darker(0.25)},
                     .floor = {Pattern::Tiles, wetFloor.lighter(0.1)},
                     .ceiling = Ceiling::Lamps,
                     .dado = Finish{Pattern::Tiles, polarWall.darker(0.45)},
                     .trim = steel.darker(0.3),
                     .table = fakeIce.darker(0.1),
                     .light = rgb(0xCFE8FF),
                     .lamp = {380, 240},
                     .gloom = 0.74,
                     .leftWall = Picture().add(signBoard("iceberg", painted(0x2C5A86), 70), {66, 150}),
                     .rightWall = Picture().add(signBoard("polar-bear", painted(0x2C5A86), 70), {66, 150}),
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 3});
}

Place pumpRoom() {
    Picture dressing;
    // Pipes along the back wall to the drums, and the flooded chamber's round hatch between them.
    dressing.add(pipeRun({{72, 90}, {300, 90}, {300, 150}}, 14, pipeGreen))
        .add(pipeRun({{646, 110}, {430, 110}, {430, 160}}, 14, pipeGreen))
        .add(pipeRun({{90, 300}, {90, 120}}, 10, steel.darker(0.2)));
    dressing.add(drum(pipeGreen.darker(0.1), 150), {660, 360}).add(drum(steel.darker(0.3), 130), {40, 370});
    // Water that has seeped from the chamber lies in pools on the tread plate.
    dressing.add(puddle(150, tubeLight, 3), {250, 420}).add(puddle(110, tubeLight, 5), {520, 452});
    Picture lamps;
    lamps.add(hangingLamp(40, steel.darker(0.2), tubeLight), {359, 44});
    lamps.glow({260, 40, 200, 80}, tubeLight.faded(0.45)).glow({240, 120, 260, 200}, tubeLight.faded(0.18));
    return interior({.wall = {Pattern::Concrete, concrete},
                     .floor = {Pattern::TreadPlate, steel.darker(0.35)},
                     .ceiling = Ceiling::Pipes,
                     .dado = Finish{Pattern::Tiles, pipeGreen.darker(0.35)},
                     .trim = pipeGreen.darker(0.2),
                     .table = steel.darker(0.2),
                     .light = tubeLight,
                     .lamp = {359, 120},
                     .gloom = 0.76,
                     .leftWall = Picture().add(signBoard("electric", painted(0xC89A2A), 60), {66, 140}),
                     .rightWall = Picture().add(signBoard("water-drop", painted(0x2C6A8A), 60), {66, 140}),
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 4});
}

Prop wallTank(unsigned seed) {
    const Rect frame = around({}, 300, 220);
    Picture body;
    body.dropShadow(box(frame, 110), 5).plate(frame, steel.darker(0.4), 110, 2);
    const Rect inside = frame.inset(18);
    body.within(box(inside, 92), tankLife(inside, seed)).stroke(box(inside, 92), ink, 2.5);
    return {.body = body, .face = inside.inset(20), .cavity = inside.inset(40), .trim = steel};
}

Prop iceRock() {
    const Rect block{-200, -250, 400, 250};
    Picture body;
    body.contactShadow({}, 420).add(iceCliff(block, 5));
    body.plate({-190, -262, 380, 18}, fakeIce.lighter(0.2), 8, 1.5);
    // The penguins stand along the top of the rock, and what it gives lies below them, clear of them.
    return {.body = body, .face = {-180, -240, 360, 130}, .cavity = {-110, -100, 220, 90}, .trim = steel};
}

}  // namespace vantorels::levels::zik::level26
