#include "hub/lifecycle.h"

#include "hub/languages.h"

namespace vantorels::hub {
namespace {

constexpr stage::Millis autosaveInterval{30'000};

}  // namespace

Lifecycle::Lifecycle(const HubContext& hub, const CaseSelection& cases)
    : hub_(hub),
      cases_(cases),
      popupmc_(hub.clip.add(hub.mainMovie->library.at("popupMc1"), "popupmc")),
      saveProgressTimer_(hub.stage) {
    popupmc_.hide();
    popupmc_["continu"].onPress([this] { continueFun(); });
}

void Lifecycle::begin() {
    exit_panel_ = hub_.clip["exit_panel"];
    exit_panel_["exit_btn"].onClick([this] { quitFun22(); });
    exit_panel_["enter_inside"].onClick([this] { exit_panel_.hide(); });
    saveProgressTimer_.every(autosaveInterval, [this] { saveRunningLevel(); });
}

void Lifecycle::popMcFun() {
    const casemenus::CaseMenu* menu = cases_.menuWithLevel();
    if (!menu) return;
    hub_.services.audio.stopAll();
    showPopup();
    menu->runningLevel()->saveData();
    menu->runningLevel()->pause();
}

void Lifecycle::continueFun() {
    popupmc_.hide();
    if (casemenus::CaseMenu* menu = cases_.menuWithLevel()) menu->soundreset();
}

void Lifecycle::deActivate() {
    popMcFun();
    if (hub_.frame() <= Frame::Purchase) hub_.services.device.quit();
}

bool Lifecycle::buttonPressed() {
    if (!exit_panel_) return false;
    showLanguage(exit_panel_, hub_.record.languge());
    exit_panel_.setVisible(!exit_panel_.visible());
    return true;
}

void Lifecycle::saveRunningLevel() const {
    if (const casemenus::CaseMenu* menu = cases_.menuWithLevel()) menu->runningLevel()->saveData();
}

void Lifecycle::showPopup() const {
    // The popup was built before any language was known.
    showLanguage(popupmc_, hub_.record.languge());

    // It lies in the level's menu, which may be stretched.
    const stage::Clip menu = popupmc_.parent();
    const Point middle = popupmc_.positionFor(stageRect.centre());
    popupmc_.setPose({.x = middle.x, .y = middle.y, .scaleY = 1 / (menu.toStage({0, 1}) - menu.toStage({})).y});
    popupmc_.show();
}

void Lifecycle::quitFun22() const {
    saveRunningLevel();
    hub_.services.device.quit();
}

}  // namespace vantorels::hub
