#include "levels/zik/level06/cork_rack.h"

#include <algorithm>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level06 {

using stage::Clip;

std::vector<int> CorkRules::touching(int cork) {
    if (cork == 1) return {2, 3, 4, 5, 6, 7};
    const int before = cork == 2 ? 7 : cork - 1;
    const int after = cork == 7 ? 2 : cork + 1;
    return {1, before, after};
}

Layout CorkRules::tapped(Layout layout, int cork) {
    const auto flip = [&layout](int at) {
        int& face = layout.at(at - 1);
        face = face == Out ? Home : Out;
    };
    flip(cork);
    for (const int other : touching(cork)) flip(other);
    return layout;
}

bool CorkRules::solved(const Layout& layout) {
    return std::ranges::all_of(layout, [](int face) { return face == Home; });
}

void CorkRack::showStart(const Clip& clip) const {
    for (int cork = 1; cork <= CorkRules::corks; ++cork)
        clip.find(CorkRules::name(cork)).gotoAndStop(rules_.start.at(cork - 1));
}

void CorkRack::showGoal(const Clip& clip) const {
    for (int cork = 1; cork <= CorkRules::corks; ++cork) clip.find(CorkRules::name(cork)).gotoAndStop(CorkRules::Home);
}

void CorkRack::play(Board& board) const {
    const Clip& clip = board.clip();
    showStart(clip);
    for (int cork = 1; cork <= CorkRules::corks; ++cork) {
        board.scope().onPress(clip.find(CorkRules::name(cork)), [&board, clip, cork] {
            Layout layout;
            for (int at = 1; at <= CorkRules::corks; ++at) layout.push_back(clip.find(CorkRules::name(at)).frame());
            if (CorkRules::solved(layout)) return;
            layout = CorkRules::tapped(std::move(layout), cork);
            for (int at = 1; at <= CorkRules::corks; ++at)
                clip.find(CorkRules::name(at)).gotoAndStop(layout.at(at - 1));
            if (CorkRules::solved(layout)) board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level06
