#include "art/hub/night.h"

#include <cmath>

namespace vantorels::art::night {
namespace {

void addRoof(Path& outline, const Rect& house, Scatter& scatter) {
    const Point top = house.at(0.5, 0);
    const double w = house.w;
    const auto block = [&](double across, double width, double height) {
        outline.append(box({house.x + w * across - width / 2, house.y - height, width, height + 1}));
    };
    const auto peak = [&](double width, double base, double height) {
        outline.append(polygon(
            {top + Point{-width / 2, 1 - base}, top + Point{0, -base - height}, top + Point{width / 2, 1 - base}}));
    };
    switch (scatter.below(5)) {
        case 0:  // stepped, with a spire
            block(0.5, w * 0.7, w * 0.22);
            block(0.5, w * 0.4, w * 0.44);
            peak(w * 0.16, w * 0.44, w * 0.6);
            break;
        case 1:  // a gable and its chimney
            peak(w, 0, w * 0.4);
            block(0.78, w * 0.12, w * 0.36);
            break;
        case 2:  // a water tank on legs
            block(0.39, w * 0.04, w * 0.14);
            block(0.61, w * 0.04, w * 0.14);
            outline.append(box({top.x - w * 0.16, top.y - w * 0.4, w * 0.32, w * 0.28}));
            peak(w * 0.4, w * 0.4, w * 0.15);
            break;
        case 3:  // a stair head and an aerial
            block(0.3, w * 0.36, w * 0.15);
            block(0.75, 1, w * 0.5);
            break;
        default: block(0.5, w * 1.08, w * 0.06);
    }
}

}  // namespace

Picture sky(const Rect& area, const Sky& colors) {
    Picture picture;
    picture.fill(box(area),
                 movie::LinearGradient{
                     area.at(0, 0), area.at(0, 1), {{0, colors.zenith}, {0.55, colors.middle}, {1, colors.horizon}}});
    Scatter scatter(7);
    for (const double brightness : {0.3, 0.75}) {
        Path stars;
        for (int count = 0; count < colors.stars / 2; ++count) {
            const Point where = area.at(scatter.between(0, 1), scatter.between(0, 0.6));
            stars.append(regularPolygon(where, scatter.between(0.6, 1.4), 4));
        }
        if (colors.stars > 0) picture.fill(stars, white.faded(brightness));
    }
    return picture;
}

Picture moon(Point centre, double radius, Color light) {
    Picture picture;
    picture.glow(around(centre, radius * 5), light.faded(0.4))
        .fill(circle(centre, radius), radial(centre - Point{radius, radius} * 0.3, radius * 1.5, mix(light, white, 0.6),
                                             mix(light, black, 0.08)));
    for (const Rect& sea : {Rect{-0.55, -0.4, 0.42, 0.36}, Rect{0.1, -0.62, 0.3, 0.26}, Rect{0.12, -0.05, 0.56, 0.46},
                            Rect{-0.4, 0.34, 0.24, 0.22}, Rect{-0.14, -0.2, 0.14, 0.14}})
        picture.add(Picture().fill(ellipse(sea), rgb(0x30405C, 0.1)), centre, radius);
    return picture;
}

Picture cloud(Point centre, double width, Color color) {
    const Path streak =
        svg("M-50 3C-40 0 -34 1 -28 -1C-24 -6 -14 -6 -10 -4C-4 -10 8 -9 12 -4C18 -6 26 -4 28 -1C36 -1 "
            "44 1 50 3C20 6 -20 6 -50 3Z");
    return Picture().add(Picture().fill(streak, gradient({0, -9}, {0, 6}, color, color.faded(0.25))), centre,
                         width / 100);
}

Picture skyline(const Rect& area, const Skyline& look) {
    Scatter scatter(look.seed);
    Path houses;
    Path bright;
    Path dim;
    const double pitch = look.houseWidth / 5.5;
    for (double x = area.x; x < area.right();) {
        const double width = std::round(scatter.between(4, 7)) * pitch;
        const double height = area.h * scatter.between(0.4, 1);
        const Rect house{x, area.bottom() - height, width + 0.5, height};
        houses.append(box(house));
        addRoof(houses, house, scatter);
        for (double y = house.y + pitch; y < house.bottom() - pitch; y += pitch * 1.45) {
            for (double left = x + pitch * 0.78; left < x + width - pitch; left += pitch) {
                const double chance = scatter.between(0, 1);
                if (chance < look.lit)
                    (chance < look.lit / 2 ? bright : dim).append(box({left, y, pitch * 0.45, pitch * 0.7}));
            }
        }
        x += width;
    }
    Picture picture;
    picture.fill(houses, downwards(area, look.wall, look.haze));
    if (look.lit > 0) picture.fill(bright, lamplight.faded(0.9)).fill(dim, amber.light.faded(0.4));
    return picture;
}

Picture reflection(const Rect& area, Color light, unsigned seed) {
    Scatter scatter(seed);
    Path ripples;
    for (double down = 0.02; down < 1; down += (2.4 + down * 3) / area.h) {
        const double width = area.w * (0.4 + 0.6 * down) * scatter.between(0.35, 1);
        const Point centre = area.at(0.5 + scatter.between(-0.16, 0.16), down);
        ripples.append(ellipse(around(centre, width, 1.1 + down * 1.2)));
    }
    return Picture().fill(ripples, downwards(area, light, light.faded(0.12)));
}

Picture beam(Point source, Point one, Point other, Color light) {
    return Picture().overlay(
        Picture().fill(polygon({source, one, other}), gradient(source, (one + other) * 0.5, light, light.faded(0))));
}

}  // namespace vantorels::art::night
