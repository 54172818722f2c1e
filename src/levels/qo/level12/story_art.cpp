// The comics that open and close the case.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level12/art.h"

namespace vantorels::levels::qo::level12 {

using namespace art;
using namespace art::people;

namespace {

Picture lakeAtDawn() {
    Picture lake = landscape(Sky::Dusk, Distance::Mountains, {0, 0, viewRect.w, 300});
    // Still water: pale with the dawn under the far shore, darker towards the viewer, with long thin ripples on it.
    const Material water = lakeBlue.darker(0.3);
    lake.fill(box({0, 300, viewRect.w, 180}),
              movie::LinearGradient{{0, 300}, {0, 480}, {{0, water.light}, {0.35, water.base}, {1, water.dark}}});
    for (int ripple = 0; ripple < 14; ++ripple) {
        const double y = 312 + ripple * ripple * 0.85;
        const double x = 40.0 + (ripple * 197) % 620;
        const double half = 30 + ripple * 5;
        lake.stroke(line({x - half, y}, {x + half, y}), water.light.faded(0.5), 1.5 + ripple * 0.15);
    }
    for (const double x : {120.0, 260.0, 560.0}) lake.add(firTree(foliage.darker(0.3)), {x, 320}, 0.7);
    return lake.overlay(vignette());
}

Picture nettedBirds() {
    Picture page = lakeAtDawn();
    for (int bird = 0; bird < 3; ++bird) page.add(icon("heron", birch), {300.0 + 60 * bird, 380}, 0.9);
    return page.add(icon("fishing-net", ebony.light), {360, 360}, 2.4);
}

Picture poacher(Mood mood) {
    constexpr Person man{.build = Build::Heavy,
                         .skin = tanSkin,
                         .hairColor = ebony,
                         .whiskers = Whiskers::Beard,
                         .coat = Coat::Overcoat,
                         .coatColor = moss,
                         .trim = rust};
    return bust(man, {.mood = mood});
}

}  // namespace

void drawComics(LevelArt& art) {
    const Picture caught =
        comic::burst(moss).add(poacher(Mood::Sly), {359, 484}, 1.1).add(netGunPicture(), {470, 380}, 1.6);
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {480, 460}, 0.8);
    introComic(art, {{"qo12_birds", {{nettedBirds(), panelMiddle}, {caught, panelMiddle}}},
                     {"qo12_cabin", {{arriving, panelMiddle.moved({60, 0})}}}});

    Picture free = lakeAtDawn();
    for (int bird = 0; bird < 5; ++bird)
        free.add(icon("heron", birch), {160.0 + 90 * bird, 120.0 + 30 * (bird % 2)}, 0.7);
    free.add(vintageCar(rust), {359, 430}, 0.8);
    const Picture pleased = comic::burst(lakeBlue)
                                .add(bust(people::qo, {.mood = Mood::Happy}), {359, 484}, 1.05)
                                .add(netGunPicture(), {470, 380}, 1.4);
    outroComic(art, {{"qo12_free", {{free, panelMiddle}, {pleased, panelMiddle}}}});
}

}  // namespace vantorels::levels::qo::level12
