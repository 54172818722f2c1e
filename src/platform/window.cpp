#include "platform/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace vantorels::platform {
namespace {

template <typename Object>
Object* required(Object* object) {
    if (!object) throw std::runtime_error(std::string("cannot show the window: ") + SDL_GetError());
    return object;
}

// Where it finds no display, SDL falls back on drivers whose windows nobody can see.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// In the stage's proportions, and most of the screen.
SDL_Point firstSize() {
    constexpr double share = 0.8;
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    const double scale = std::max(1.0, share * std::min(screen.w / stageWidth, screen.h / stageHeight));
    return {static_cast<int>(stageWidth * scale), static_cast<int>(stageHeight * scale)};
}

}  // namespace

Window::Window(const Options& options) {
    if (!video_.running() || !hasDisplay()) {
        throw std::runtime_error("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // By default SDL behaves like an action game, which has the machine to itself.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The painter has made the pixels already. X11 takes just those that changed; through OpenGL, every tick of the
    // clock would cost a whole frame.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_EnableScreenSaver();
    SDL_StopTextInput();

    const SDL_Point size = firstSize();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(required(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            size.x, size.y, flags)));
    SDL_SetWindowMinimumSize(window_.get(), stageWidth / 2, stageHeight / 2);
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

render::PixelRect Window::pixels() const {
    const SDL_Surface* surface = required(SDL_GetWindowSurface(window_.get()));
    return {0, 0, surface->w, surface->h};
}

Point Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return {1.0 * size.x, 1.0 * size.y};
}

std::chrono::microseconds Window::refreshInterval() const {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return std::chrono::microseconds(1'000'000 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRate));
}

void Window::show(const render::Image& image, render::PixelRect changed) {
    SDL_Surface* surface = required(SDL_GetWindowSurface(window_.get()));
    changed = changed.intersected(image.box()).intersected({0, 0, surface->w, surface->h});
    if (changed.empty()) return;
    const SDL_Rect part{changed.x, changed.y, changed.w, changed.h};
    auto* target =
        static_cast<char*>(surface->pixels) + part.y * surface->pitch + part.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGB888, image.row(part.y) + part.x,
                      image.width * sizeof(std::uint32_t), surface->format->format, target, surface->pitch);
    SDL_UpdateWindowSurfaceRects(window_.get(), &part, 1);
}

void Window::setHandCursor(bool hand) {
    if (hand != showsHand_) SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
    showsHand_ = hand;
}

}  // namespace vantorels::platform
