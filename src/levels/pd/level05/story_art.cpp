// The cut-scenes before and after the night on the pilot boat.
#include "levels/pd/framework/art.h"
#include "levels/pd/level05/art.h"

namespace vantorels::levels::pd::level05 {

using namespace art;
using namespace art::people;

namespace {

// The pilot boat races over the basin with the police launch behind her.
Picture chase() {
    Picture night = basinAtNight(2);
    night.add(wake(260), {560, 316}).add(pilotBoat(), {560, 312}, 0.7);
    night.add(wake(140), {170, 330}).add(policeLaunch(), {170, 326}, 0.9);
    night.glow(around({110, 300}, 260, 80), rgb(0x4A8AFF, 0.25));
    return night.overlay(ui::vignette(viewRect));
}

// The boat adrift, dark, and her dinghy rowing off into the night.
Picture adrift(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    Picture dinghy;
    dinghy.fill(svg("M-40 0H40L30 12H-30z"), rgb(0x141A22))
        .fill(circle({-12, -8}, 6), rgb(0x141A22))
        .fill(circle({12, -8}, 6), rgb(0x141A22))
        .stroke(line({-30, 2}, {-50, 14}), rgb(0x141A22), 3)
        .stroke(line({30, 2}, {50, 14}), rgb(0x141A22), 3);
    return art.screen("main1")
        .still()
        .add(dinghy, {560, 256}, 0.7)
        .add(figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}), {430, foot},
             0.58);
}

Picture underWay(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    // Prandel beside the helm, pointing to the compass that shows the chart's course, the basin going by beyond the
    // windows.
    return art.screen("main2").stillAtEnd().add(
        figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Calm, .facing = Facing::Left}), {540, foot}, 0.6);
}

// The course's end: the old lighthouse on its rock, flashing, and the boat making for it.
Picture lighthouse() {
    Picture night = basinAtNight(4);
    Picture tower;
    tower.solid(svg("M-40 0L-26-230H26L40 0z"), hullWhite, 2)
        .fill(box({-30, -160, 60, 20}), pilotRed.base)
        .fill(box({-34, -80, 68, 20}), pilotRed.base)
        .plate({-36, -270, 72, 40}, steel.darker(0.3), 4, 1.5)
        .fill(box({-26, -262, 52, 26}), rgb(0xFFF0B0))
        .solid(svg("M-44-270L0-300L44-270z"), steel.darker(0.3), 1.5);
    // On its rock before the far point of the basin, which it hides, so that the lighthouse of the course is the only
    // one; small enough that its lamp, and the beam that it sweeps over the basin, stand clear of the slide's bands.
    const Point foot{489, 296};
    night.solid(svg("M-115 4Q-75-26-5-20Q75-26 115 4z").transformed(posed(foot).matrix()), fieldstone.darker(0.3), 2);
    night.add(tower, foot, 0.62);
    const Point lamp = foot + Point{0, -249 * 0.62};
    night.glow(around(lamp, 200), rgb(0xFFF0B0, 0.6))
        .fill(polygon({lamp, {120, lamp.y - 32}, {120, lamp.y + 38}}), rgb(0xFFF0B0, 0.18));
    night.add(wake(200), {250, 350}).add(pilotBoat(), {250, 346}, 0.45);
    return night.overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    openingScene(art, {{chase(), "pd5_chase"}, {adrift(art), "pd5_adrift"}});
    closingScene(art, {{underWay(art), "pd5_course"}, {lighthouse(), "pd5_lighthouse"}});
}

}  // namespace vantorels::levels::pd::level05
