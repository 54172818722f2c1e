// Everything that the game needs from the machine, handed in so that it can be played without one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio.h"
#include "platform/package.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "storage/save_folder.h"

namespace vantorels::platform {

class Device {
public:
    virtual ~Device() = default;

    virtual std::int64_t epochMillis() const = 0;
    virtual double random() = 0;  // uniform in [0, 1)
    // Opens a web page or the mail composer outside the app.
    virtual void openOutside(const std::string& url) = 0;
    // The app ends when the running handler has returned.
    virtual void quit() = 0;
};

struct Services {
    Device& device;
    Audio& audio;
    Web& web;
    storage::SaveFolder& saves;
    const Settings& settings;
    const Package& package;
};

}  // namespace vantorels::platform
