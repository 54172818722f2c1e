#include "levels/puzzles/art/step_rule.h"

#include "art/kit.h"

namespace vantorels::levels {

using namespace art;

namespace {

// Two linked places, each with what lies on it.
Picture pair(const Picture& first, const Picture& second) {
    return Picture()
        .stroke(line({-22, 0}, {22, 0}), ink, 7)
        .stroke(line({-22, 0}, {22, 0}), brass.light, 3)
        .add(first, {-22, 0}, 0.36)
        .add(second, {22, 0}, 0.36);
}

// The order of the taps, in a chalk ring over the place.
Picture tapNumber(std::string number, Point at) {
    const Rect tag = around(at + Point{10, -14}, 16);
    return Picture()
        .fill(circle(tag.centre(), 8), ink.faded(0.85))
        .stroke(circle(tag.centre(), 8), paper.light, 1.5)
        .text(std::move(number), tag.inset(-2), {.size = 12, .color = paper.light, .bold = true});
}

}  // namespace

Picture stepRule(const Picture& token, const Picture& empty, const Material& card) {
    const Path hop = svg("M-20-16Q0-34 18-18");
    const Path arrowhead = svg("M24-12L10-16L20-27Z");
    Picture before = pair(token, empty);
    before.stroke(hop, lemon.light, 3)
        .fill(arrowhead, lemon.light)
        .add(tapNumber("1", {-22, 0}))
        .add(tapNumber("2", {22, 0}));
    Picture wrong = pair(token, token);
    wrong.stroke(hop, ruby.base, 3).stroke(svg("M-8-30L8-14M8-30L-8-14"), ruby.base, 4);
    return Picture()
        .plate(around({0, -4}, 300, 80), card, 8, 1.5)
        .add(before, {-106, 8})
        .add(Picture().fill(svg("M-10-5H3V-11L12 0L3 11V5H-10Z"), ink.faded(0.75)), {-56, 8})
        .add(pair(empty, token), {-6, 8})
        .stroke(line({46, -34}, {46, 26}), ink.faded(0.3), 2)
        .add(wrong, {100, 8});
}

}  // namespace vantorels::levels
