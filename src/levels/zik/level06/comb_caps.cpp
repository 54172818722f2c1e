#include "levels/zik/level06/comb_caps.h"

#include <algorithm>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level06 {

using stage::Clip;

std::vector<int> CapRules::touching(int cell) {
    if (cell == 1) return {2, 3, 4, 5, 6, 7};
    const int before = cell == 2 ? 7 : cell - 1;
    const int after = cell == 7 ? 2 : cell + 1;
    return {1, before, after};
}

Layout CapRules::tapped(Layout layout, int cell) {
    const auto flip = [&layout](int at) {
        int& face = layout.at(at - 1);
        face = face == Open ? Capped : Open;
    };
    flip(cell);
    for (const int other : touching(cell)) flip(other);
    return layout;
}

bool CapRules::solved(const Layout& layout) {
    return std::ranges::all_of(layout, [](int face) { return face == Capped; });
}

void CombCaps::showStart(const Clip& clip) const {
    for (int cell = 1; cell <= CapRules::cells; ++cell)
        clip.find(CapRules::name(cell)).gotoAndStop(rules_.start.at(cell - 1));
}

void CombCaps::showGoal(const Clip& clip) const {
    for (int cell = 1; cell <= CapRules::cells; ++cell) clip.find(CapRules::name(cell)).gotoAndStop(CapRules::Capped);
}

void CombCaps::play(Board& board) const {
    const Clip& clip = board.clip();
    showStart(clip);
    for (int cell = 1; cell <= CapRules::cells; ++cell) {
        board.scope().onPress(clip.find(CapRules::name(cell)), [&board, clip, cell] {
            Layout layout;
            for (int at = 1; at <= CapRules::cells; ++at) layout.push_back(clip.find(CapRules::name(at)).frame());
            if (CapRules::solved(layout)) return;
            layout = CapRules::tapped(std::move(layout), cell);
            for (int at = 1; at <= CapRules::cells; ++at) clip.find(CapRules::name(at)).gotoAndStop(layout.at(at - 1));
            if (CapRules::solved(layout)) board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level06
