#include "playtest/game.h"

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

#include "platform/curl_web.h"
#include "playtest/failure.h"

namespace vantorels::playtest {
namespace {

constexpr Millis displayFrame = 17ms;
constexpr Millis timelineFrame = 33ms;

}  // namespace

Game::Game(Setup setup)
    : setup_(std::move(setup)),
      luck_(setup_.luck),
      web_(platform::makeCurlWeb()),
      saves_(setup_.storage),
      package_(platform::Package::besideProgram()),
      services_{.device = *this,
                .audio = audio_,
                .web = *web_,
                .saves = saves_,
                .settings = setup_.settings,
                .package = package_} {}

void Game::start() {
    kill();
    stage_ = std::make_unique<stage::Stage>();
    app_ = std::make_unique<app::App>(*stage_, services_);
}

void Game::close() {
    if (app_) app_->close();
    kill();
}

void Game::kill() {
    app_.reset();
    setup_.epochMillis = epochMillis();
    stage_.reset();
    faultsSeen_ = 0;
    quitting_ = false;
}

stage::Stage& Game::stage() const {
    app();
    return *stage_;
}

app::App& Game::app() const {
    if (!app_) throw Failure("the app has quit");
    return *app_;
}

void Game::touch(Touch touch, Point point) {
    switch (touch) {
        case Touch::Move: stage().pointerMove(point); break;
        case Touch::Press: stage().pointerPress(point); break;
        case Touch::Release: stage().pointerRelease(point); break;
    }
    if (!setup_.touches) return;
    constexpr std::array<const char*, 3> words{"move", "press", "release"};
    *setup_.touches << epochMillis() - firstEpochMillis_ << ' ' << words[static_cast<std::size_t>(touch)] << ' '
                    << point.x << ' ' << point.y << '\n';
}

void Game::pass(Millis time) {
    do {
        const Millis leap = std::max(stage().quietFor().value_or(time), timelineFrame);
        const Millis slice = std::min(time, setup_.afterSlice ? displayFrame : leap);
        stage().advance(slice);
        deliverReplies();
        check();
        if (setup_.afterSlice && app_) setup_.afterSlice(*this);
        time -= slice;
    } while (time > 0ms);
}

bool Game::passUntil(const std::function<bool()>& condition, Millis patience) {
    while (!condition()) {
        if (patience <= 0ms) return false;
        const Millis slice = std::max(std::min(stage().quietFor().value_or(patience), patience), displayFrame);
        pass(slice);
        patience -= slice;
    }
    return true;
}

void Game::check() {
    if (!app_) return;
    if (watcher_) watcher_();
    const std::vector<std::string>& faults = stage_->faults();
    if (faults.size() > faultsSeen_) throw Failure("stage fault: " + faults[std::exchange(faultsSeen_, faults.size())]);
    if (quitting_) kill();
}

std::int64_t Game::epochMillis() const {
    return setup_.epochMillis + (stage_ ? stage_->now().count() : 0);
}

double Game::random() {
    return static_cast<double>(luck_() >> 11) * 0x1p-53;
}

// Virtual time stands still for a reply, which keeps runs repeatable. A server that does not answer is waited for
// once; then the game's own time-outs get their turn.
void Game::deliverReplies() {
    if (!web_->busy()) {
        webStalled_ = false;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    for (web_->poll(); web_->busy() && !webStalled_; web_->poll()) {
        webStalled_ = std::chrono::steady_clock::now() > deadline;
        std::this_thread::sleep_for(100us);
    }
}

}  // namespace vantorels::playtest
