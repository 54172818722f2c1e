// The screen "Levels": the four case tiles, the case menus that open over them, and the screen's own panels.
#pragma once

#include <memory>
#include <vector>

#include "casemenus/case_menu.h"
#include "hub/hub_context.h"

namespace vantorels::hub {

class CaseSelection {
public:
    // `languageChosen` runs at each tap on the language panel, once the new language is in force.
    CaseSelection(const HubContext& hub, const casemenus::MenuContext& menuContext, stage::Script languageChosen);

    // The hub has arrived at the screen, whose clips are all new.
    void enter();

    // The case whose tile was pressed last; 0 before the first.
    int selectedGameId() const { return selectedGameId_; }
    // In the order of the case ids; none while the hub is on another screen.
    const std::vector<std::unique_ptr<casemenus::CaseMenu>>& menus() const { return menus_; }
    casemenus::CaseMenu* selectedMenu() const;   // null if there is none
    casemenus::CaseMenu* menuWithLevel() const;  // null unless a level is on screen
    // Since the app started, whether or not it is still on screen.
    bool hasStartedLevel() const;

    // Shows the coin total and the finished levels of each case. On another screen it does nothing.
    void CoinFun() const;
    // Shows the coin total in the open case menu and its level.
    void giftcoinupdate() const;

    // Closes the open case.
    void VisFun();
    // Swaps the open case for the language panel, until that is confirmed.
    void LangVisFun();
    // Brings the screen's texts into the current language.
    void LangChange() const;
    void showCaseComplete(int caseId) const;

private:
    void initilizeGame();
    void wireLanguagePanel();
    void wireSettings() const;
    void wireCaseComplete() const;

    void selectGame(int caseId);
    void showSelected(casemenus::CaseMenu::Screen screen) const;
    void setLanguagePanel(bool open) const;
    void onclickHome();

    const HubContext& hub_;
    const casemenus::MenuContext& menuContext_;
    std::vector<std::unique_ptr<casemenus::CaseMenu>> menus_;
    int selectedGameId_ = 0;
    bool startedLevelOnEarlierVisit_ = false;
    stage::Script languageChosen_;
};

}  // namespace vantorels::hub
