// Turns the window's events into the stage's pointer and the app's lifecycle. SDL reports a finger as a mouse.
#pragma once

#include <SDL_events.h>

#include "platform/lifecycle.h"
#include "stage/stage.h"

namespace vantorels::platform {

class Input {
public:
    Input(stage::Stage& stage, Lifecycle lifecycle) : stage_(stage), lifecycle_(std::move(lifecycle)) {}

    void handle(const SDL_Event& event, Point windowSize);

    bool minimised() const { return minimised_; }

private:
    void move(Point position);
    void press(Point position);
    void release(Point position);
    void leave();
    void handleWindow(const SDL_WindowEvent& event);
    void setMinimised(bool minimised);

    stage::Stage& stage_;
    Lifecycle lifecycle_;
    bool pressed_ = false;
    bool minimised_ = false;
};

}  // namespace vantorels::platform
