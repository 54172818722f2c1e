// The game's window: it shows an image and a cursor.
#pragma once

#include <chrono>
#include <string>

#include "platform/sdl_subsystem.h"
#include "render/image.h"
#include "render/owned.h"

namespace vantorels::platform {

class Window {
public:
    struct Options {
        std::string title;
        bool fullscreen = false;
    };

    // Throws std::runtime_error if there is no display to open it on.
    explicit Window(const Options& options);

    // Its size in the display's own pixels, and in the units that pointer events use; they differ on dense displays.
    render::PixelRect pixels() const;
    Point size() const;
    std::chrono::microseconds refreshInterval() const;

    // `changed` is the part of the window that has to be brought up to date.
    void show(const render::Image& image, render::PixelRect changed);
    void setHandCursor(bool hand);

private:
    SdlSubsystem video_{SDL_INIT_VIDEO};
    render::Owned<SDL_Window, SDL_DestroyWindow> window_;
    render::Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    bool showsHand_ = false;
};

}  // namespace vantorels::platform
