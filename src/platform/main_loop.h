// Runs a stage in a window: at the display's rate while anything moves, and asleep while nothing does.
#pragma once

#include <chrono>

#include "platform/desktop_device.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/painter.h"

namespace vantorels::platform {

class MainLoop {
public:
    MainLoop(Window& window, stage::Stage& stage, Web& web, const DesktopDevice& device, const Lifecycle& lifecycle);

    // Until the app quits or is closed.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    bool running() const { return !closed_ && !device_.hasQuit(); }
    void passTime();
    void handleEvents();
    void paint();
    void reportFaults();
    void sleep(Clock::time_point frameStart) const;

    Window& window_;
    stage::Stage& stage_;
    Web& web_;
    const DesktopDevice& device_;
    std::function<void()> close_;
    Input input_;
    render::Painter painter_{0, 0};
    Clock::time_point stageTime_ = Clock::now();  // the moment that the stage has reached
    std::size_t faultsReported_ = 0;
    bool exposed_ = false;
    bool closed_ = false;
};

}  // namespace vantorels::platform
