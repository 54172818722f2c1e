#include "platform/input.h"

#include <algorithm>

namespace vantorels::platform {

void Input::handle(const SDL_Event& event, Point windowSize) {
    const auto onStage = [windowSize](const auto& mouse) {
        return stageRect.at(mouse.x / windowSize.x, mouse.y / windowSize.y);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: move(onStage(event.motion)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(onStage(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(onStage(event.button));
            break;
        case SDL_MOUSEWHEEL: stage_.pointerWheel(stage_.pointer(), event.wheel.preciseY); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) lifecycle_.back();
            break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
    }
}

void Input::move(Point position) {
    if (!pressed_ && !stageRect.contains(position)) return;
    // A drag goes on outside the window, but what is dragged stays in sight.
    stage_.pointerMove({std::clamp(position.x, 0.0, stageWidth - 0.1), std::clamp(position.y, 0.0, stageHeight - 0.1)});
}

void Input::press(Point position) {
    pressed_ = true;
    stage_.pointerPress(position);
}

void Input::release(Point position) {
    if (!pressed_) return;
    pressed_ = false;
    stageRect.contains(position) ? stage_.pointerRelease(position) : leave();
}

void Input::leave() {
    pressed_ = false;
    stage_.pointerLeave();
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_LEAVE:
            if (!pressed_) leave();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release will go to another window.
            if (pressed_) leave();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: setMinimised(false); break;
    }
}

void Input::setMinimised(bool minimised) {
    if (minimised == minimised_) return;
    minimised_ = minimised;
    if (pressed_) leave();
    minimised ? lifecycle_.background() : lifecycle_.foreground();
}

}  // namespace vantorels::platform
