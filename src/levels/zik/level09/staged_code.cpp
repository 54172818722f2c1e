#include "levels/zik/level09/staged_code.h"

#include "levels/common/tasks.h"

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
    const stage::Clip confirm = board.clip()[style_.confirm];
    board.scope().onPress(confirm, [this, &board, &entry, confirm, home = confirm.position()] {
        const int passed = rules_.confirmed(entry.dials, entry.passed);
        // A setting that passes no stage is answered, and changes nothing: the OK jerks and the dials flash red, as
        // the lamps tell a right one before the clue as after. Once all stages stand passed while the clue is unseen,
        // the clue's badge, where there is one, answers in their place.
        if (passed == entry.passed) {
            if (rules_.solved(passed)) return board.refuseTry(confirm, home, {});
            jiggle(board.scope(), confirm, home);
            board.playsound(board.sounds().refused);
            for (int dial = 1; dial <= std::ssize(rules_.values); ++dial)
                pulse(board.scope(), board.clip()[dialName(dial)], refusalColour, refusalShows);
            return;
        }
        entry.passed = passed;
        show(board.clip(), entry.dials, passed);
        if (rules_.solved(passed) && !board.solve()) board.refuseTry(confirm, home, {});
    });
}

void StagedCode::show(const stage::Clip& clip, const Layout& dials, int passed) const {
    for (int dial = 1; dial <= std::ssize(dials); ++dial) clip.find(dialName(dial)).gotoAndStop(dials[dial - 1]);
    for (int stage = 1; stage <= std::ssize(rules_.stages); ++stage)
        clip.find(lampName(stage)).gotoAndStop(stage <= passed ? 2 : 1);
}

}  // namespace vantorels::levels::zik::level09
