// The Prandel case: police work in a harbour at night.
#include "art/menus/look.h"
#include "art/menus/scenery.h"
#include "art/places/decor.h"
#include "art/ui.h"

namespace vantorels::art::menus {
namespace {

constexpr Color night = rgb(0x040D1E);
constexpr Color moonlight = rgb(0x8CC8FF);
constexpr double waterline = 268;
constexpr double quayEdge = 348;

Picture lighthouse() {
    const Path tower = polygon({{-25, 0}, {-15, -140}, {15, -140}, {25, 0}});
    Picture bands;
    for (const double y : {-122, -76, -30}) bands.column(box({-26, y, 52, 23}), ruby.darker(0.2), 0);
    const Point lamp{0, -158};
    Picture light;
    light
        .fill(polygon({lamp, {-640, -250}, {-640, -110}}),
              gradient(lamp, {-640, -170}, rgb(0xFFF0B8, 0.6), rgb(0xFFF0B8, 0)))
        .fill(polygon({lamp, {130, -180}, {130, -140}}),
              gradient(lamp, {130, -160}, rgb(0xFFF0B8, 0.5), rgb(0xFFF0B8, 0)));
    return Picture()
        .overlay(light)
        .column(tower, marble.towards(rgb(0x2A5088), 0.28), 0)
        .within(tower, bands)
        .stroke(tower, night, 1.6)
        .outlined(archway({-4, -96, 8, 14}, 4), lamplight, 1)
        .outlined(archway({-4, -50, 8, 14}, 4), lamplight, 1)
        .outlined(box({-12, -170, 24, 26}), radial(lamp, 18, white, rgb(0xFFCF66)), 1.5)
        .column(svg("M-16-170Q-14-186 0-188Q14-186 16-170z"), ruby.darker(0.35), 1.5)
        .stroke(svg("M0-188V-197M-22-153H22M-22-153V-143M-11-153V-143M0-153V-143M11-153V-143M22-153V-143"), night, 1.4)
        .solid(box({-24, -145, 48, 6}, 2), iron, 1.4)
        .glow(around(lamp, 130), rgb(0xFFF0B8, 0.7))
        .solid(svg("M-78 20L-60 4L-46 6L-32-8L-6-2L24-10L44 0L70-4L110 20z"), painted(0x1B2F4E), 1.4)
        .stroke(svg("M-32-8L-22 12M24-10L14 14M44 0L52 16"), night.faded(0.6), 1.2);
}

Picture freighter() {
    Picture ship;
    ship.stroke(svg("M-78-22V-72M-78-70L-106-26M-78-70L52-66"), night, 1.3)
        .column(box({62, -78, 15, 24}), ruby.darker(0.35), 1.2)
        .solid(box({44, -58, 46, 40}), marble.towards(rgb(0x2A5088), 0.45), 1.2);
    for (int i = 0; i < 10; ++i) ship.fill(box(Rect{46, -54, 42, 22}.cell(i, 5, 2).inset(2, 3)), lamplight);
    for (int i = 0; i < 9; ++i) {
        const Material& paint = i % 3 == 0 ? rust : i % 3 == 1 ? jade : sapphire;
        ship.solid(box({-66 + (i % 5) * 21.0 + (i / 5) * 10, -31.0 - (i / 5) * 11, 21, 11}), paint.darker(0.35), 1);
    }
    return ship.solid(svg("M-112-28H-76L-70-20H98L92 0H-96z"), painted(0x142540), 1.4)
        .stroke(line({-96, -2}, {91, -2}), ruby.dark, 3);
}

Picture crane() {
    Path girders = svg("M-14 0L-6-120H6L14 0M-40-120H96L0-146L-40-120M0-146V-120M76-120V-76");
    for (double y = 0; y > -120; y -= 20)
        girders.append(polyline({{-14 - y / 15, y}, {13 + y / 15, y - 10}, {-13 - y / 15, y - 20}}));
    const Color shade = rgb(0x0E2647);
    return Picture()
        .stroke(girders, shade, 2.2)
        .fill(box({62, -76, 28, 13}), shade)
        .fill(box({-42, -120, 18, 12}), shade);
}

Picture water() {
    const Rect area{0, waterline, stageWidth, quayEdge - waterline};
    Picture water;
    water.fill(box(area), downwards(area, rgb(0x23629C), rgb(0x0A2448)));
    Scatter scatter(2);
    for (int i = 0; i < 190; ++i) {
        const bool moonlit = i % 3 == 0;
        const double depth = scatter.between(0.04, 1);
        const double x = moonlit ? 566 + scatter.between(-1, 1) * (16 + depth * 44) : scatter.between(0, stageWidth);
        const Point at{x, area.y + depth * area.h};
        const Point reach{scatter.between(3, 8 + depth * 12), 0};
        water.stroke(line(at - reach, at + reach), moonlit ? rgb(0xE8F4FF, 0.5) : moonlight.faded(0.18), 0.7 + depth);
    }
    return water;
}

// Its joints run towards the middle of the horizon.
Path flagstone(const Rect& slab) {
    const double spread = (slab.bottom() - 150) / (slab.y - 150);
    const auto nearer = [&](double x) { return Point{400 + (x - 400) * spread, slab.bottom()}; };
    return polygon({slab.at(0, 0), slab.at(1, 0), nearer(slab.right()), nearer(slab.x)});
}

Picture quay() {
    const Rect area{0, quayEdge, stageWidth, stageHeight - quayEdge};
    Picture quay;
    quay.fill(box(area), night);
    Scatter scatter(6);
    int row = 0;
    for (double y = area.y, height = 6; y < area.bottom(); y += height, height *= 1.24, ++row)
        for (double x = -(row % 2) * height * 3 - 120; x < stageWidth + 120; x += height * 6)
            quay.fill(flagstone(Rect{x, y, height * 6, height}.inset(0.6)),
                      mix(row == 0 ? rgb(0x4E6E96) : rgb(0x2A4366), night, scatter.between(0, 0.3) + row * 0.035));
    return quay;
}

Picture crate(double side) {
    const Rect area{-side / 2, -side, side, side};
    const Material wood = oak.towards(rgb(0x16305A), 0.3);
    return Picture()
        .plate(area, wood, 1, 1.5)
        .recess(area.inset(side / 7), wood, 0, 1)
        .stroke(line(area.at(0.18, 0.82), area.at(0.82, 0.18)), wood.light, side / 9);
}

Picture bollard() {
    return Picture()
        .contactShadow({}, 26)
        .column(svg("M-12 0L-8-6V-20Q-15-22-14-27Q0-35 14-27Q15-22 8-20V-6L12 0z"), iron, 1.5)
        .roller(box({-10, -16, 20, 4}, 2), pine, 1)
        .roller(box({-10, -12, 20, 4}, 2), pine, 1);
}

Picture scene() {
    return sky(rgb(0x051229), rgb(0x123F78), rgb(0x4C97CC), waterline)
        .add(stars(8, 240))
        .add(moon(27, moonlight), Point{566, 178})
        .add(cloud(2, 240, rgb(0x2E68A4, 0.55)), Point{500, 196})
        .add(cloud(6, 300, rgb(0x1B4A84, 0.45)), Point{170, 60})
        .add(skyline(
            {.seed = 4, .area = {0, waterline - 78, 450, 78}, .walls = rgb(0x1A4676), .windows = lamplight.faded(0.7)}))
        .add(crane(), Point{48, waterline})
        .add(crane(), Point{400, waterline}, 0.62)
        .add(water())
        .add(freighter(), Point{560, 286}, 0.82)
        .add(lighthouse(), Point{722, 276})
        .add(quay())
        .glow({380, 340, 260, 90}, rgb(0x3C8CFF, 0.4))
        .glow({560, 345, 260, 90}, rgb(0xFF4A4A, 0.22))
        .add(bollard(), Point{530, 362})
        .add(bollard(), Point{110, 362})
        .contactShadow({752, 376}, 100)
        .add(crate(52), Point{778, 376})
        .add(crate(40), Point{730, 378})
        .add(crate(34), Point{774, 324})
        .icon("life-buoy", around({778, 352}, 34), ruby.lighter())
        .add(policeTape(), Point{620, 456}, 1, -13)
        .add(policeTape(), Point{740, 440}, 1, -34)
        .add(ui::vignette());
}

// An exhibit photographed against a height chart.
Picture exhibit(const Picture& emblem) {
    const Rect print = around({}, 158, 180);
    const Rect view = print.inset(8);
    Picture photo;
    photo.dropShadow(box(print), 4)
        .solid(box(print, 2), marble, 1.2)
        .outlined(box(view), radial({0, -10}, 120, rgb(0x4F92D2), rgb(0x0F2C58)), 1);
    for (int i = 1; i < 12; ++i)
        photo.stroke(line(view.at(0.02, i / 12.0), view.at(i % 2 ? 0.1 : 0.98, i / 12.0)), white.faded(0.25), 1);
    photo.contactShadow({0, 58}, 84).add(emblem, {}, 1.12);
    const Picture tape = Picture().fill(box(around({}, 46, 15)), lemon.base.faded(0.85));
    return Picture().add(photo.add(tape, print.at(0.06, 0.04), 1, -42).add(tape, print.at(0.94, 0.96), 1, -42), {}, 1,
                         2);
}

}  // namespace

Look prandelLook() {
    return {.key = "pd",
            .name = "PRANDEL",
            .crest = "anchor",
            .cover = {rgb(0x3F7CC8), rgb(0x22508F), rgb(0x102850)},
            .metal = {rgb(0xFFFFFF), rgb(0xC6DDF3), rgb(0x7096C0)},
            .night = night,
            .scene = scene(),
            .badge = svg("M0-35Q13-27 26-33L33-24Q27-14 31 4Q33 26 0 37Q-33 26-31 4Q-27-14-33-24L-26-33Q-13-27 0-35z"),
            .mount = exhibit,
            .buttonsOnPage = 6,
            .emblems = {{"police-car", marble},
                        {"snowflake-1", sapphire},
                        {"binoculars", amber},
                        {"ship-bow", steel},
                        {"ship-wheel", pine},
                        {"lighthouse", paper},
                        {"wax-seal", ruby},
                        {"diving-helmet", copper},
                        {"burning-book", amber},
                        {"whistle", brass},
                        {"poker-hand", ruby},
                        {"handcuffs", silver}},
            .titleButton = "Titlecontinue2"};
}

}  // namespace vantorels::art::menus
