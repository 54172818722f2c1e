#include "casemenus/case_menu.h"

#include "casemenus/cases.h"
#include "casemenus/level_loader.h"
#include "casemenus/prandel.h"
#include "casemenus/running_level.h"

namespace vantorels::casemenus {

CaseMenu::CaseMenu(int caseId, stage::Clip clip, const MenuContext& context)
    : case_(caseOf(caseId)),
      clip_(std::move(clip)),
      context_(context),
      record_(context.services.saves, std::string(case_.saveFile), case_.series.levelCount),
      list_(clip_, case_.series.levelCount, record_, context.hub) {
    Pose pose = clip_.pose();
    pose.scaleY = case_.menuScaleY;
    clip_.setPose(pose);
    clip_.gotoAndStop(static_cast<int>(Screen::Idle));
    record_.read();
}

CaseMenu::~CaseMenu() = default;

CaseMenu::Screen CaseMenu::screen() const {
    return clip_ ? static_cast<Screen>(clip_.frame()) : Screen::Idle;
}

void CaseMenu::show(Screen next) {
    if (next == screen()) return;
    clip_.gotoAndStop(static_cast<int>(next));
    switch (next) {
        case Screen::Idle: return record_.read();
        case Screen::Title: return clip_[case_.titleButton].onClick([this] { show(Screen::List); });
        case Screen::List: return enterList();
    }
}

void CaseMenu::showCoins() {
    if (screen() != Screen::List) return;
    clip_["txtCoins"].setText(std::to_string(context_.hub.totalCoins()));
    if (level_) level_->container().updateCoins();
}

void CaseMenu::updateCoins() {
    showCoins();
    if (const int count = record_.finishedCount(); count > 0)
        context_.hub.storeFinishedCount(case_.series.caseId, count);
}

void CaseMenu::loadFun() {
    if (loader_) loader_->loadFun();
}

levels::LevelContainer* CaseMenu::runningLevel() const {
    return level_ ? &level_->container() : nullptr;
}

stage::Clip CaseMenu::currentGameMc() const {
    return level_ ? level_->clip() : stage::Clip{};
}

void CaseMenu::soundreset() {
    if (level_) level_->container().soundreset();
}

void CaseMenu::enterList() {
    MenuHost& hub = context_.hub;
    clip_["earnbtn"].onPress([&hub] { hub.earnCoins(0); });
    clip_["lan_btn"].onPress([&hub] { hub.LangVisFun(); });
    clip_[case_.helpButton].onClick([&hub] { hub.HelpFun(); });
    clip_[case_.homeButton].onPress([this] { goHome(); });
    list_.enter([this] { loadGame(); });
    unblockList();
    updateCoins();
    if (case_.extra == Extra::Policeman) prandel::playPoliceman(clip_["policeman"]);
}

void CaseMenu::goHome() {
    if (case_.extra == Extra::HomeRecordsLanguage) context_.hub.recordLanguage();
    context_.hub.updateCoins();
    context_.hub.VisFun();
}

void CaseMenu::loadGame() {
    clip_["txtInfo"].setText("load game");
    clip_["mcHider"].show();
    loadimg().show();

    const int number = list_.selectedLevel();
    LevelLoader::Outcomes outcomes{
        .loaded = [this, number](const movie::MoviePtr& movie) { return initLevel(number, movie); },
        .abandoned = [this] { unblockList(); },
    };
    loader_ = std::make_unique<LevelLoader>(context_, case_.series, number, std::move(outcomes));
}

bool CaseMenu::initLevel(int number, const movie::MoviePtr& movie) {
    const LevelTable& classes = context_.levelTables.at(case_.series.caseId - 1);
    const auto levelClass = classes.find(number);
    const movie::Placement* levelClip = findLevelClip(*movie, case_.levelClip);
    if (levelClass == classes.end() || !levelClip) return false;

    context_.hub.logLevelStartEvent(std::to_string(number));
    loadimg().hide();
    hasStartedLevel_ = true;
    level_ = std::make_unique<RunningLevel>(
        context_, case_, number, levelClass->second(),
        RunningLevel::Outcomes{.finished = [this] { levelFinished(); }, .leaving = [this] { leaveLevel(); }});
    level_->initLevel(clip_, movie, *levelClip);
    return true;
}

void CaseMenu::levelFinished() {
    const levels::Series& series = case_.series;
    record_.markFinished(level_->number());
    updateCoins();
    if (record_.finishedCount() == series.levelCount) context_.hub.showCaseComplete(series.caseId);
    // The bonus is claimed on a panel of its own. The completion's larger one would show round it, so it waits, hidden,
    // until the bonus is claimed.
    const stage::Clip completion = level_->completionPanel();
    if (context_.hub.GivelevelBonus(series.caseCode, level_->number(), [completion] { completion.show(); }))
        completion.hide();
}

void CaseMenu::leaveLevel() {
    context_.hub.CheckGiftAvailability();
    if (level_->atCompletion()) {
        if (case_.extra == Extra::TicksOnLeaving) record_.markFinished(level_->number());
        clip_["txtInfo"].setText("levelComplete");
        context_.hub.logLevelEndEvent(std::to_string(level_->number()));
    }
    if (level_->container().removegame()) {
        level_->removeLevel();
        // The call came from inside the level, which must live until it returns; then its movie goes with it.
        context_.stage.retire(std::move(level_));
        unblockList();
        if (case_.extra == Extra::Policeman) prandel::playPoliceman(clip_["policeman"]);
    }
    updateCoins();
    list_.draw();
}

void CaseMenu::unblockList() {
    clip_["mcHider"].hide();
    loadimg().hide();
}

stage::Clip CaseMenu::loadimg() const {
    return case_.extra == Extra::Policeman ? stage::Clip{} : clip_["loadimg"];
}

}  // namespace vantorels::casemenus
