// Keeps one of SDL's subsystems running.
#pragma once

#include <SDL.h>

namespace vantorels::platform {

class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSubsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace vantorels::platform
