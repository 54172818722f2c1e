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

// Over the middle of three places 44 apart, from the first to the last.
Picture hop(const Picture& token, const Picture& between, const Picture& empty) {
    return Picture()
        .stroke(line({-44, 0}, {44, 0}), ink, 7)
        .stroke(line({-44, 0}, {44, 0}), brass.light, 3)
        .add(token, {-44, 0}, 0.36)
        .add(between, {0, 0}, 0.36)
        .add(empty, {44, 0}, 0.36)
        .add(hopRefused());
}

}  // namespace

Picture hopRefused() {
    return Picture()
        .stroke(svg("M-42-14Q0-52 36-18"), ruby.base, 3)
        .fill(svg("M44-8L30-12L39-24Z"), ruby.base)
        .add(refusedCross(18), {0, -34});
}

Picture stepRule(const Picture& token, const Picture& other, const Picture& empty, const Material& card) {
    // The token goes along the track, drawn as a straight arrow over it, so that it reads as moving, not as a link.
    const Path along = svg("M-14-28H12");
    const Path arrowhead = svg("M22-28L10-35V-21Z");
    Picture before = pair(token, empty);
    before.stroke(along, lemon.light, 3)
        .fill(arrowhead, lemon.light)
        .add(tapNumber("1", {-22, 0}))
        .add(tapNumber("2", {22, 0}));
    // Onto a place that holds another token: it cannot go.
    Picture onto = pair(token, other);
    onto.stroke(along, ruby.base, 3).fill(arrowhead, ruby.base).add(refusedCross(18), {4, -28});
    // Over another token into the empty place beyond: it cannot go either.
    const Picture over = hop(token, other, empty);
    return Picture()
        .plate(around({0, -4}, 440, 84), card, 8, 1.5)
        .add(before, {-168, 10})
        .add(thenArrow(), {-118, 10})
        .add(pair(empty, token), {-68, 10})
        .stroke(line({-20, -38}, {-20, 30}), ink.faded(0.3), 2)
        .add(onto, {30, 10})
        .add(over, {150, 10});
}

Picture slideRule(const Picture& token, const Picture& other, const Picture& empty, const Material& card,
                  const Picture& stop) {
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
    if (stop.empty())
        return Picture()
            .plate(around({0, -4}, 330, 84), card, 8, 1.5)
            .add(before, {-113, 10})
            .add(thenArrow(), {-63, 10})
            .add(pair(empty, token), {-13, 10})
            .stroke(line({35, -38}, {35, 30}), ink.faded(0.3), 2)
            .add(held, {95, 10});
    // Nor past the stop, though the place beyond it is empty.
    Picture past = hop(token, stop, empty);
    past.add(pressingHand(), {-58, 12});
    return Picture()
        .plate(around({0, -4}, 460, 84), card, 8, 1.5)
        .add(before, {-178, 10})
        .add(thenArrow(), {-128, 10})
        .add(pair(empty, token), {-78, 10})
        .stroke(line({-30, -38}, {-30, 30}), ink.faded(0.3), 2)
        .add(held, {30, 10})
        .stroke(line({80, -38}, {80, 30}), ink.faded(0.3), 2)
        .add(past, {156, 10});
}

}  // namespace vantorels::levels
