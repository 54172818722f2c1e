// The real clock, real chance, and the desktop's own browser and mail program.
#pragma once

#include <random>

#include "platform/services.h"

namespace vantorels::platform {

class DesktopDevice final : public Device {
public:
    std::int64_t epochMillis() const override;
    double random() override;
    // Only web and mail addresses: some come from a server, and the opener would start any file it was given.
    void openOutside(const std::string& url) override;
    void quit() override { hasQuit_ = true; }

    bool hasQuit() const { return hasQuit_; }

private:
    std::mt19937_64 engine_{std::random_device()()};
    bool hasQuit_ = false;
};

}  // namespace vantorels::platform
