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
