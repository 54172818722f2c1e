// The controls and panels that the hub, the menus and the levels share: black lacquer, a brass rim, cream lettering.
// Everything is drawn around the origin unless it takes a rectangle.
#pragma once

#include <string_view>

#include "art/clip_art.h"

namespace vantorels::art::ui {

inline constexpr Color cream = rgb(0xF4E7C3);
inline constexpr Color accent = rgb(0xE5B23C);

enum class Sign {
    Home,
    Pause,
    Sound,
    Info,
    Hint,
    Close,
    Up,
    Down,
    ClimbDown,  // a ladder: a way to climb down, which is not the way back
    Left,
    Right,
    Play,
    Tick,
    Again,
    Help,
    Menu,
    Settings,
    Language,
    Star,
    Video,
    Book,
    Games,
    Plus
};

// The one choice on a screen that most players want is Primary.
enum class Emphasis { Plain, Primary };

Picture sign(Sign which, Color color = cream);  // 100 units across
Picture roundButton(Sign which, double diameter = 40, Emphasis emphasis = Emphasis::Plain);
Picture pill(const Rect& area, Emphasis emphasis = Emphasis::Plain);
// A text clip on a pill.
ClipArt textButton(std::string_view key, double width = 150, double height = 42, Emphasis emphasis = Emphasis::Plain);

Picture panel(const Rect& area);
// Darkens the stage behind a panel and keeps the pointer from it. It reaches well past the stage on every side.
Picture veil();
Picture vignette(const Rect& area = stageRect);
// A gloved hand with its fingertip at the origin, about 55 units long at scale 1.
Picture pointingHand(double scale);
// The hand, with ripples round its fingertip.
Picture tapSign();
Picture coins(double size);

}  // namespace vantorels::art::ui
