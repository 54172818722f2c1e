#include "casemenus/level_list.h"

namespace vantorels::casemenus {

LevelList::LevelList(stage::Clip menu, int numTotalLevels, const CaseRecord& record)
    : menu_(std::move(menu)), numTotalLevels_(numTotalLevels), record_(record) {}

void LevelList::enter(stage::Script start) {
    menu_["L1"].onPress([this] { showPage(strip().frame() - 1); });
    menu_["L2"].onPress([this] { showPage(strip().frame() + 1); });
    card().onPress(std::move(start));
    showPage(1);
}

void LevelList::draw() const {
    for (int level = 1; level <= numTotalLevels_; ++level) {
        if (const stage::Clip shown = button(level)) {
            drawMarks(shown, level);
            shown["chosen"].setVisible(level == selectedLevel());
        }
    }
    drawMarks(card()["mc"], selectedLevel());
}

int LevelList::selectedLevel() const {
    return card().frame();
}

stage::Clip LevelList::button(int level) const {
    return strip().find("a" + std::to_string(level));
}

void LevelList::showPage(int page) {
    strip().gotoAndStop(page);
    menu_["L1"].setVisible(page > 1);
    menu_["L2"].setVisible(page < strip().frameCount());
    for (int level = 1; level <= numTotalLevels_; ++level)
        button(level).onPress([this, level] { gameSelected(level); });
    draw();
}

void LevelList::gameSelected(int level) {
    card().gotoAndStop(level);
    draw();
}

void LevelList::drawMarks(const stage::Clip& holder, int level) const {
    holder["mcLock"].hide();  // every level is open from the start
    holder["t1"].gotoAndStop(record_.finished(level) ? 2 : 1);
}

}  // namespace vantorels::casemenus
