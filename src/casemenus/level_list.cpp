#include "casemenus/level_list.h"

#include "movie/language.h"
#include "stage/reading_order.h"

namespace vantorels::casemenus {

LevelList::LevelList(stage::Clip menu, int numTotalLevels, const CaseRecord& record, const MenuHost& hub)
    : menu_(std::move(menu)), numTotalLevels_(numTotalLevels), record_(record), hub_(hub) {}

void LevelList::enter(stage::Script start) {
    for (const std::string_view name : {"L1", "L2"})
        menu_[name].onPress([this, name] { showPage(strip().frame() + (name == arrow(1) ? 1 : -1)); });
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

std::string_view LevelList::arrow(int step) const {
    return (step > 0) != movie::readsRightToLeft(hub_.languge()) ? "L2" : "L1";
}

void LevelList::showPage(int page) {
    const std::string languge = hub_.languge();
    strip().gotoAndStop(page);
    menu_[arrow(-1)].setVisible(page > 1);
    menu_[arrow(1)].setVisible(page < strip().frameCount());

    std::vector<stage::Clip> buttons;
    for (int level = 1; level <= numTotalLevels_; ++level) {
        if (const stage::Clip shown = button(level)) {
            shown.onPress([this, level] { gameSelected(level); });
            buttons.push_back(shown);
        }
    }
    stage::readInOrder(buttons, languge);
    std::vector<stage::Clip> dots;
    for (int dot = 1; dot <= strip().frameCount(); ++dot)
        if (const stage::Clip shown = strip().find("dot" + std::to_string(dot))) dots.push_back(shown);
    stage::readInOrder(dots, languge);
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
