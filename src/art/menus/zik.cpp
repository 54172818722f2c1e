// The Zik case: a private eye under a street lamp, with the city's sunset behind him.
#include "art/menus/look.h"
#include "art/menus/scenery.h"
#include "art/people.h"
#include "art/ui.h"

namespace vantorels::art::menus {
namespace {

constexpr Color night = rgb(0x04161A);
constexpr double kerb = 350;

Picture detective() {
    const Point lens{14, -34};
    const Picture magnifier =
        Picture()
            .stroke(line({-26, 52}, lens), ink, 14)
            .stroke(line({-26, 52}, lens), mahogany.light, 8)
            .solid(circle(lens, 38), brass, 3)
            .outlined(circle(lens, 29), radial(lens - Point{10, 10}, 48, rgb(0xF2FFFC), jade.base))
            .stroke(arc(lens, 20, 10, 80), white, 4);
    return people::figure(people::zik, {.stance = people::Stance::Holding,
                                        .mood = people::Mood::Sly,
                                        .facing = people::Facing::Left,
                                        .held = magnifier});
}

Picture street() {
    const Rect road{0, kerb, stageWidth, stageHeight - kerb};
    Picture street;
    street.fill(box(road), downwards(road, rgb(0x1A4A4E), night));
    for (double x = -900; x < 1700; x += 130)
        street.stroke(line({600 + (x - 600) * 0.45, kerb}, {x, stageHeight}), night.faded(0.5), 1.2);
    for (const double y : {364, 386, 420, 466}) street.stroke(line({0, y}, {stageWidth, y}), night.faded(0.5), 1.2);
    Scatter scatter(5);
    for (int i = 0; i < 60; ++i) {
        const Point at{690 + scatter.between(-1, 1) * scatter.between(10, 150), scatter.between(384, 476)};
        const Point reach{scatter.between(4, 20), 0};
        street.stroke(line(at - reach, at + reach), lamplight.faded(scatter.between(0.08, 0.3)), 1.6);
    }

    Path railing = svg("M0 312H800M0 319H800M0 345H800");
    for (double x = 5; x < stageWidth; x += 13) railing.append(line({x, 319}, {x, 345}));
    street.stroke(railing, night, 2.2);
    for (double x = 44; x < stageWidth; x += 156)
        street.fill(box({x - 5, 304, 10, 47}), night).fill(circle({x, 299}, 6.5), night);
    return street;
}

Picture rain() {
    Scatter scatter(9);
    Path drops;
    for (int i = 0; i < 130; ++i) {
        const Point at{scatter.between(0, stageWidth), scatter.between(0, 440)};
        drops.append(line(at, at + polar(scatter.between(8, 22), 192)));
    }
    return Picture().stroke(drops, rgb(0xFFF0D0, 0.14), 0.8);
}

Picture scene() {
    const Point sun{590, 176};
    return sky(rgb(0x08323C), rgb(0x2E7A72), rgb(0xF5A742), 270)
        .glow(around(sun, 760, 480), rgb(0xFF9A2E, 0.8))
        .fill(circle(sun, 92), downwards(around(sun, 184), rgb(0xFFF0B0), rgb(0xFFA63A)))
        .add(cloud(3, 200, rgb(0xE8822E, 0.4)), Point{500, 112})
        .add(cloud(8, 320, rgb(0x1E625F, 0.55)), Point{330, 70})
        .add(
            skyline({.seed = 12, .area = {-10, 170, 820, 180}, .walls = rgb(0x7C7A4C), .windows = rgb(0xFFD98A, 0.45)}))
        .glow({-100, 270, 1100, 150}, rgb(0xFFB04A, 0.6))
        .add(skyline({.seed = 3, .area = {-10, 90, 470, 260}, .walls = rgb(0x15484C), .windows = rgb(0xFFC866, 0.4)}))
        .add(skyline({.seed = 21, .area = {440, 250, 370, 100}, .walls = rgb(0x1D5353), .windows = rgb(0xFFC866, 0.8)}))
        .add(street())
        .add(streetLamp(268, iron.towards(night, 0.45)), Point{738, 376})
        .overlay(Picture().fill(polygon({{622, 378}, {680, 378}, {600, 480}, {430, 480}}),
                                gradient({0, 378}, {0, 480}, night.faded(0.6), night.faded(0.1))))
        .add(detective(), Point{650, 378}, 0.92)
        .icon("cat", {754, 342, 36, 36}, amber.darker(0.2))
        .overlay(rain())
        .add(ui::vignette());
}

// A snapshot taken through the slats of a blind, held by a paper clip.
Picture snapshot(const Picture& emblem) {
    const Rect print = around({}, 158, 180);
    const Rect view{print.x + 9, print.y + 9, print.w - 18, print.w - 16};
    Picture slats;
    for (double y = -100; y < 80; y += 22) slats.fill(box({-110, y, 220, 9}), lamplight.faded(0.13));
    Picture photo;
    photo.dropShadow(box(print), 4)
        .solid(box(print, 2), marble, 1.2)
        .outlined(box(view), radial(view.centre(), 105, rgb(0x2F948A), rgb(0x0A3038)), 1)
        .within(box(view), slats, {.rotation = -16})
        .contactShadow(view.at(0.5, 0.88), 80)
        .add(emblem, view.centre(), 1.08)
        .stroke(svg("M-44 77q6-9 9-2t8-1t8 0t9-1t8 0M8 76q5-7 9-1t9-1t10 0"), rgb(0x2B4A66, 0.7), 1.3);
    const Path clip = svg("M-50-76V-96q0-6 6-6t6 6V-66q0 8-8 8t-8-8V-90");
    return Picture().add(photo.stroke(clip, ink, 3.6).stroke(clip, silver.base, 2), {}, 1, -4);
}

}  // namespace

Look zikLook() {
    return {.key = "zik",
            .name = "ZIK",
            .crest = "magnifying-glass",
            .cover = {rgb(0x2F9A90), rgb(0x1A6867), rgb(0x0B363B)},
            .metal = {rgb(0xFFEDB8), rgb(0xF7B248), rgb(0xC26A1A)},
            .night = night,
            .scene = scene(),
            .badge = svg("M-31-29Q-31-34-26-34H-8L-2-28H26Q31-28 31-23V29Q31 34 26 34H-26Q-31 34-31 29z"),
            .mount = snapshot,
            .buttonsOnPage = 7,
            .emblems = {{"magnifying-glass", brass}, {"love-letter", rose},        {"fizzing-flask", glass},
                        {"pocket-watch", gold},      {"unlit-bomb", iron},         {"grapes", amethyst},
                        {"beehive", gold},           {"crossed-pistols", silver},  {"full-pizza", amber},
                        {"cargo-crane", gold},       {"passport", sapphire},       {"strong-man", amber},
                        {"gem-necklace", gold},      {"processor", emerald},       {"spy", silver},
                        {"gas-pump", ruby},          {"steam-locomotive", copper}, {"footsteps", paper},
                        {"slot-machine", ruby},      {"sewing-machine", silver},   {"spyglass", brass},
                        {"water-mill", pine},        {"pool-triangle", emerald},   {"trojan-horse", amber},
                        {"sarcophagus", gold},       {"penguin", marble},          {"telescope", brass},
                        {"magic-hat", amethyst},     {"totem-head", gold},         {"film-strip", silver},
                        {"temple-gate", sandstone},  {"finger-print", paper},      {"mine-wagon", amber},
                        {"soda-can", ruby},          {"watchtower", stone}},
            .stretch = 1.15};
}

}  // namespace vantorels::art::menus
