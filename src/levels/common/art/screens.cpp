#include "levels/common/art/screens.h"

#include "art/texts.h"
#include "levels/common/art/how_to_play.h"
#include "levels/common/art/hud.h"
#include "levels/common/room.h"

namespace vantorels::levels {

using namespace art;
using ui::Emphasis;

namespace {

constexpr Color night = rgb(0x07050B);
constexpr double middle = stageWidth / 2;

Picture under(const Picture& backdrop, const Paint& shade) {
    return Picture().fill(box(stageRect), night).overlay(backdrop).fill(box(stageRect), shade);
}

Picture coverUnder(const LevelLook& look, const Paint& shade) {
    return under(look.cover, shade);
}

// Two brass rules that taper away from a gap in the middle of the stage.
Picture flourish(double y, double gap, double length) {
    Picture rule;
    rule.fill(polygon({{10, -1.2}, {length, 0}, {10, 1.2}}), brass.light).fill(regularPolygon({}, 4.5, 4), brass.light);
    return Picture().add(rule, Point{middle + gap / 2, y}).add(rule, {middle - gap / 2, y}, 1, 180);
}

ClipArt levelSeal(int number) {
    Picture seal;
    seal.dropShadow(circle({}, 44), 4)
        .solid(star({}, 44, 48, 28), brass, 1.5)
        .outlined(circle({}, 40), radial({-10, -14}, 62, rgb(0x8E2A26), rgb(0x3A0C10)), 1.5)
        .stroke(circle({}, 36.5), brass.light.faded(0.6), 1)
        .text(std::to_string(number), around({0, 10}, 54, 40), {.size = 34});
    return textClip("level", around({0, -17}, 52, 18), {.size = 13, .color = brass.light}, seal);
}

}  // namespace

ClipArt titleScreen(const LevelLook& look, std::string_view bylineKey) {
    const Paint dusk = movie::LinearGradient{
        {},
        {0, stageHeight},
        {{0, night.faded(0.25)}, {0.3, night.faded(0.1)}, {0.58, night.faded(0.72)}, {1, night.faded(0.92)}}};
    ClipArt screen;
    screen.put(coverUnder(look, dusk).add(flourish(256, 230, 170)));
    screen.put(levelSeal(look.number)).at(Point{middle, 184});
    screen.put(
        textClip(bylineKey, around({middle, 256}, 200, 30), {.size = 20, .color = brass.light, .outline = night}));
    screen.put(textClip(look.titleKey, around({middle, 303}, 720, 64), {.size = 46, .outline = night}));
    screen.put(ui::textButton("play", 220, 52, Emphasis::Primary), "btnPlay").at(Point{middle, 376});
    screen.put(ui::textButton("continue", 220, 44), "btnContinue").at(Point{middle, 434});
    screen.put(frontControls(true));
    return screen;
}

ClipArt instructionScreen(const LevelLook& look) {
    constexpr Rect area{36, 64, 728, 372};
    ClipArt screen;
    screen.put(coverUnder(look, night.faded(0.6)).add(ui::panel(area)).add(flourish(102, 310, 150)));
    screen.put(textClip("howto_heading", around({middle, 102}, 280, 42), {.size = 28, .color = brass.light}), "inst1");
    screen.put(howToPlay(look.options.strip), "howto").at(Point{middle, 262});
    screen.put(ui::textButton("play", 200, 50, Emphasis::Primary), "backbtn").at(area.at(0.5, 1));
    screen.put(frontControls(look.options.coinsOnInstructions));
    return screen;
}

ClipArt completionScreen(const LevelLook& look) {
    ClipArt screen;
    if (look.closings.empty()) {
        screen.put(under(look.cover, night.faded(0.55)));
    } else {
        std::vector<Picture> closings;
        for (const Picture& closing : look.closings) closings.push_back(under(closing, night.faded(0.55)));
        screen.put(flipbook(closings), std::string(closingName)).untouchable();
    }
    screen.put(ClipArt(), "congUI").at(stageRect.centre());
    return screen;
}

}  // namespace vantorels::levels
