#include "platform/desktop_device.h"

#include <chrono>
#include <iostream>

#include <SDL.h>

namespace vantorels::platform {

std::int64_t DesktopDevice::epochMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double DesktopDevice::random() {
    return std::uniform_real_distribution<>()(engine_);
}

void DesktopDevice::openOutside(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) return;
    // SDL hands the address to xdg-open as one argument, and does not wait for it.
    if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "vantorels: cannot open " << url << ": " << SDL_GetError() << '\n';
}

}  // namespace vantorels::platform
