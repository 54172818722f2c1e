// The comic that opens the case: told in pictures, with few words.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level05/art.h"

namespace vantorels::levels::qo::level05 {

using namespace art;
using namespace art::people;

namespace {

// The boiler's pressure dial, its needle deep in the red.
Picture pressureDial() {
    Picture dial;
    dial.ball({}, 120, brass, 3).solid(circle({}, 100), paper, 2);
    dial.fill(svg("M0 0L70.7-70.7A100 100 0 0 1 100 0z"), ruby.base);
    for (int tick = 0; tick <= 8; ++tick) {
        const double angle = -225 + 33.75 * tick;
        dial.stroke(line(polar(80, angle), polar(96, angle)), ink, 4);
    }
    return dial.stroke(line({0, 0}, {80, -32}), ink, 8).ball({}, 14, iron, 2);
}

Picture bathhouseAtNight() {
    Picture page = landscape(Sky::Night, Distance::Mountains, {0, 0, viewRect.w, 330});
    page.add(texture({Pattern::Flagstones, stone.darker(0.3)}, {0, 330, viewRect.w, 150}));
    page.icon("pagoda", around({359, 250}, 300, 260), lacquer.darker(0.2));
    page.add(steamBurst(160), {300, 140}).add(steamBurst(120), {430, 120});
    return page.overlay(vignette());
}

}  // namespace

Picture steamBurst(double size) {
    Picture burst;
    for (int puff = 0; puff < 7; ++puff) {
        const Point at = polar(size * 0.25, 360.0 * puff / 7);
        burst.glow(around(at, size * 0.8, size * 0.7), white.faded(0.75));
    }
    return burst.glow(around({}, size, size * 0.9), white.faded(0.6));
}

void drawComic(LevelArt& art) {
    const Picture gauge = comic::burst(ruby)
                              .add(pressureDial(), {359, 250}, 1.2)
                              .add(steamBurst(200), {220, 120})
                              .add(steamBurst(160), {500, 110});
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {560, 460}, 0.8);
    introComic(art, {{"qo5_steam", {{bathhouseAtNight(), panelMiddle}, {gauge, panelMiddle}}},
                     {"qo5_bathhouse", {{arriving, panelMiddle.moved({60, 0})}}}});
}

}  // namespace vantorels::levels::qo::level05
