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

}  // namespace

Picture stepRule(const Picture& token, const Picture& other, const Picture& empty, const Material& card) {
    // The token goes along the track, drawn as a straight arrow over it, so that it reads as moving, not as a link.
    const Path along = svg("M-14-28H12");
    const Path arrowhead = svg("M22-28L10-35V-21Z");
    const Path hop = svg("M-42-14Q0-52 36-18");
    const Path hopHead = svg("M44-8L30-12L39-24Z");
    Picture before = pair(token, empty);
    before.stroke(along, lemon.light, 3)
        .fill(arrowhead, lemon.light)
        .add(tapNumber("1", {-22, 0}))
        .add(tapNumber("2", {22, 0}));
    // Onto a place that holds another token: it cannot go.
    Picture onto = pair(token, other);
    onto.stroke(along, ruby.base, 3).fill(arrowhead, ruby.base).add(refusedCross(18), {4, -28});
    // Over another token into the empty place beyond: it cannot go either.
    Picture over = Picture()
                       .stroke(line({-44, 0}, {44, 0}), ink, 7)
                       .stroke(line({-44, 0}, {44, 0}), brass.light, 3)
                       .add(token, {-44, 0}, 0.36)
                       .add(other, {0, 0}, 0.36)
                       .add(empty, {44, 0}, 0.36);
    over.stroke(hop, ruby.base, 3).fill(hopHead, ruby.base).add(refusedCross(18), {0, -34});
    return Picture()
        .plate(around({0, -4}, 440, 84), card, 8, 1.5)
        .add(before, {-168, 10})
        .add(thenArrow(), {-118, 10})
        .add(pair(empty, token), {-68, 10})
        .stroke(line({-20, -38}, {-20, 30}), ink.faded(0.3), 2)
        .add(onto, {30, 10})
        .add(over, {150, 10});
}

Picture slideRule(const Picture& token, const Picture& other, const Picture& empty, const Material& card) {
    const Path along = svg("M-14-28H12");
    const Path arrowhead = svg("M22-28L10-35V-21Z");
    Picture before = pair(token, empty);
    before.stroke(along, lemon.light, 3).fill(arrowhead, lemon.light).add(pressingHand(), {-14, 12});
    // Where the linked place is taken, the token stays.
    Picture held = pair(token, other);
    held.stroke(along, ruby.base, 3)
        .fill(arrowhead, ruby.base)
        .add(refusedCross(18), {4, -28})
        .add(pressingHand(), {-14, 12});
    return Picture()
        .plate(around({0, -4}, 330, 84), card, 8, 1.5)
        .add(before, {-113, 10})
        .add(thenArrow(), {-63, 10})
        .add(pair(empty, token), {-13, 10})
        .stroke(line({35, -38}, {35, 30}), ink.faded(0.3), 2)
        .add(held, {95, 10});
}

}  // namespace vantorels::levels
