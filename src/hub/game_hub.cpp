#include "hub/game_hub.h"

#include "hub/languages.h"
#include "hub/version.h"
#include "levels/common/series.h"

namespace vantorels::hub {

GameHub::GameHub(stage::Stage& stage, const platform::Services& services, movie::MoviePtr mainMovie,
                 casemenus::LevelTables levelTables)
    : record_(services.saves),
      levelTables_(std::move(levelTables)),
      context_{.stage = stage,
               .services = services,
               .mainMovie = mainMovie,
               .clip = stage.root().add(mainMovie->root, "hub"),
               .record = record_},
      menuContext_{
          .stage = stage, .services = services, .mainMovie = mainMovie, .levelTables = levelTables_, .hub = *this} {
    context_.setScript(Frame::Declaration, [this] { enterDeclaration(); });
    context_.setScript(Frame::Purchase, [this] { economy_.videos().a_startFun(); });
    context_.setScript(Frame::Ganalytics, [this] { outward_.enterGanalytics(); });
    context_.setScript(Frame::Promote, [this] {
        economy_.videos().PreloadRewardVideo();
        outward_.enterPromote();
    });
    context_.setScript(Frame::Coremob, [this] { outward_.enterCoremob(); });
    context_.setScript(Frame::Preloader, [this] { lifecycle_.begin(); });
    context_.setScript(Frame::Title, [this] { enterTitle(); });
    context_.setScript(Frame::Levels, [this] { enterLevels(); });
    context_.setScript(Frame::LanguagePanel, [this] { enterLanguagePanel(); });
    chain_.start();
}

// Its clips hold scripts that point back here.
GameHub::~GameHub() {
    clip().remove();
}

std::string GameHub::srcUrl() const {
    return context_.services.settings.assetServer + std::string(levels::levelMovieFolder);
}

void GameHub::storeFinishedCount(int caseId, int count) {
    record_.setGCount(caseId, count);
    record_.storeData1();
}

void GameHub::enterDeclaration() {
    showVersion();
    record_.load();
    outward_.enterDeclaration();
}

void GameHub::enterTitle() {
    outward_.enterTitle();
    clip()["Titlecontinue"].onClick([this] { context_.goTo(Frame::Levels); });
    clip()["lang_panel"].onClick([this] { context_.goTo(Frame::LanguagePanel); });
}

void GameHub::enterLevels() {
    showVersion();
    cases_.enter();
    economy_.enterLevels();
    outward_.enterLevels();
}

void GameHub::enterLanguagePanel() {
    const stage::Clip confirm = clip()["Titlecontinue6"];
    languageStart(clip()["firstLanguagePanel"], confirm, record_, [this] { outward_.ContactDetails(); });
    confirm.onClick([this] {
        record_.set(keys::LangEnter, true);
        record_.keepLanguage();
        record_.storeData1();
        outward_.ContactDetails();
        context_.goTo(Frame::Levels);
    });
}

void GameHub::showVersion() const {
    clip()["VerTxt"].setText(ver_bit(context_.services.package.version()));
}

}  // namespace vantorels::hub
