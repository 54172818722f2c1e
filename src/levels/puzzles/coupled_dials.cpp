#include "levels/puzzles/coupled_dials.h"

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
    Layout& layout = board.keep<Layout>(rules_.start);
    for (int button = 1; button <= std::ssize(rules_.groups); ++button) {
        board.scope().onPress(board.clip()[buttonName(button)], [this, &board, &layout, button] {
            if (style_.clicks) board.playsound(board.sounds().click);
            layout = rules_.pressed(layout, button);
            show(board.clip(), layout);
            if (rules_.solved(layout)) board.solve();
        });
    }
}

void CoupledDials::show(const stage::Clip& clip, const Layout& layout) const {
    for (int dial = 1; dial <= std::ssize(layout); ++dial) clip[dialName(dial)].gotoAndStop(layout[dial - 1]);
}

}  // namespace vantorels::levels
