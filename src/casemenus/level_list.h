// The paged strip of level buttons, and the card that shows the chosen level. The buttons and the pages run in the
// language's reading order.
#pragma once

#include "casemenus/case_record.h"
#include "casemenus/menu_host.h"
#include "stage/clip.h"

namespace vantorels::casemenus {

class LevelList {
public:
    LevelList(stage::Clip menu, int numTotalLevels, const CaseRecord& record, const MenuHost& hub);

    // The menu has arrived at its list. A press on the card runs `start`.
    void enter(stage::Script start);
    // Brings the ticks up to date with the record.
    void draw() const;

    int selectedLevel() const;

private:
    stage::Clip strip() const { return menu_["icon_clip1"]; }
    stage::Clip card() const { return menu_["icon_clip2"]; }
    stage::Clip button(int level) const;  // absent unless it is on the page shown
    // The arrow to the page before (-1) or after (1): on the left and on the right, or the other way round.
    std::string_view arrow(int step) const;

    void showPage(int page);
    void gameSelected(int level);
    void drawMarks(const stage::Clip& holder, int level) const;

    stage::Clip menu_;
    int numTotalLevels_;
    const CaseRecord& record_;
    const MenuHost& hub_;
};

}  // namespace vantorels::casemenus
