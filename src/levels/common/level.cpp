#include "levels/common/level.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "levels/common/game.h"

namespace vantorels::levels {

using stage::Clip;

Level::Level(Room room, int globalLevel) : room_(resolved(std::move(room))), globalLevel_(globalLevel) {}

Level::~Level() {
    if (game_) game_->close();
}

void Level::init(const LevelContext& context) {
    context_.emplace(context);
    scope_.emplace(context.stage);
    record_ = Record(context.saves.readRecord(room_.saveFile).value_or(storage::Object{}), room_.derived);
    // What a phase tells is recorded as its show ends; a game that ended during the show has the deed without it.
    for (const Screen& screen : room_.screens) {
        for (const Fixture& fixture : screen.fixtures) {
            for (std::size_t index = 0, done = fixture.phasesDone(record_); index < done; ++index) {
                for (const std::string& flag : fixture.phases[index].sets) record_.set(flag);
            }
        }
    }

    gameMc().stop();
    bind("add", [this] { gameMc().gotoAndStop("start"); });
    bind("start", [this] { startHandler(); });
    bind("inst", [this] { instHandler(); });
    bind("game", [this] { gameHandler(); });
    bind("cong", [this] { congHandler(); });
    bindLabels();
    for (const Screen& screen : room_.screens) {
        gameMc().setScript(screen.label, [this, &screen] {
            if (scope_->closed()) return;
            // The menu leads here from a story that opens the level: play begins on this screen.
            if (!game_) {
                scope_->cancel();
                beginPlay();
            }
            game_->show(screen);
            if (std::string scene = sceneOf(screen); !scene.empty()) lastScene_ = std::move(scene);
        });
    }
}

void Level::bind(std::string_view label, stage::Script script) {
    gameMc().setScript(label, [this, script = std::move(script)] {
        if (scope_->closed()) return;
        endGame();
        scope_->cancel();
        script();
    });
}

void Level::bindStory(const char* label, const char* name, stage::Script then, Millis skipDelay) {
    if (!gameMc().frameOf(label)) return;
    bind(label, [this, name, then = std::move(then), skipDelay] {
        const Clip story = gameMc()[name];
        if (skipDelay > Millis{0}) {
            // Once pressed, the skip is under way: another press meanwhile does not skip twice.
            scope().onPress(story["skipbtn"], [this, then, skipDelay, skipping = std::make_shared<bool>(false)] {
                if (!std::exchange(*skipping, true)) scope().after(skipDelay, then);
            });
        } else
            scope().onPress(story["skipbtn"], then);
        scope().onPress(story["backbtn"], [story, then] {
            story.gotoAndStop(story.frame() + 1);
            if (story.frame() == story.frameCount()) then();
        });
    });
}

void Level::startHandler() {
    updateCoins();
    wireMoreGames();
    scope_->onPress(gameMc()["Home_btn"], [this] { Homeclickfun(); });
    scope_->onPress(gameMc()["btnPlay"], [this] { record_.saved() ? askBeforeNewGame() : newGame(); });
    gameMc()["btnContinue"].setVisible(record_.saved());
    scope_->onPress(gameMc()["btnContinue"], [this] { gameMc().gotoAndStop("game"); });
}

void Level::askBeforeNewGame() {
    const Clip dialog = addFromLibrary(gameMc(), "fgameIndicationUI", "mc_Indication");
    dialog.setPosition(stageRect.centre());
    scope_->onPress(dialog["btnPlay"], [this] { newGame(); });
    scope_->onPress(dialog["btnContinue"], [this] { gameMc().gotoAndStop("game"); });
    scope_->onEnd([dialog] { dialog.remove(); });
}

void Level::newGame() {
    clearRecord();
    gameMc().gotoAndStop("inst");
}

void Level::instHandler() {
    if (room_.options.coinsOnInstructions) updateCoins();
    wireMoreGames();
    scope_->onPress(gameMc()["Home_btn"], [this] { Homeclickfun(); });
    scope_->onPress(gameMc()["backbtn"], [this] { gameMc().gotoAndStop(room_.options.afterInstructions); });
}

void Level::gameHandler() {
    beginPlay();
    game_->startgame();
}

void Level::beginPlay() {
    // The last game may have ended behind its own pause panel.
    pausevar_ = false;
    updateCoins();
    if (room_.options.moreGamesButton) wireMoreGames();
    scope_->onClick(gameMc()["WalkThroughMc"], [this] { context_->host.WalkThroughfun(globalLevel_); });
    scope_->onClick(gameMc()["commentMc"], [this] { context_->host.rateusFun(globalLevel_); });
    wireButtons();

    if (record_.saved())
        showTime();
    else
        gameMc()["timeText"].setText(room_.options.newGameTime);
    scope_->every(1000ms, [this] { timerfun(); });

    game_ = std::make_shared<Game>(*context_, room_, record_);
}

std::string Level::sceneOf(const Screen& screen) const {
    const Screen* seen = &screen;
    for (std::size_t steps = 0; seen->kind != Screen::Kind::Scene && steps < room_.screens.size(); ++steps) {
        const Screen* back = room_.find(room_.wayBack(*seen));
        if (!back) return {};
        seen = back;
    }
    return seen->kind == Screen::Kind::Scene ? seen->label : std::string();
}

void Level::congHandler() {
    // The room stands behind the panel as the player leaves it.
    if (const Clip closing = gameMc().find(closingName)) {
        int frame = 1;
        for (const Screen& screen : room_.screens) {
            if (screen.kind != Screen::Kind::Scene) continue;
            if (screen.label == lastScene_) closing.gotoAndStop(frame);
            ++frame;
        }
    }
    const Clip panel = addFromLibrary(gameMc()["congUI"], "fgameCong", "fgameCong");
    panel["score"].setText(std::to_string(scoreFor(record_.timeCount())));
    context_->audio.stopAll();
    clearRecord();

    scope_->onClick(panel["playagnbtn"], [this] { gameMc().gotoAndStop("start"); });
    scope_->onClick(panel["Homebtn"], [this] { Homeclickfun(); });
    scope_->onClick(panel["Rate_btn"], [this] { context_->host.rateusFun(globalLevel_); });
    context_->host.More_object(panel["mccs"]);
}

void Level::timerfun() {
    if (pausevar_ || !inPlay()) return;
    record_.countSecond();
    showTime();
}

void Level::showTime() const {
    const int seconds = record_.timeCount();
    gameMc()["timeText"].setText(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void Level::wireMoreGames() {
    const Clip button = gameMc()["pelmorabtn"];
    button.gotoAndStop(context_->host.android() ? 1 : 2);
    scope_->onPress(button, [this] {
        if (room_.options.moreGamesLeadHome)
            context_->host.makersHomePage();
        else
            context_->host.gameURL();
    });
}

void Level::wireButtonRow() {
    scope().onPress(gameMc()["Home_btn"], [this] { Homeclickfun(); });
    scope().onPress(gameMc()["pausebut"], [this] { pauseGame(); });
    scope().onClick(gameMc()["btnMute"], [this] { soundActions(); });
    if (!room().options.infoButton) return;
    const Clip info = gameMc()["infrm_btn"];
    scope().onClick(info, [info] { info.gotoAndStop(info.frame() == 1 ? 2 : 1); });
}

void Level::Homeclickfun() {
    removegame_ = true;
    context_->host.rootcallfunction();
}

void Level::soundActions() {
    if (inPlay()) game_->sound().showPanel();
}

void Level::pauseGame() {
    if (!inPlay()) return;
    if (room_.options.pause == PauseStyle::HubPopup) return context_->host.popMcFun();

    pause();
    context_->audio.stopAll();
    const Clip panel = gameMc()["pauseMc"];
    panel.gotoAndStop(2);
    scope_->onClick(panel["MC"], [this, panel] {
        panel.gotoAndStop(1);
        soundreset();
    });
}

void Level::pause() {
    pausevar_ = true;
    if (!game_) return;
    game_->letGo();
    game_->setPaused(true);
}

void Level::soundreset() {
    if (ownPanelOpen()) return;
    pausevar_ = false;
    if (game_) game_->setPaused(false);
    if (inPlay()) game_->sound().Soundinit();
}

bool Level::ownPanelOpen() const {
    return gameMc().find("pauseMc").frame() > 1;
}

void Level::clearRecord() {
    record_.clear();
    if (room_.options.clearWritesAtOnce) saveData();
}

void Level::saveData() {
    context_->saves.writeRecord(room_.saveFile, record_.data());
}

void Level::updateCoins() {
    // The completion screen and the comics show no coins.
    gameMc().find("txtCoins").setText(std::to_string(context_->host.totalCoins()));
}

void Level::removeLevel() {
    removegame_ = false;
    endGame();
    scope_->close();
}

bool Level::inPlay() const {
    return game_ && !game_->over();
}

bool Level::leadsOnlyToTheEnd() const {
    return game_ && game_->leadsOnlyToTheEnd();
}

void Level::endGame() {
    if (!game_) return;
    game_->close();
    context_->stage.retire(std::exchange(game_, nullptr));
}

Clip Level::addFromLibrary(const Clip& parent, std::string_view className, std::string name) const {
    const auto found = context_->sndAD->library.find(className);
    if (found != context_->sndAD->library.end()) return parent.add(found->second, std::move(name));
    context_->stage.fault("the movie has no " + std::string(className));
    return {};
}

int scoreFor(int timeCount) {
    return static_cast<int>(std::lround(1000000.0 / std::max(timeCount, 1)));
}

}  // namespace vantorels::levels
