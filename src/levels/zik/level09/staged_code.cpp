#include "levels/zik/level09/staged_code.h"

namespace vantorels::levels::zik::level09 {

int StagedRules::confirmed(const Layout& dials, int passed) const {
    return passed < std::ssize(stages) && dials == stages[passed] ? passed + 1 : passed;
}

Layout StagedRules::turned(Layout dials, int dial) const {
    dials.at(dial - 1) = dials.at(dial - 1) % values.at(dial - 1) + 1;
    return dials;
}

void StagedCode::showStart(const stage::Clip& clip) const {
    show(clip, Layout(rules_.values.size(), 1), 0);
}

void StagedCode::showGoal(const stage::Clip& clip) const {
    show(clip, rules_.stages.back(), static_cast<int>(rules_.stages.size()));
}

void StagedCode::play(Board& board) const {
    struct Entry {
        Layout dials;
        int passed = 0;
    };
    Entry& entry = board.keep<Entry>(Entry{Layout(rules_.values.size(), 1)});
    show(board.clip(), entry.dials, 0);
    for (int dial = 1; dial <= std::ssize(rules_.values); ++dial) {
        board.scope().onPress(board.clip()[buttonName(dial)], [this, &board, &entry, dial] {
            entry.dials = rules_.turned(entry.dials, dial);
            show(board.clip(), entry.dials, entry.passed);
        });
    }
    board.scope().onPress(board.clip()[style_.confirm], [this, &board, &entry] {
        const int passed = rules_.confirmed(entry.dials, entry.passed);
        if (passed == entry.passed) return;
        entry.passed = passed;
        show(board.clip(), entry.dials, passed);
        if (rules_.solved(passed)) board.solve();
    });
}

void StagedCode::show(const stage::Clip& clip, const Layout& dials, int passed) const {
    for (int dial = 1; dial <= std::ssize(dials); ++dial) clip.find(dialName(dial)).gotoAndStop(dials[dial - 1]);
    for (int stage = 1; stage <= std::ssize(rules_.stages); ++stage)
        clip.find(lampName(stage)).gotoAndStop(stage <= passed ? 2 : 1);
}

}  // namespace vantorels::levels::zik::level09
