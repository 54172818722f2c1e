#include "levels/zik/level03/glassware_art.h"

#include "art/props/parts.h"
#include "art/symbols.h"

namespace vantorels::levels::zik::level03 {
namespace {

using namespace art;

Picture vessel(const Path& outline, const Path& gleam, const Material& liquid, double fill) {
    const Rect whole = outline.bounds();
    const Rect wet{whole.x, whole.bottom() - whole.h * fill, whole.w, whole.h * fill};
    Picture inside;
    if (fill > 0) {
        inside.fill(box(wet), columnLit(liquid, whole)).fill(box({wet.x, wet.y, wet.w, 2}), liquid.light);
        for (const Point at : {Point{0.56, 0.3}, Point{0.44, 0.55}, Point{0.62, 0.72}})
            inside.fill(circle(wet.at(at.x, at.y), 1 + at.y), white.faded(0.45));
    }
    return Picture()
        .fill(outline, glass.base.faded(0.5))
        .within(outline, inside)
        .stroke(outline, ink, 2.6)
        .stroke(outline, glass.light.faded(0.8), 0.9)
        .stroke(gleam, white.faded(0.7), 2.2);
}

Picture lipped(Picture body, double width) {
    return body.solid(box(around({0, -46}, width, 6), 3), glass, 1.2);
}

}  // namespace

Picture testTube(const Material& liquid, double fill) {
    return lipped(vessel(svg("M-13-45V36C-13 54 13 54 13 36V-45z"), line({-7, -36}, {-7, 32}), liquid, fill), 33);
}

Picture conicalFlask(const Material& liquid, double fill) {
    const Path outline = svg("M-10-45V-16L-37 38Q-42 49-30 49H30Q42 49 37 38L10-16V-45z");
    return lipped(vessel(outline, line({-9, -4}, {-28, 36}), liquid, fill), 27)
        .stroke(svg("M7 4h8M11 16h10M16 28h11"), ink.faded(0.5), 1);
}

Picture roundFlask(const Material& liquid, double fill) {
    const Path outline = svg("M-10-45V-18C-44-8-44 36-16 49H16C44 36 44-8 10-18V-45z");
    return lipped(vessel(outline, svg("M-16-6Q-28 4-27 20"), liquid, fill), 27);
}

Picture boxFlask(const Material& liquid, double fill) {
    const Path outline = svg("M-10-45V-24L-27-12V43Q-27 49-21 49H21Q27 49 27 43V-12L10-24V-45z");
    return lipped(vessel(outline, line({-20, -6}, {-20, 38}), liquid, fill), 27);
}

Picture dropBottle(const Material& liquid, double fill) {
    const Path outline = svg("M-9-36V-26Q-26-22-26-6V43Q-26 49-20 49H20Q26 49 26 43V-6Q26-22 9-26V-36z");
    return vessel(outline, line({-20, -8}, {-20, 38}), liquid, fill)
        .column(box({-12, -49, 24, 15}, 3), rubber, 1.2)
        .solid(box({-15, 4, 30, 28}, 3), paper, 1)
        .icon("water-drop", around({0, 18}, 20), liquid.dark);
}

Picture transfusionBag(double fill) {
    const Path bag = svg("M-20-42H20Q30-42 30-30V16Q30 32 8 35H-8Q-30 32-30 16V-30Q-30-42-20-42z");
    return Picture()
        .solid(sector({0, -44}, 3, 7), marble, 1)
        .column(box({-5, 33, 10, 14}, 2), marble, 1.2)
        .add(vessel(bag, line({-24, -30}, {-24, 12}), ruby.darker(0.2), fill))
        .solid(box({-16, -20, 32, 28}, 3), marble, 1)
        .fill(box(around({0, -6}, 18, 6)).append(box(around({0, -6}, 6, 18))), ruby.base);
}

Picture syringe(double fill) {
    const Rect barrel{-26, -9, 52, 18};
    const double piston = barrel.x + 3 + 40 * fill;
    Picture picture;
    picture.add(tube(line({-58, 0}, {-30, 0}), 1.2, silver))
        .roller(box({-33, -4, 8, 8}, 1), steel, 1)
        .roller(box(barrel, 3), glass, 1.4);
    if (fill > 0) picture.roller(box({barrel.x + 1, -8, piston - barrel.x, 16}, 2), ruby.darker(0.15), 0.5);
    return picture.roller(box({piston, -2.5, 60 - 14 * fill, 5}), silver, 1)
        .roller(box({piston, -8, 5, 16}, 1), rubber, 1)
        .solid(box({piston + 59 - 14 * fill, -10, 4, 20}, 2), steel, 1)
        .solid(box({24, -16, 4, 32}, 2), steel, 1)
        .stroke(svg("M-16-9v6M-8-9v4M0-9v6M8-9v4M16-9v6"), ink, 0.9);
}

Picture cork() {
    return Picture().column(tapered({-9, -58, 18, 17}, -3), pine, 1.2);
}

Picture glassThermometer() {
    Picture picture;
    picture.column(box({-6, -50, 12, 90}, 6), marble, 1.4).ball({0, 41}, 9, ruby, 1.4);
    for (double y = -40; y < 30; y += 8) picture.stroke(line({2, y}, {6, y}), ink, 0.9);
    return picture.fill(box({-2, -14, 3.5, 50}), ruby.base);
}

Picture brassMicroscope() {
    Picture optics;
    optics.column(box({-3, 14, 6, 9}, 1), silver, 0.8)
        .column(box({-9, 9, 18, 7}, 2), brass.darker(0.2), 0.8)
        .column(box({-7, -22, 14, 32}, 1), brass, 0.8)
        .column(box({-5, -31, 10, 10}), gold, 0.8)
        .column(box({-7, -35, 14, 5}, 2), rubber, 0.8);
    return Picture()
        .solid(svg("M-32 50V46Q-32 40-22 40H24Q34 40 34 46V50z"), marble, 0.9)
        .solid(svg("M4-26C36-20 38 14 24 41H11C22 18 24-8 1-14z"), marble, 0.9)
        .add(optics, {-3, -15}, 1, 8)
        .plate({-30, 16, 52, 5}, rubber, 1, 0.8)
        .solid(box({-22, 13.5, 30, 2.5}), glass, 0.5)
        .add(Picture().solid(ellipse(around({}, 20, 7)), silver, 0.8), {-8, 32}, 1, -20)
        .ball({17, -10}, 6.5, brass, 0.8)
        .ball({17, -10}, 2.5, brass.darker(), 0.6)
        .ball({23, 19}, 4, brass, 0.8);
}

Picture petriDish(int colonies, const Material& growth) {
    Picture dish;
    dish.ball({}, 49, glass, 2.5).outlined(circle({}, 42), roundLit(paper.lighter(), around({}, 84)), 1.2);
    for (const Point at : pipPlaces(colonies, around({}, colonies > 4 ? 64 : 58)))
        dish.solid(star(at, 8.5, 11.5, 9), growth, 1.2);
    return dish;
}

}  // namespace vantorels::levels::zik::level03
