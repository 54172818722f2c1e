#include "hub/case_selection.h"

#include <algorithm>
#include <utility>

#include "hub/languages.h"

namespace vantorels::hub {

using casemenus::caseCount;
using casemenus::CaseMenu;
using stage::Clip;

CaseSelection::CaseSelection(const HubContext& hub, const casemenus::MenuContext& menuContext,
                             stage::Script languageChosen)
    : hub_(hub), menuContext_(menuContext), languageChosen_(std::move(languageChosen)) {}

void CaseSelection::enter() {
    initilizeGame();
    wireLanguagePanel();
    wireSettings();
    wireCaseComplete();
    hub_.clip["Home_btn1"].onPress([this] { onclickHome(); });

    hub_.record.set(keys::offerVar, true);
    hub_.record.storeData1();
    CoinFun();
}

CaseMenu* CaseSelection::selectedMenu() const {
    return selectedGameId_ == 0 || menus_.empty() ? nullptr : menus_[selectedGameId_ - 1].get();
}

CaseMenu* CaseSelection::menuWithLevel() const {
    for (const auto& menu : menus_) {
        if (menu->runningLevel()) return menu.get();
    }
    return nullptr;
}

bool CaseSelection::hasStartedLevel() const {
    return startedLevelOnEarlierVisit_ || std::ranges::any_of(menus_, &CaseMenu::hasStartedLevel);
}

void CaseSelection::CoinFun() const {
    if (hub_.frame() != Frame::Levels) return;
    hub_.clip["txtCoins"].setText(std::to_string(hub_.record.totalCoins()));
    for (int caseId = 1; caseId <= caseCount; ++caseId)
        hub_.clip["gNo" + std::to_string(caseId)].setText(std::to_string(hub_.record.gCount(caseId)));
}

void CaseSelection::giftcoinupdate() const {
    for (const auto& menu : menus_) menu->showCoins();
}

void CaseSelection::VisFun() {
    showSelected(CaseMenu::Screen::Idle);
    CoinFun();
}

void CaseSelection::LangVisFun() {
    setLanguagePanel(true);
    showSelected(CaseMenu::Screen::Idle);
}

void CaseSelection::LangChange() const {
    showLanguage(hub_.clip, hub_.record.languge());
}

void CaseSelection::showCaseComplete(int caseId) const {
    const Clip message = hub_.clip["mcSuccess_msg"];
    message.gotoAndStop(caseId);
    message.show();
}

void CaseSelection::initilizeGame() {
    for (int caseId = 1; caseId <= caseCount; ++caseId) {
        const std::string id = std::to_string(caseId);
        menus_.push_back(std::make_unique<CaseMenu>(caseId, hub_.clip["game" + id], menuContext_));
        hub_.clip["mcGame" + id].onPress([this, caseId] { selectGame(caseId); });
    }
    // A packaged level is read only when its loading animation has run out.
    const Clip animation = hub_.clip["mcLoadMC.LoaderBar1"];
    animation.setScript(animation.frameCount(), [this, animation] {
        animation.stop();
        if (CaseMenu* menu = selectedMenu()) menu->loadFun();
    });
}

void CaseSelection::wireLanguagePanel() {
    const Clip confirm = hub_.clip["Titlecontinue5"];
    languageStart(hub_.clip["languagePanel"], confirm, hub_.record, languageChosen_);
    confirm.onClick([this] {
        setLanguagePanel(false);
        LangChange();
        showSelected(CaseMenu::Screen::List);
    });
}

void CaseSelection::wireSettings() const {
    const Clip panel = hub_.clip["settMC"];
    hub_.clip["settingmc"].onPress([panel] { panel.show(); });
    panel["clos"].onPress([panel] { panel.hide(); });
}

void CaseSelection::wireCaseComplete() const {
    const Clip message = hub_.clip["mcSuccess_msg"];
    for (const char* button : {"btnClose", "fshar1"}) message[button].onPress([message] { message.hide(); });
}

void CaseSelection::selectGame(int caseId) {
    selectedGameId_ = caseId;
    showSelected(CaseMenu::Screen::Title);
}

void CaseSelection::showSelected(CaseMenu::Screen screen) const {
    if (CaseMenu* menu = selectedMenu()) menu->show(screen);
}

void CaseSelection::setLanguagePanel(bool open) const {
    hub_.clip["languagePanel"].setVisible(open);
    hub_.clip["Titlecontinue5"].setVisible(open);
}

void CaseSelection::onclickHome() {
    startedLevelOnEarlierVisit_ = hasStartedLevel();
    menus_.clear();
    hub_.goTo(Frame::Title);
}

}  // namespace vantorels::hub
