#include "art/places/brush.h"
#include "art/places/decor.h"
#include "art/places/joinery.h"

namespace vantorels::art {
namespace {

using namespace brush;
using namespace joinery;

// 30 high, from its root.
Picture flame() {
    const Path tongue = svg("M0 0C-11 0-11-10-7-17L-4-12Q-6-22 2-30Q1-21 6-16L8-20C13-9 10 0 0 0Z");
    return Picture()
        .fill(tongue, gradient({0, -30}, {}, rgb(0xE8501E), rgb(0xFFB23C)))
        .fill(tongue.transformed({.a = -0.58, .d = 0.62}), gradient({0, -19}, {}, rgb(0xFFD75A), rgb(0xFFFBE0)));
}

Picture candle(double height) {
    return Picture()
        .column(box(standing(6, height), 1.5), paper, 0.8)
        .glow(around({0, -height - 6}, 44), lamplight.faded(0.6))
        .fill(leaf({0, -height}, {0, -height - 12}, 5.5), rgb(0xFFF2B8));
}

Picture lampshade(const Rect& area, const Material& shade) {
    const Path cone =
        sagging(area.at(0, 1), area.at(1, 1), 3).lineTo(area.at(0.74, 0)).lineTo(area.at(0.26, 0)).close();
    Path pleats;
    for (double along = 0.17; along < 0.9; along += 0.165)
        pleats.append(line(area.at(0.26 + along * 0.48, 0), area.at(along, 1.05)));
    return Picture()
        .glow(around(area.at(0.5, 0.8), area.w * 4), lamplight.faded(0.45))
        .outlined(cone, radial(area.at(0.5, 0.75), area.w * 0.6, mix(shade.light, rgb(0xFFF8D0), 0.7), shade.base), 1.2)
        .stroke(pleats, shade.dark.faded(0.3), 0.8);
}

// 30 by 46, about its middle.
Picture lanternHead(Color light, double glow = 170) {
    const Path panes = symmetric("M0-13H14L9 17H0");
    const Material metal = iron.darker();
    return Picture()
        .glow(around({}, glow), light.faded(0.5))
        .outlined(panes, radial({0, 2}, 19, white, light), 2.2)
        .stroke(line({-5, -13}, {-3, 17}).append(line({5, -13}, {3, 17})), ink.faded(0.7), 1)
        .solid(symmetric("M0-28H3Q5-19 18-15V-12H0"), metal, 1.2)
        .solid(symmetric("M0 16H11L5 22H0"), metal, 1.2);
}

}  // namespace

Picture tableLamp(const Material& shade) {
    return Picture()
        .contactShadow({}, 26)
        .add(turned("M0 0H2V22Q16 50 3 82L8 92V100H0", standing(24, 40), brass))
        .add(lampshade(standing(54, 29, {0, -37}), shade));
}

Picture floorLamp(const Material& shade) {
    return Picture()
        .contactShadow({}, 44)
        .add(turned("M0 0H1V40Q3 42 1 44V88Q4 91 2 94Q10 96 10 100H0", standing(42, 156), brass.darker(0.15)))
        .add(lampshade(standing(70, 40, {0, -150}), shade));
}

Picture hangingLamp(double drop, const Material& shade, Color light) {
    Picture head;
    for (const double spread : {110.0, 150.0}) {
        const Path cone = polygon({{-27, -8}, {27, -8}, {spread, 240}, {-spread, 240}});
        head.overlay(Picture().fill(cone, gradient({}, {0, 240}, light.faded(0.13), light.faded(0))));
    }
    head.glow(around({0, -4}, 150, 110), light.faded(0.6)).fill(circle({0, -8}, 8), mix(light, white, 0.8));
    head.column(symmetric("M0-36H5V-28Q26-25 31-8H0"), shade, 1.3).stroke(line({-29, -7}, {29, -7}), light, 1.5);
    return Picture().stroke(line({}, {0, drop - 34}), ink, 2).add(head, {0, drop});
}

Picture hangingLantern(double drop, Color light) {
    return Picture().stroke(line({}, {0, drop - 42}), ink, 2).add(lanternHead(light), {0, drop - 19}, 0.85);
}

// Carried, its light stays close about its panes.
Picture handLantern(Color light) {
    return Picture().stroke(svg("M-12-26Q0-46 12-26"), ink, 3).add(lanternHead(light, 62), {0, 6}, 1.4);
}

Picture chandelier(double drop, const Material& metal) {
    Picture head;
    head.glow(around({0, -36}, 240, 150), lamplight.faded(0.4));
    for (const double x : {-56, 56, -28, 28}) {
        const Path arm = Path().moveTo({0, -18}).curveTo({x * 0.4, 4}, {x, -2}, {x, -24});
        head.stroke(arm, ink, 4.4).stroke(arm, metal.base, 2.4).add(candle(13), {x, -26});
        head.solid(ellipse(around({x, -25}, 15, 5)), metal, 0.9)
            .fill(leaf({x * 0.8, -6}, {x * 0.8, 6}, 5), glass.light.faded(0.85));
    }
    head.add(turned("M0 0H2V20Q8 28 2 38Q3 55 10 68Q8 84 2 88Q4 96 0 100", standing(20, 52), metal));
    return Picture().stroke(line({}, {0, drop - 50}), metal.dark, 2.5).add(head, {0, drop});
}

Picture sconce(Color light) {
    return Picture()
        .glow(around({0, -14}, 130, 160), light.faded(0.5))
        .solid(ellipse(around({0, 14}, 14, 26)), brass.darker(0.15), 1.1)
        .column(symmetric("M0-4H8Q8 3 2 5V16H0"), brass, 1)
        .outlined(symmetric("M0-27H13Q8-22 10-14Q11-6 6-3H0"), radial({0, -12}, 17, white, light), 1.1);
}

Picture wallTorch() {
    return Picture()
        .glow(around({0, -22}, 190), firelight.faded(0.5))
        .plate(around({0, 18}, 16, 22), iron, 3, 1.2)
        .column(symmetric("M0-4H5L2.5 42H0"), oak, 1.2)
        .add(flame(), {0, -7}, 1.2)
        .column(symmetric("M0-9H11L6 3H0"), iron, 1.2)
        .column(box(around({0, 18}, 13, 5), 1), iron, 1);
}

Picture streetLamp(Color light) {
    const Material metal = painted(0x22322F);
    return Picture()
        .glow(around({0, 0}, 240, 56), light.faded(0.3))
        .contactShadow({}, 34)
        .add(turned("M0 0H4L2 3V9Q6 10 2 12L3 70Q7 72 4 74L5 80H7V94H10V100H0", standing(30, 216), metal))
        .roller(box(around({0, -202}, 40, 4), 2), metal, 1)
        .add(lanternHead(light), {0, -238}, 1.15);
}

Picture candles() {
    return Picture()
        .contactShadow({}, 30)
        .add(candle(22), {-10, -3})
        .add(candle(34), {0, -4})
        .add(candle(15), {10, -3})
        .solid(symmetric("M0-5H18L13 0H0"), brass, 1);
}

Picture logFire() {
    Picture picture;
    picture.glow(around({0, -18}, 220, 150), firelight.faded(0.5));
    picture.add(flame(), {-17, -7}, 1.25, -8).add(flame(), {18, -7}, 1.35, 8).add(flame(), {0, -5}, 1.9);
    const Picture log = Picture().roller(box(around({}, 46, 10), 4), walnut.darker(0.2), 1.1);
    return picture.add(log, {-12, -6}, 1, -10).add(log, {13, -6}, 1, 12).glow(around({0, -5}, 50, 16), amber.base);
}

Picture brazier(const Material& metal) {
    const Path legs = svg("M-16-62Q-4-30-22 0M16-62Q4-30 22 0M0-60V-4M-11-30H11");
    return Picture()
        .contactShadow({}, 46)
        .stroke(legs, ink, 5.5)
        .stroke(legs, metal.base, 3)
        .glow(around({0, -92}, 200), firelight.faded(0.5))
        .add(flame(), {-11, -70}, 1.1, -8)
        .add(flame(), {11, -70}, 1.2, 8)
        .add(flame(), {0, -70}, 1.7)
        .column(symmetric("M0-76H30V-72Q24-56 0-55"), metal, outline);
}

Picture lightShaft(double width, Point reach, Color light) {
    Picture shaft;
    const Paint fading =
        movie::LinearGradient{{}, {0, reach.y}, {{0, light.faded(0)}, {0.12, light.faded(0.1)}, {1, light.faded(0)}}};
    for (const auto& [from, to] : {std::pair{-0.5, 0.5}, {-0.42, -0.06}, {0.06, 0.4}}) {
        const Point left{from * width, 0};
        const Point right{to * width, 0};
        shaft.fill(polygon({left, right, right * 1.7 + reach, left * 1.7 + reach}), fading);
    }
    Scatter scatter(4);
    const Path dust = flecks({-width / 2, 0, width, reach.y * 0.7}, 26, {0.3, 0}, scatter);
    return Picture().overlay(shaft.stroke(dust.transformed({.c = reach.x / reach.y}), light.faded(0.4), 1.3));
}

}  // namespace vantorels::art
