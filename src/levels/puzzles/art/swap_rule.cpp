#include "levels/puzzles/art/swap_rule.h"

#include "levels/puzzles/art/rule_signs.h"
#include "levels/puzzles/art/step_rule.h"

namespace vantorels::levels {

using namespace art;

namespace {

constexpr double width = 420;
constexpr double height = 210;
constexpr double tokenSize = 56;
constexpr double pitch = tokenSize * 1.3;

// Tokens along one track, from `left`; a lone token on a stub of its own.
Picture onTrack(const SwapRule& rule, const std::vector<int>& order, Point left, double size = tokenSize) {
    const double step = size * 1.3;
    const Point from = order.size() == 1 ? left - Point{step * 0.35, 0} : left;
    const Point to = order.size() == 1 ? left + Point{step * 0.35, 0} : left + Point{step * (std::ssize(order) - 1), 0};
    Picture laid;
    laid.stroke(line(from, to), ink, 7).stroke(line(from, to), rule.track.base, 3);
    for (int index = 0; index < std::ssize(order); ++index)
        laid.add(rule.tokens.at(order[index]), left + Point{step * index, 0}, size / 100);
    return laid;
}

Picture tap(const char* number, Point at) {
    return Picture().add(tapNumber(number, {}), at, 1.7);
}

}  // namespace

void addSwapRule(Picture& goal, const SwapRule& rule) {
    const Picture arrow = thenArrow();
    const Picture no = refusedCross(32);
    constexpr double top = -52;
    constexpr double bottom = 56;
    // Joined: they change over.
    Picture card;
    card.plate(around({}, width, height), paper.darker(0.1), 10, 1.5)
        .add(onTrack(rule, {0, 1}, {-142, top}))
        .add(tap("1", {-142, top}))
        .add(tap("2", {-142 + pitch, top}))
        .add(arrow, {0, top}, 2)
        .add(onTrack(rule, {1, 0}, {142 - pitch, top}))
        .stroke(line({-190, 2}, {190, 2}), ink.faded(0.3), 2);
    // Further along the track: no.
    const double left = rule.tracksApart ? -180 : -120;
    card.add(onTrack(rule, {0, 2, 1}, {left, bottom}))
        .add(tap("1", {left, bottom}))
        .add(tap("2", {left + 2 * pitch, bottom}))
        .add(no, {left + 2 * pitch + 54, bottom});
    // On another track: no.
    if (rule.tracksApart) {
        card.stroke(line({42, 14}, {42, 98}), ink.faded(0.3), 2)
            .add(onTrack(rule, {0}, {102, bottom - 22}, 40))
            .add(onTrack(rule, {1}, {102, bottom + 24}, 40))
            .add(tap("1", {102, bottom - 22}))
            .add(tap("2", {102, bottom + 24}))
            .add(no, {166, bottom});
    }
    const Rect above = goal.bounds();
    const double scale = above.w / width;
    goal.add(card, Point{above.centre().x, above.bottom() + 12 * scale + height * scale / 2}, scale);
}

}  // namespace vantorels::levels
