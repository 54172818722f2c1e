#include "platform/input.h"

#include <gtest/gtest.h>

namespace vantorels::platform {
namespace {

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event window(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

// What the game hears of these events in a window of 1600 by 480.
std::string heardOf(const std::vector<SDL_Event>& events) {
    std::string heard;
    const auto note = [&heard](std::string word) { return [&heard, word](auto&&...) { heard += word + ";"; }; };
    stage::Stage stage;
    stage.root().on(stage::Pointer::Press, [&](const stage::PointerEvent& event) {
        note("press " + std::to_string(int(event.position.x)) + " " + std::to_string(int(event.position.y)))();
    });
    stage.root().on(stage::Pointer::Release, note("release"));
    stage.root().on(stage::Pointer::Leave, note("leave"));
    Input input(stage, {.back = note("back"), .background = note("background"), .foreground = note("foreground")});
    for (const SDL_Event& event : events) input.handle(event, {1600, 480});
    return heard;
}

TEST(Input, EveryPressEndsInOneReleaseOrLeave) {
    const SDL_Event down = button(SDL_MOUSEBUTTONDOWN, 400, 120);
    const SDL_Event up = button(SDL_MOUSEBUTTONUP, 400, 120);
    const SDL_Event out = window(SDL_WINDOWEVENT_LEAVE);
    EXPECT_EQ(heardOf({down, up, out}), "press 200 120;release;leave;");
    EXPECT_EQ(heardOf({down, out, motion(-50, 9), motion(50, 9), up}), "press 200 120;release;");
    EXPECT_EQ(heardOf({down, out, button(SDL_MOUSEBUTTONUP, 1700, 120)}), "press 200 120;leave;");
    EXPECT_EQ(heardOf({down, window(SDL_WINDOWEVENT_FOCUS_LOST), up}), "press 200 120;leave;");
    EXPECT_EQ(heardOf({down, window(SDL_WINDOWEVENT_MINIMIZED), up}), "press 200 120;leave;background;");
    EXPECT_EQ(heardOf({button(SDL_MOUSEBUTTONDOWN, 9, 9, SDL_BUTTON_RIGHT), up}), "");
}

TEST(Input, OnlyMinimisingIsGoingToTheBackground) {
    const SDL_Event restored = window(SDL_WINDOWEVENT_RESTORED);
    const SDL_Event minimised = window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(heardOf({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MAXIMIZED), restored}), "");
    EXPECT_EQ(heardOf({minimised, minimised, window(SDL_WINDOWEVENT_SHOWN), restored}), "background;foreground;");
}

TEST(Input, EscapeIsBackOnceHoweverLongItIsHeld) {
    EXPECT_EQ(heardOf({key(SDLK_a), key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1)}), "back;");
}

}  // namespace
}  // namespace vantorels::platform
