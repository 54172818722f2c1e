#include "levels/puzzles/art/rule_signs.h"

#include "art/kit.h"
#include "art/ui.h"

namespace vantorels::levels {

using namespace art;

Picture tapNumber(std::string number, Point at) {
    const Rect tag = around(at + Point{10, -14}, 16);
    return Picture()
        .fill(circle(tag.centre(), 8), ink.faded(0.85))
        .stroke(circle(tag.centre(), 8), paper.light, 1.5)
        .text(std::move(number), tag.inset(-2), {.size = 12, .color = paper.light, .bold = true});
}

Picture pressingHand(double scale) {
    return ui::pointingHand(scale);
}

Picture thenArrow() {
    return Picture().fill(svg("M-10-5H3V-11L12 0L3 11V5H-10Z"), ink.faded(0.75));
}

Picture refusedCross(double size) {
    const double half = size / 2;
    return Picture()
        .stroke(line({-half, -half}, {half, half}), ruby.base, size / 5)
        .stroke(line({half, -half}, {-half, half}), ruby.base, size / 5);
}

Picture ghostOf(const Picture& thing) {
    return Picture().add(thing.shape(), Matrix{}, 0.35);
}

Picture tradeArrows() {
    // Each arrow bows out from one place and comes down on the other, its head along the bow where it lands.
    const auto bowed = [](Point from, Point bend, Point to) {
        const Point way = to - bend;
        const Point along = way * (1 / distance(to, bend));
        const Point across{-along.y, along.x};
        const Point tip = to + along * 8;
        const Path head = polygon({tip, to - along * 12 + across * 12, to - along * 12 - across * 12});
        const Point end = to - along * 6;
        Path bow;
        bow.moveTo(from).curveTo(from + (bend - from) * (2.0 / 3), end + (bend - end) * (2.0 / 3), end);
        return Picture().stroke(bow, ink, 10).stroke(head, ink, 5).stroke(bow, lemon.light, 5).fill(head, lemon.light);
    };
    return Picture().add(bowed({-72, -48}, {0, -108}, {68, -52})).add(bowed({72, 48}, {0, 108}, {-68, 52}));
}

Picture tradeRule(const Picture& one, const Picture& other) {
    constexpr double apart = 76;
    return Picture()
        .add(one, {-apart, 0}, 0.84)
        .add(other, {apart, 0}, 0.84)
        .add(tradeArrows())
        .add(tapNumber("1", {}), {-apart - 10, 4}, 1.9)
        .add(tapNumber("2", {}), {apart - 10, 4}, 1.9)
        .add(pressingHand(0.55), {apart + 18, 22});
}

Picture waitRefused() {
    return Picture()
        .stroke(svg("M-24-30Q0-54 22-34"), ruby.base, 3)
        .fill(svg("M30-26L16-30L24-42Z"), ruby.base)
        .add(refusedCross(16), {0, -46});
}

Picture homeFirstRule(const Picture& home, const Picture& away, const Picture& mover, const Picture& moved) {
    // Its move, drawn over the mover as the arrow of a slide is, so that it reads as moving.
    const Picture swing =
        Picture().stroke(svg("M-24-30Q0-54 22-34"), lemon.light, 3).fill(svg("M30-26L16-30L24-42Z"), lemon.light);
    const auto row = [&](const Picture& others, double y) {
        return Picture().add(others, {-120, y}).add(mover, {75, y}).add(pressingHand(0.5), {75, y + 6});
    };
    return Picture()
        .add(row(home, -60))
        .add(swing, {75, -60})
        .add(thenArrow(), {145, -60}, 1.3)
        .add(moved, {215, -60})
        .stroke(line({-240, 0}, {260, 0}), ink.faded(0.3), 2)
        .add(row(away, 60))
        .add(waitRefused(), {75, 60});
}

Picture pressEachRule(const Picture& key) {
    constexpr double pitch = 40;
    const auto row = [&](Point first) {
        Picture keys;
        for (int index = 0; index < 3; ++index) keys.add(key, first + Point{pitch * index, 0}, 0.34);
        return keys;
    };
    // Pressed one by one: each its own tap.
    const Point left{-140, 4};
    Picture rule = row(left);
    for (int index = 0; index < 3; ++index)
        rule.add(tapNumber(std::to_string(index + 1), {}), left + Point{pitch * index - 4, 0}, 1.2);
    rule.add(pressingHand(0.45), left + Point{0, 4});
    // Swept in one stroke: no.
    const Point right{60, 4};
    rule.add(row(right));
    rule.stroke(line(right + Point{-8, 2}, right + Point{2 * pitch + 8, 2}), ruby.light.faded(0.8), 6)
        .add(pressingHand(0.45), right + Point{2 * pitch + 8, 6})
        .add(refusedCross(30), right + Point{pitch, -4});
    return rule;
}

}  // namespace vantorels::levels
