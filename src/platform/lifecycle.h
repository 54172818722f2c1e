// What the desktop tells the app, apart from the pointer.
#pragma once

#include <functional>

namespace vantorels::platform {

struct Lifecycle {
    std::function<void()> back;        // Escape
    std::function<void()> background;  // minimised; merely losing the focus is not that
    std::function<void()> foreground;  // restored
    std::function<void()> close;       // the window is closed, or the process is asked to end
};

}  // namespace vantorels::platform
