// The comics that open and close the perfumery.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level04/art.h"

namespace vantorels::levels::qo::level04 {

using namespace art;
using namespace art::people;

namespace {

constexpr Person perfumer{.build = Build::Slim,
                          .hairColor = silver,
                          .whiskers = Whiskers::Moustache,
                          .hat = Hat::Bowler,
                          .hatColor = ebony,
                          .coat = Coat::Overcoat,
                          .coatColor = painted(0x6A2A44),
                          .trim = blush};

// The necklace held up to the lamp: its heart is glass, and a scent of roses rises from it.
Picture fakeHeart() {
    return comic::burst(roseMadder)
        .add(bust(bride, {.mood = Mood::Shocked}), {290, 484}, 1.15)
        .add(necklacePicture(Heart::Glass), {475, 215}, 0.85)
        .add(icon("rose", blush), Pose{.x = 475, .y = 100, .scaleX = 0.6, .scaleY = 0.6, .rotation = 12, .alpha = 0.9});
}

Picture thinking() {
    return comic::burst(amber)
        .add(bust(people::qo, {.mood = Mood::Stern}), {345, 484}, 1.05)
        .add(icon("perfume-bottle", roseMadder), {240, 220}, 1.0)
        .add(icon("magnifying-glass", brass), {480, 220}, 1.0);
}

// The bathhouse across the street, steam pouring from its roof.
Picture steamingBathhouse() {
    Picture street = landscape(Sky::Night, Distance::City, viewRect);
    street.plate(around({359, 330}, 420, 300), painted(0xC8B89A), 8, 3)
        .add(doorway(walnut, 110, 190, rgb(0xFFF2D8)), {359, 480})
        .add(litWindow(walnut, 56, 78), {240, 330})
        .add(litWindow(walnut, 56, 78), {478, 330})
        .plate(around({359, 226}, 140, 50), sapphire, 8, 2)
        .icon("bathtub", around({359, 226}, 40), paper);
    for (const double x : {260.0, 359.0, 460.0}) street.add(icon("steam", rgb(0xFFFFFF, 0.8)), {x, 130}, 1.2);
    return street.overlay(vignette());
}

}  // namespace

void drawComics(LevelArt& art) {
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {250, 468}, 0.9);
    introComic(art, {{"qo4_glass", {{fakeHeart(), panelMiddle}}},
                     {"qo4_scent", {{thinking(), panelMiddle}, {arriving, panelMiddle.moved({-100, 0})}}}});

    // The till's drawers and the tester cabinet stand open, as the player left them.
    const Picture caught = art.screen("main1")
                               .stillAtEnd({{"zoom2", drawers(walnut, brass)}, {"zoom6", wallCabinet(mahogany, gold)}})
                               .add(figure(perfumer, {.stance = Stance::Running, .mood = Mood::Worried}), {440, 468})
                               .add(figure(people::qo, {.stance = Stance::Pointing, .mood = Mood::Stern}), {230, 470});
    const Picture fleeing =
        steamingBathhouse().add(figure(perfumer, {.stance = Stance::Running, .mood = Mood::Worried}), {300, 490}, 0.6);
    outroComic(art, {{"qo4_flight", {{caught, panelMiddle}, {fleeing, panelMiddle}}}});
}

}  // namespace vantorels::levels::qo::level04
