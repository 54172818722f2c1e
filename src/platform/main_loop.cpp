#include "platform/main_loop.h"

#include <algorithm>
#include <iostream>
#include <thread>

namespace vantorels::platform {
namespace {

using namespace std::chrono_literals;
using stage::Millis;

// A signal that another thread takes does not wake this one; it is noticed after this long.
constexpr Millis longestSleep = 500ms;
// After a stall the game goes on from where it was, and does not race through what it missed.
constexpr Millis longestStep = 2 * longestSleep;

}  // namespace

MainLoop::MainLoop(Window& window, stage::Stage& stage, Web& web, const DesktopDevice& device,
                   const Lifecycle& lifecycle)
    : window_(window), stage_(stage), web_(web), device_(device), close_(lifecycle.close), input_(stage, lifecycle) {}

void MainLoop::run() {
    for (;;) {
        const Clock::time_point frameStart = Clock::now();
        passTime();
        handleEvents();
        if (running()) web_.poll();
        reportFaults();
        if (!running()) return;
        if (!input_.minimised()) paint();
        sleep(frameStart);
    }
}

void MainLoop::passTime() {
    const auto elapsed = std::chrono::floor<Millis>(Clock::now() - stageTime_);
    stageTime_ += elapsed;
    stage_.advance(std::min(elapsed, longestStep));
}

void MainLoop::handleEvents() {
    SDL_Event event;
    while (running() && SDL_PollEvent(&event)) {
        // SDL reports SIGINT and SIGTERM in the same way as the close button.
        if (event.type == SDL_QUIT) {
            closed_ = true;
            close_();
        } else {
            // Whatever has happened to the window, its pixels may have been lost.
            exposed_ = exposed_ || event.type == SDL_WINDOWEVENT;
            input_.handle(event, window_.size());
        }
    }
}

void MainLoop::paint() {
    const render::PixelRect pixels = window_.pixels();
    painter_.resize(pixels.w, pixels.h);
    const render::PixelRect changed = painter_.paint(stage_);
    window_.show(painter_.image(), exposed_ ? pixels : changed);
    exposed_ = false;
    window_.setHandCursor(stage_.handCursor());
}

void MainLoop::reportFaults() {
    for (; faultsReported_ < stage_.faults().size(); ++faultsReported_) {
        std::cerr << "vantorels: " << stage_.faults()[faultsReported_] << '\n';
    }
}

void MainLoop::sleep(Clock::time_point frameStart) const {
    std::this_thread::sleep_until(frameStart + window_.refreshInterval());

    if (web_.busy() || (!input_.minimised() && !painter_.settled())) return;
    const Clock::time_point due = stageTime_ + std::min(stage_.quietFor().value_or(longestSleep), longestSleep);
    const auto wait = std::chrono::ceil<Millis>(due - Clock::now());
    if (wait > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
}

}  // namespace vantorels::platform
