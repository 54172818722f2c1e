#include "levels/puzzles/coupled_dials.h"

#include <algorithm>

namespace vantorels::levels {

Layout CoupledRules::pressed(Layout layout, int button) const {
    for (const int dial : groups.at(button - 1)) layout.at(dial - 1) = layout.at(dial - 1) % values.at(dial - 1) + 1;
    return layout;
}

void CoupledDials::showGoal(const stage::Clip& clip) const {
    for (int dial = 1; dial <= std::ssize(rules_.goal); ++dial)
        clip.find(dialName(dial)).gotoAndStop(rules_.goal[dial - 1]);
}

void CoupledDials::play(Board& board) const {
    struct State {
        Layout layout;
        std::vector<bool> turned;
        int presses = 0;
    };
    State& state = board.keep<State>(State{rules_.start, std::vector<bool>(rules_.start.size()), 0});
    if (style_.keepsFaces) {
        for (int dial = 1; dial <= std::ssize(state.layout); ++dial) {
            if (const std::optional<int> face = board.dialFace(dialName(dial))) {
                state.layout.at(dial - 1) = *face;
                state.turned.at(dial - 1) = true;
            }
        }
        show(board.clip(), state.layout);
    }
    for (int button = 1; button <= std::ssize(rules_.groups); ++button) {
        board.scope().onPress(board.clip()[buttonName(button)], [this, &board, &state, button] {
            if (style_.clicks) board.playsound(board.sounds().click);
            state.layout = rules_.pressed(state.layout, button);
            for (const int dial : rules_.groups[button - 1]) {
                state.turned.at(dial - 1) = true;
                if (style_.keepsFaces) board.turnedDial(dialName(dial), state.layout.at(dial - 1));
            }
            show(board.clip(), state.layout);
            // Set right before the board is ready, the dials stay as they stand, and it opens once it is.
            if (rules_.solved(state.layout)) {
                board.solveAtGoal({}, [this, &state] { return rules_.solved(state.layout); });
                return;
            }
            if (!style_.refusesAfter || std::ranges::find(state.turned, false) != state.turned.end()) return;
            const int press = ++state.presses;
            board.scope().after(*style_.refusesAfter, [&board, &state, press] {
                if (state.presses == press) board.refuse(board.clip());
            });
        });
    }
}

void CoupledDials::show(const stage::Clip& clip, const Layout& layout) const {
    for (int dial = 1; dial <= std::ssize(layout); ++dial) clip[dialName(dial)].gotoAndStop(layout[dial - 1]);
}

}  // namespace vantorels::levels
