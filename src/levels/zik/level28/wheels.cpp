#include "levels/zik/level28/wheels.h"

#include <algorithm>

#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level28 {
namespace {

bool allFirst(const Layout& layout, const std::vector<int>& wheel) {
    return std::ranges::all_of(wheel, [&layout](int piece) { return layout.at(piece - 1) == 1; });
}

Layout endOfRoad(const WheelRules& rules) {
    Layout layout = rules.start;
    for (const int wheel : shortestRoad()) layout = rules.turned(layout, wheel);
    return layout;
}

}  // namespace

Layout WheelRules::turned(const Layout& layout, int wheel) const {
    const std::vector<int>& ring = wheels.at(wheel - 1);
    Layout moved = layout;
    for (std::size_t index = 0; index < ring.size(); ++index)
        moved.at(ring[(index + 1) % ring.size()] - 1) = layout.at(ring[index] - 1);
    return moved;
}

int WheelRules::stageHeld(const Layout& layout, int reached) const {
    for (int stage = 1; stage <= stages; ++stage) {
        const bool open = stage == 1 ? reached == 0 : reached >= stage - 1;
        if (open && allFirst(layout, wheels.at(stage))) return stage;
    }
    return 0;
}

WheelRules wheelRules() {
    return {.wheels = {{1, 4, 7, 2},
                       {5, 11, 16, 10},
                       {6, 12, 17, 11},
                       {7, 13, 18, 12},
                       {8, 14, 19, 13},
                       {9, 15, 20, 14},
                       {18, 23, 24, 21},
                       {3, 14, 22, 11}},
            .start = {2, 1, 2, 1, 2, 1, 1, 2, 2, 1, 1, 2, 2, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2}};
}

// Out of the burrow into the first ring; on into the next while the toy's own ring does not shine; back into a ring
// behind it that shines; and on just the same when the turn of another wheel lights the next ring through a piece the
// two share. Each is the one rule: the first ring on the road that shines takes the toy.
std::vector<RuleCard> ruleCards() {
    return {{.stop = 0}, {.stop = 2}, {.stop = 2, .stopLit = true, .toyInNext = true}, {.stop = 2, .through = 7}};
}

std::vector<int> shortestRoad() {
    return {2, 4, 1, 3, 3, 2, 2, 3, 3, 2, 3, 2, 3, 2, 5, 7, 8, 8, 5, 4, 6, 5, 6, 6, 5};
}

WheelBoard::WheelBoard()
    : TilePuzzle(wheelRules().start, endOfRoad(wheelRules()), {},
                 {.tile = "q", .moveTime = 500ms, .glow = {.blur = 10}}),
      rules_(wheelRules()) {}

void WheelBoard::showStart(const stage::Clip& clip) const {
    TilePuzzle::showStart(clip);
    clip.find(toyName).setPosition(toyPlaces.front());
}

void WheelBoard::showGoal(const stage::Clip& clip) const {
    TilePuzzle::showGoal(clip);
    clip.find(toyName).setPosition(toyPlaces.back());
}

void WheelBoard::play(Board& board) const {
    struct State {
        Layout layout;
        int chosen = 0;
        int reached = 0;
    };
    State& state = board.keep<State>(State{.layout = start()});
    // Run after every choice and every turn: a choice alone can find a stage that already holds.
    const auto test = [this, &board, &state] {
        const int stage = rules_.stageHeld(state.layout, state.reached);
        if (stage == 0) return;
        state.reached = std::max(state.reached, stage);
        board.clip()[toyName].setPosition(toyPlaces.at(stage));
        if (state.reached == WheelRules::stages) board.solve();
    };
    const int wheels = std::ssize(rules_.wheels);
    for (int wheel = 1; wheel <= wheels; ++wheel) {
        board.scope().onClick(board.clip()[selectorName(wheel)], [this, &board, &state, test, wheel, wheels] {
            for (int other = 1; other <= wheels; ++other) {
                board.clip()[selectorName(other)].setGlow(other == wheel ? std::optional(style().glow) : std::nullopt);
                board.clip()[chosenTrackName(other)].gotoAndStop(other == wheel ? 2 : 1);
            }
            state.chosen = wheel;
            test();
        });
    }
    // The toy goes by itself, and is never chosen or moved by hand: a tap on it lights the cards that say how it goes.
    board.scope().onClick(board.clip()[toyName],
                          [&board] { pulse(board.scope(), board.clip()[rulesName], wantColour, wantShows); });
    board.scope().onClick(board.clip()[turnButton], [this, &board, &state, test] {
        // With no wheel chosen, the button says no.
        if (state.chosen == 0) return board.refuse(board.clip()[turnButton]);
        slideAround(board, rules_.wheels.at(state.chosen - 1), [this, &board, &state, test] {
            state.layout = rules_.turned(state.layout, state.chosen);
            show(board.clip(), state.layout);
            test();
        });
    });
}

}  // namespace vantorels::levels::zik::level28
