#include "art/menus/scenery.h"

namespace vantorels::art::menus {

Picture sky(Color zenith, Color middle, Color low, double horizon) {
    return Picture().fill(box(stageRect),
                          movie::LinearGradient{{}, {0, horizon}, {{0, zenith}, {0.6, middle}, {1, low}}});
}

Picture stars(unsigned seed, double lowest) {
    Scatter scatter(seed);
    Picture field;
    for (int i = 0; i < 110; ++i) {
        const Point at{scatter.between(0, stageWidth), scatter.between(0, lowest)};
        const Color light = white.faded(scatter.between(0.4, 1) * (1 - at.y / lowest));
        field.fill(i % 14 == 0 ? star(at, 0.8, 4, 4) : circle(at, scatter.between(0.4, 1.1)), light);
    }
    return field;
}

Picture moon(double radius, Color halo) {
    Scatter scatter(7);
    Picture craters;
    for (int i = 0; i < 14; ++i) {
        const Point at = polar(radius * scatter.between(0.2, 0.95), i * 137.5);
        craters.fill(circle(at, radius * scatter.between(0.05, 0.19)), halo.faded(0.14));
    }
    const Path disc = circle({}, radius);
    return Picture()
        .glow(around({}, radius * 5.5), halo.faded(0.6))
        .fill(disc, radial({-radius / 3, -radius / 3}, radius * 1.5, rgb(0xFFFDF0), mix(rgb(0xF4E9D0), halo, 0.45)))
        .within(disc, craters);
}

Picture cloud(unsigned seed, double width, Color color) {
    Scatter scatter(seed);
    Path bank;
    for (int i = -2; i <= 2; ++i) {
        const double length = width * scatter.between(0.45, 0.8) * (1 - 0.18 * std::abs(i));
        bank.append(box(around({scatter.between(-0.22, 0.22) * width, i * 6.0}, length, 8), 4));
    }
    return Picture().fill(bank, color);
}

Picture skyline(const Skyline& city) {
    Scatter scatter(city.seed);
    const Rect& area = city.area;
    Path walls;
    Path windows;
    for (double x = area.x; x < area.right();) {
        const double height = area.h * scatter.between(0.35, 0.9);
        const Rect block{x, area.bottom() - height, scatter.between(0.14, 0.26) * area.h + 8, height};
        walls.append(box(block));
        const int roof = scatter.below(4);
        if (roof < 2) walls.append(box(around(block.at(0.5, 0), block.w * 0.65, area.h * 0.09)));
        if (roof == 0) {
            walls.append(box(around(block.at(0.5, 0), block.w * 0.3, area.h * 0.17)));
            walls.append(box(around(block.at(0.5, 0), 1.6, area.h * 0.34)));
        }
        const double pane = area.h / 80 + 1;
        const int columns = static_cast<int>(block.w / pane / 2.6);
        const int rows = static_cast<int>(block.h / pane / 3.2);
        for (int i = 0; i < columns * rows; ++i)
            if (scatter.below(4) == 0)
                windows.append(box(around(block.inset(3, 5).cell(i, columns, rows).centre(), pane, pane * 1.5)));
        x += block.w + scatter.between(-2, 4);
    }
    return Picture().fill(walls, city.walls).fill(windows, city.windows);
}

Picture streetLamp(double height, const Material& post) {
    const Picture lantern =
        Picture()
            .glow(around({}, 170), lamplight.faded(0.6))
            .outlined(polygon({{-14, -16}, {14, -16}, {8, 16}, {-8, 16}}), radial({}, 20, rgb(0xFFFDE8), rgb(0xFFC65A)))
            .stroke(svg("M-5-16L-3 16M5-16L3 16"), ink.faded(0.6), 1)
            .solid(svg("M-18-16Q-6-21-3-30H3Q6-21 18-16z"), post, 1.5)
            .ball({0, -33}, 3, post)
            .solid(svg("M-10 16H10L4 25H-4z"), post, 1.5);
    return Picture()
        .overlay(Picture().fill(polygon({{-10, -height}, {10, -height}, {height * 0.42, 0}, {-height * 0.42, 0}}),
                                gradient({0, -height}, {}, lamplight.faded(0.32), lamplight.faded(0))))
        .glow(around({0, 4}, height * 1.2, 50), lamplight.faded(0.42))
        .column(box({-3, 22 - height, 6, height - 22}), post, 1.5)
        .roller(box({-17, 36 - height, 34, 4}, 2), post, 1.2)
        .column(svg("M-12 0V-8L-7-14V-48L-4-58H4L7-48V-14L12-8V0z"), post, 1.5)
        .add(lantern, Point{0, -height});
}

}  // namespace vantorels::art::menus
