#include "app/app.h"

#include <stdexcept>

#include "hub/game_hub.h"
#include "movie/language.h"
#include "stage/reading_order.h"

namespace vantorels::app {

App::App(stage::Stage& stage, const platform::Services& services, casemenus::LevelTables levels) : stage_(stage) {
    const movie::MoviePtr mainMovie = services.package.readMovie(platform::mainMovieName);
    if (!mainMovie)
        throw std::runtime_error("the main movie in " + services.package.folder().string() + " is missing or damaged");

    // Text clips that are built along with the hub stay on their first frame: no language is known yet.
    stage.defineClass(std::string(movie::languageTextClass), [this](stage::Clip text) {
        if (hub_) text.gotoAndStop(hub_->languge());
    });
    stage.defineClass(std::string(movie::readingRowClass), [this](stage::Clip row) {
        if (hub_) stage::readInOrder(row.children(), hub_->languge());
    });
    hub_ = std::make_unique<hub::GameHub>(stage, services, mainMovie, std::move(levels));
}

App::~App() {
    stage_.defineClass(std::string(movie::languageTextClass), [](stage::Clip) {});
    stage_.defineClass(std::string(movie::readingRowClass), [](stage::Clip) {});
}

bool App::back() {
    return hub_->lifecycle().buttonPressed();
}

void App::background() {
    hub_->lifecycle().deActivate();
}

// A paused level waits for its continue button, and a window has no orientation to restore.
void App::foreground() {}

void App::close() {
    hub_->lifecycle().saveRunningLevel();
}

stage::Clip App::hubClip() const {
    return hub_->clip();
}

stage::Clip App::levelClip() const {
    const casemenus::CaseMenu* menu = hub_->cases().menuWithLevel();
    return menu ? menu->currentGameMc() : stage::Clip{};
}

const levels::LevelContainer* App::level() const {
    const casemenus::CaseMenu* menu = hub_->cases().menuWithLevel();
    return menu ? menu->runningLevel() : nullptr;
}

int App::totalCoins() const {
    return hub_->totalCoins();
}

}  // namespace vantorels::app
