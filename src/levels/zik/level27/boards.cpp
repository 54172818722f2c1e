#include "levels/zik/level27/boards.h"

#include <algorithm>

#include "levels/common/tasks.h"
#include "levels/zik/level27/room.h"

namespace vantorels::levels::zik::level27 {

using stage::Clip;

namespace {

std::string numbered(const std::string& prefix, int number) {
    return prefix + std::to_string(number);
}

bool allDown(const Clip& clip, const std::string& prefix, int count) {
    for (int number = 1; number <= count; ++number)
        if (clip[numbered(prefix, number)].frame() != 2) return false;
    return true;
}

}  // namespace

// ---- Star ring

Layout StarRing::turned(const Layout& layout) {
    Layout moved(layout.size());
    for (std::size_t index = 0; index < layout.size(); ++index) moved[(index + 1) % layout.size()] = layout[index];
    return moved;
}

Layout StarRing::sent(Layout layout, int place) {
    layout.at(place - 1) = blank;
    return layout;
}

bool StarRing::solved(const Layout& layout) {
    return std::ranges::all_of(layout, [](int picture) { return picture == blank; });
}

// ---- The workshop

void pullLevers(Board& board) {
    for (int number = 1; number <= boxLevers; ++number) {
        const Clip lever = board.clip()[numbered("s", number)];
        // The levers go down without a sound, and one that is down stays so.
        board.scope().onClick(lever, [&board, lever] {
            if (lever.frame() == 2) return;
            lever.gotoAndStop(2);
            if (allDown(board.clip(), "s", boxLevers)) board.solve();
        });
    }
}

void lightLamps(Board& board) {
    for (int number = 1; number <= lampLevers; ++number) {
        const Clip lever = board.clip()[numbered("b", number)];
        const Clip lamp = board.clip()[numbered("n", number)];
        board.scope().onClick(lever, [&board, lever, lamp] {
            lever.gotoAndStop(lever.frame() == 2 ? 1 : 2);
            lamp.gotoAndStop(lever.frame());
            if (allDown(board.clip(), "b", lampLevers)) board.solve();
        });
    }
}

// ---- The dome's drive

std::string driveStep(int step) {
    return numbered("puzzlesolved", 19 + step);
}

void pressDrive(Board& board) {
    const auto entered = [&board] {
        int steps = 0;
        while (steps < std::ssize(driveOrder) && board.is(driveStep(steps + 1))) ++steps;
        return steps;
    };
    const auto showEntered = [&board, entered] {
        for (int number = 1; number <= std::ssize(driveOrder); ++number) {
            const auto at = std::ranges::find(driveOrder, number);
            board.clip()[numbered("b", number)].gotoAndStop(at - driveOrder.begin() < entered() ? 2 : 1);
        }
    };
    board.follow(showEntered);
    for (int number = 1; number <= std::ssize(driveOrder); ++number) {
        const Clip button = board.clip()[numbered("b", number)];
        board.scope().onClick(button, [&board, entered, button, number] {
            const int step = entered();
            // The drive is silent. A button already down, or one out of turn, does nothing; the steps made stay made.
            if (step >= std::ssize(driveOrder) || driveOrder[step] != number) return;
            button.gotoAndStop(2);
            if (step + 1 == std::ssize(driveOrder)) {
                board.solve();
                return;
            }
            board.set(driveStep(step + 1));
        });
    }
}

// ---- The star panel

StarPanel::StarPanel()
    : RingTurn({.rings = {inOrder(StarRing::places)},
                .start = StarRing::start(),
                .goal = Layout(StarRing::places, StarRing::blank)},
               "n", {.tile = "q"}) {}

void StarPanel::showGoal(const Clip& clip) const {
    RingTurn::showGoal(clip);
    for (int place = 1; place <= StarRing::places; ++place) clip.find(starName(place)).gotoAndStop(2);
}

void StarPanel::play(Board& board) const {
    struct State {
        Layout layout = StarRing::start();
        int flying = 0;
        std::vector<Point> rests;  // of the places, by number from 0
    };
    State& state = board.keep<State>();
    for (int place = 1; place <= StarRing::places; ++place) {
        board.clip()[starName(place)].gotoAndStop(1);
        state.rests.push_back(tile(board, place).position());
    }

    board.scope().onClick(board.clip()[buttonName(1)], [this, &board, &state] {
        // A symbol on its way to its star would be carried off by the ring.
        if (state.flying > 0) return;
        // A place still shaking its head turns from where it rests.
        for (int place = 1; place <= StarRing::places; ++place)
            tile(board, place).setPosition(state.rests.at(place - 1));
        state.layout = StarRing::turned(state.layout);
        slideAround(board, rules().rings.front(), [this, &board, &state] { show(board.clip(), state.layout); });
    });
    for (int place = 1; place <= StarRing::places; ++place) {
        const Clip piece = tile(board, place);
        board.scope().onPress(piece, [this, &board, &state, piece, place] {
            // Only a place that shows its own symbol can send it. One that shows another is refused as the board
            // refuses any try, red and lit a while, and shakes its head; so is a blank place, which has done its part,
            // once its symbol has landed.
            if (!StarRing::sendable(state.layout, place)) {
                if (state.layout.at(place - 1) != StarRing::blank) {
                    board.refuse(piece);
                    jiggle(board.scope(), piece, state.rests.at(place - 1));
                } else if (piece.frame() == StarRing::blank) {
                    board.refuse(piece);
                }
                return;
            }
            const Point home = state.rests.at(place - 1);
            const Clip star = board.clip()[starName(place)];
            state.layout = StarRing::sent(state.layout, place);
            ++state.flying;
            piece.raise();
            board.scope().tween(piece, {.position = star.position(), .time = 500ms},
                                [this, &board, &state, piece, star, home] {
                                    --state.flying;
                                    star.gotoAndStop(2);
                                    piece.gotoAndStop(StarRing::blank);
                                    piece.setPosition(home);
                                    if (StarRing::solved(state.layout) && state.flying == 0) reachGoal(board);
                                });
        });
    }
}

}  // namespace vantorels::levels::zik::level27
