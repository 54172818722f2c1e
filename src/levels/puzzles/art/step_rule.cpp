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

// A token's way along the track between two places, drawn as a straight arrow over it, so that it reads as moving,
// not as a link.
Picture& along(Picture& picture, Color colour) {
    return picture.stroke(svg("M-14-28H12"), colour, 3).fill(svg("M22-28L10-35V-21Z"), colour);
}

// The card's plate and the move that it shows first, `width` across: the token beside its empty place, starting at
// `start`, then in it, and the rule that sets it apart from the moves that cannot be made, which follow.
Picture firstMove(double width, double start, const Picture& before, const Picture& token, const Picture& empty,
                  const Material& card) {
    return Picture()
        .plate(around({0, -4}, width, 84), card, 8, 1.5)
        .add(before, {start, 10})
        .add(thenArrow(), {start + 50, 10})
        .add(pair(empty, token), {start + 100, 10})
        .stroke(line({start + 148, -38}, {start + 148, 30}), ink.faded(0.3), 2);
}

}  // namespace

Picture hopRefused() {
    return Picture()
        .stroke(svg("M-42-14Q0-52 36-18"), ruby.base, 3)
        .fill(svg("M44-8L30-12L39-24Z"), ruby.base)
        .add(refusedCross(18), {0, -34});
}

Picture stepRule(const Picture& token, const Picture& other, const Picture& empty, const Material& card) {
    Picture before = pair(token, empty);
    along(before, lemon.light).add(tapNumber("1", {-22, 0})).add(tapNumber("2", {22, 0}));
    // Onto a place that holds another token: it cannot go.
    Picture onto = pair(token, other);
    along(onto, ruby.base).add(refusedCross(18), {4, -28});
    // Over another token into the empty place beyond: it cannot go either.
    return firstMove(440, -168, before, token, empty, card)
        .add(onto, {30, 10})
        .add(hop(token, other, empty), {150, 10});
}

Picture slideRule(const Picture& token, const Picture& other, const Picture& empty, const Material& card,
                  const Picture& stop) {
    Picture before = pair(token, empty);
    along(before, lemon.light).add(pressingHand(), {-14, 12});
    // Where the linked place is taken, the token stays.
    Picture held = pair(token, other);
    along(held, ruby.base).add(refusedCross(18), {4, -28}).add(pressingHand(), {-14, 12});
    if (stop.empty()) return firstMove(330, -113, before, token, empty, card).add(held, {95, 10});
    // Nor past the stop, though the place beyond it is empty.
    Picture past = hop(token, stop, empty);
    past.add(pressingHand(), {-58, 12});
    return firstMove(460, -178, before, token, empty, card)
        .add(held, {30, 10})
        .stroke(line({80, -38}, {80, 30}), ink.faded(0.3), 2)
        .add(past, {156, 10});
}

}  // namespace vantorels::levels
