// The Holvane case: a gothic manor under a violet moon.
#include <array>

#include "art/menus/look.h"
#include "art/menus/scenery.h"
#include "art/ui.h"

namespace vantorels::art::menus {
namespace {

constexpr Color night = rgb(0x0E071C);
constexpr Color moonlight = rgb(0xC9A2F2);
constexpr Material masonry{rgb(0x4E3A74), rgb(0x33244F), rgb(0x1B1230)};
constexpr Material slates{rgb(0x3C2A63), rgb(0x21163B), rgb(0x110A22)};

Path lancet(const Rect& area) {
    return svg("M0 1V.45Q0 .17 .5 0Q1 .17 1 .45V1z").transformed({area.w, 0, 0, area.h, area.x, area.y});
}

Picture window(bool lit) {
    const Rect pane = around({}, 13, 27);
    Picture window;
    if (lit) window.glow(around({}, 58), rgb(0xFFB650, 0.45));
    return window
        .outlined(lancet(pane),
                  lit ? downwards(pane, rgb(0xFFF2B8), rgb(0xF09A36)) : downwards(pane, rgb(0x5A468C), night), 1.4)
        .stroke(svg("M0-13V13M-6 0H6"), night, 1)
        .stroke(line({-8, 15}, {8, 15}), masonry.light, 2);
}

// One tower or gable, with its roof and a column of windows. Bit n of `lit` lights the nth from the top.
void addBay(Picture& house, const Rect& wall, double roofHeight, unsigned lit) {
    house.column(box(wall), masonry, 1.4);
    for (double y = wall.y + 9; y < wall.bottom(); y += 9)
        house.stroke(line({wall.x, y}, {wall.right(), y}), night.faded(0.2), 0.7);
    const Point peak = wall.at(0.5, 0) - Point{0, roofHeight};
    const Path roof =
        svg("M-1 1Q-.4 .72 0 0Q.4 .72 1 1z").transformed({wall.w / 2 + 7, 0, 0, roofHeight, peak.x, peak.y});
    house.stroke(line(peak, peak - Point{0, 13}), night, 1.6)
        .fill(circle(peak - Point{0, 5}, 2), night)
        .column(roof, slates, 1.4)
        .solid(box({wall.x - 4, wall.y, wall.w + 8, 4}), masonry.lighter(0.08), 1);
    for (double y = wall.y + 26; y < wall.bottom() - 18; y += 42, lit >>= 1)
        house.add(window(lit & 1), Point{wall.centre().x, y});
}

Picture manor() {
    Picture house;
    for (const double x : {-66, 52}) house.solid(box({x, -152, 12, 40}), masonry, 1.4);
    house.solid(box({-120, -92, 240, 92}), masonry.darker(0.15), 1.4)
        .solid(polygon({{-126, -92}, {-104, -130}, {104, -130}, {126, -92}}), slates, 1.4);
    for (double x = -100; x <= 100; x += 8) house.stroke(line({x, -130}, {x, -137}), night, 1.2);
    for (int i = 0; i < 8; ++i) {
        const Point at{std::array{-72.0, -47.0, 47.0, 72.0}[i % 4], i < 4 ? -68.0 : -27.0};
        house.add(window(i % 3 == 1), at, 0.9);
    }
    addBay(house, {-132, -132, 42, 132}, 62, 0b101);
    addBay(house, {90, -152, 40, 152}, 76, 0b010);
    addBay(house, {-29, -168, 58, 168}, 74, 0b010);

    const Point rose{0, -141};
    house.glow(around(rose, 70), rgb(0xFFB650, 0.5))
        .outlined(circle(rose, 16), radial(rose, 16, rgb(0xFFF2B8), amber.base));
    for (int spoke = 0; spoke < 8; ++spoke) house.stroke(circle(rose + polar(10, spoke * 45), 4.6), night, 1);
    const Rect door{-14, -48, 28, 48};
    return house.solid(box({-28, -76, 56, 76}), masonry, 0)
        .solid(lancet({-21, -60, 42, 60}), masonry.lighter(0.12), 1.4)
        .glow(around({0, -14}, 110), rgb(0xFFB650, 0.4))
        .outlined(lancet(door), downwards(door, rgb(0xFFE9A0), rgb(0xE88A2C)), 1.4)
        .solid(svg("M2 0V-46Q14-39 14-26V0z"), walnut.darker(), 1);
}

void addBranch(Picture& tree, Scatter& scatter, Point from, double heading, double length, double width) {
    const Point knee = from + polar(length * 0.55, heading + scatter.between(-16, 16));
    const Point tip = from + polar(length, heading);
    tree.stroke(line(from, knee), night, width).stroke(line(knee, tip), night, width * 0.84);
    if (width < 1.2) return;
    addBranch(tree, scatter, tip, heading - scatter.between(14, 42), length * scatter.between(0.62, 0.85),
              width * 0.64);
    addBranch(tree, scatter, tip, heading + scatter.between(10, 38), length * scatter.between(0.55, 0.8), width * 0.58);
}

Picture deadTree(unsigned seed, double lean) {
    Scatter scatter(seed);
    Picture tree;
    addBranch(tree, scatter, {}, lean, 120, 17);
    return tree.fill(svg("M-30 6Q-8-6-7-44H7Q10-6 32 6z"), night);
}

// It runs along the bottom of the stage between those two x.
Picture railings(double left, double right) {
    Picture fence;
    for (double x = left; x <= right; x += 15)
        fence.stroke(line({x, 480}, {x, 420}), night, 2.6)
            .fill(polygon({{x, 405}, {x + 4, 419}, {x, 423}, {x - 4, 419}}), night);
    for (const double y : {432, 466}) fence.stroke(line({left, y}, {right, y}), night, 3);
    return fence;
}

Picture gatePost() {
    return Picture()
        .column(box({-15, -84, 30, 84}), masonry.darker(), 1.5)
        .solid(box({-20, -92, 40, 9}, 2), masonry, 1.5)
        .icon("raven", {-19, -126, 38, 36}, night);
}

Picture scene() {
    Picture scene = sky(rgb(0x120A2C), rgb(0x43257A), rgb(0xB263AE), 360);
    scene.add(stars(3, 300))
        .add(moon(88, moonlight), Point{596, 150})
        .add(cloud(1, 260, rgb(0x3A2168, 0.6)), Point{720, 110})
        .add(cloud(5, 300, rgb(0x7A49A4, 0.35)), Point{420, 226})
        .add(cloud(9, 280, rgb(0x4B2C80, 0.4)), Point{130, 70})
        .fill(svg("M0 318Q70 276 150 304T310 300T520 318T800 290V480H0z"), rgb(0x4A2B76))
        .glow({-100, 300, 760, 90}, moonlight.faded(0.35))
        .fill(svg("M0 372Q150 330 300 372Q420 380 490 342Q640 322 800 346V480H0z"),
              gradient({0, 330}, {0, 470}, rgb(0x2B1A4A), rgb(0x140B26)))
        .add(deadTree(11, 4), Point{790, 346}, 0.36)
        .add(deadTree(6, -6), Point{476, 352}, 0.26)
        .add(manor(), Point{646, 338})
        .fill(svg("M632 338H660C690 372 600 384 622 414Q640 444 716 480H540C500 410 660 380 632 338z"),
              gradient({0, 338}, {0, 480}, rgb(0xD9A070, 0.75), rgb(0x4A3470, 0.6)));
    for (const Pose& grave : {posed({96, 362}, 1, -8), posed({168, 358}, 0.7, 6), posed({424, 398}, 0.8, 9)})
        scene.add(
            Picture().solid(archway({-11, -28, 22, 30}, 11), masonry, 1).stroke(svg("M0-21V-7M-5-16H5"), night, 1.6),
            grave);
    for (const Pose& bat : {posed({548, 112}, 0.3, -14), posed({520, 84}, 0.19, 10), posed({590, 84}, 0.15, -4)})
        scene.add(icon("bat", night), bat);
    return scene.glow({300, 350, 640, 80}, moonlight.faded(0.24))
        .glow({-120, 380, 560, 90}, moonlight.faded(0.2))
        .add(deadTree(4, 2), Point{14, 440}, 1.15)

        .add(railings(4, 500))
        .add(railings(750, 800))
        .add(gatePost(), Point{512, 516})
        .add(gatePost(), Pose{742, 516, -1})
        .add(ui::vignette());
}

// A gilt oval, like an ancestor's portrait.
Picture portrait(const Picture& emblem) {
    const Rect oval = around({}, 148, 176);
    Picture frame;
    frame.dropShadow(ellipse(oval.inset(-4)), 4);
    for (int i = 0; i < 36; ++i) {
        const Point bead = polar(1, i * 10);
        frame.ball({bead.x * 75, bead.y * 89}, i % 9 == 0 ? 8 : 4.5, brass, 1);
    }
    return frame.solid(ellipse(oval), brass, 1.5)
        .outlined(ellipse(oval.inset(9)), radial({0, -10}, 95, rgb(0x8A55C0), rgb(0x1C0E38)), 2.5)
        .contactShadow({0, 52}, 70)
        .add(emblem, {}, 0.98);
}

}  // namespace

Look holvaneLook() {
    return {.key = "hv",
            .name = "HOLVANE",
            .crest = "raven",
            .cover = {rgb(0x7E4CB4), rgb(0x532C85), rgb(0x2A1549)},
            .metal = {rgb(0xFFFFFF), rgb(0xDCC8F5), rgb(0x9474C4)},
            .night = night,
            .scene = scene(),
            .badge = lancet(around({}, 58, 70)),
            .mount = portrait,
            .buttonsOnPage = 9,
            .emblems = {{"skeleton-key", gold},
                        {"lit-candelabra", paper},
                        {"spell-book", copper},
                        {"mirror-mirror", silver},
                        {"pipe-organ", brass},
                        {"poison-bottle", emerald},
                        {"clock-tower", sandstone},
                        {"crypt-entrance", marble},
                        {"gem-pendant", amethyst}},
            .homeButton = "Homebtn"};
}

}  // namespace vantorels::art::menus
