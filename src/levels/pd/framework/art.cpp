#include "levels/pd/framework/art.h"

#include <algorithm>

#include "art/places/decor.h"
#include "art/texts.h"
#include "levels/common/art/hud.h"

namespace vantorels::levels::pd {

using namespace art;

namespace {

constexpr Color harbourNight = rgb(0x040D1E);
constexpr Material patrolBlue{rgb(0x3F6FA8), rgb(0x1C3D6B), rgb(0x0B1C38)};

// The buttons sit on the dashboard of a patrol car: dark steel, with a bar of blue and red lights along its top.
Picture dashboard(const Rect& area) {
    const Rect bar{area.x + 14, area.y - 3, area.w - 28, 6};
    return Picture()
        .dropShadow(box(area, 12), 4)
        .outlined(box(area, 12), downwards(area, patrolBlue.base, harbourNight), 1.5)
        .stroke(box(area.inset(3), 9), patrolBlue.light.faded(0.35), 1)
        .solid(box(bar.cell(0, 2, 1), 3), sapphire.lighter(0.2), 1)
        .solid(box(bar.cell(1, 2, 1), 3), ruby.lighter(0.1), 1)
        .glow(bar.cell(0, 2, 1).inset(-10, -6), rgb(0x4A9CFF, 0.5))
        .glow(bar.cell(1, 2, 1).inset(-10, -6), rgb(0xFF4A4A, 0.4));
}

// Tape across the corners of the screens before and after play, clear of their buttons.
Picture cordonedOff() {
    return Picture()
        .add(policeTape(300), Point{70, 420}, 1, 38)
        .add(policeTape(300), Point{730, 420}, 1, -38)
        .add(policeTape(240), Point{-10, 120}, 1, -42);
}

void drawTemplate(ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames) {
    ClipArt controls;
    const int buttons = look.options.infoButton ? 4 : 3;
    controls.put(dashboard({6, hudMiddle - 24, 46.0 + 44 * buttons - 22, 48}));
    controls.put(buttonRow(look.options));
    drawChrome(gameMc, movie, look, frames, "byline_pd", controls);
    gameMc.put(cordonedOff()).on(frames.start);
    gameMc.put(cordonedOff()).on(frames.cong);
}

constexpr Rect film{0, 40, stageWidth, 350};

double stillScale() {
    return std::max(film.w / viewRect.w, film.h / viewRect.h);
}

// The stills of a wide picture, between its dark bars. The first is there as the cut-scene opens, straight from the
// screen before it; each after it fades up from the dark.
ClipArt reel(const std::vector<Still>& stills) {
    constexpr int fadeFrames = 9;
    ClipArt reel(static_cast<int>(stills.size()) + 1);
    reel.put(Picture().fill(box(stageRect), black), "backbtn");
    int frame = 0;
    for (const Still& still : stills) {
        const double scale = stillScale();
        const Picture picture =
            Picture().within(box(film), still.picture, posed(film.centre() - viewRect.centre() * scale, scale));
        if (frame == 0)
            reel.put(picture).on(++frame).untouchable();
        else {
            ClipArt shown(fadeFrames);
            shown.put(picture);
            shown.put(Picture().fill(box(film), black)).fadeOut(1, fadeFrames);
            reel.put(shown.playsOnce()).on(++frame).untouchable();
        }
        reel.put(textClip(still.caption, {156, film.bottom() + 10, 500, 72},
                          {.size = 19, .color = paper.light, .wraps = true}),
                 "txt")
            .on(frame)
            .untouchable();
    }
    reel.put(Picture().icon("play-button", around({752, 437}, 40), patrolBlue.lighter(0.3))).untouchable();
    reel.put(ui::textButton("skip", 136, 44), "skipbtn").at(Point{78, 437});
    return reel;
}

}  // namespace

Rect stillArea() {
    const double scale = stillScale();
    return around(viewRect.centre(), film.w / scale, film.h / scale);
}

Picture wake(double length) {
    Picture trail;
    for (int line = 0; line < 3; ++line)
        trail.stroke(
            svg("M0 " + std::to_string(line * 6) + "Q" + std::to_string(-length / 2) + " " +
                std::to_string(line * 10 + 6) + " " + std::to_string(-length) + " " + std::to_string(line * 16 + 10)),
            white.faded(0.45 - line * 0.1), 3);
    return trail;
}

Picture policeLaunch() {
    const Path hull = svg("M-90-26H80L104-40L92-6Q86 8 66 10H-80Q-96 0-90-26z");
    Picture launch;
    launch.solid(box({-40, -66, 70, 40}, 4), paper, 2)
        .fill(box({-32, -58, 54, 14}), rgb(0x1A2A3A))
        .column(box({-6, -90, 6, 24}), steel, 1)
        .glow(around({-3, -94}, 60), rgb(0x4A8AFF, 0.6))
        .ball({-3, -94}, 6, sapphire, 1)
        .solid(hull, painted(0x1F3A66), 2.2);
    return launch;
}

SeriesLook look() {
    return {.key = "pd", .stretch = 1.15, .drawTemplate = drawTemplate};
}

void openingScene(LevelArt& art, const std::vector<Still>& stills) {
    art.story("promo1", reel(stills), "startPromo");
}

void closingScene(LevelArt& art, const std::vector<Still>& stills) {
    art.story("promo2", reel(stills), "endPromo");
}

}  // namespace vantorels::levels::pd
