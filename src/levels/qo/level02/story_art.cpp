#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level02/art.h"

namespace vantorels::levels::qo::level02 {
namespace {

using namespace art;
using namespace art::people;

// A slice of a scene, from top to bottom. A panel widens it to its own shape.
constexpr Rect upright(double x) {
    return around({x, stageHeight / 2}, 500, stageHeight);
}

comic::Panel portrait(const Person& person, const Acting& acting, const Material& rays) {
    return {comic::burst(rays).add(bust(person, acting), {359, 484}, 1.3), upright(359)};
}

Picture managersCellar() {
    const Place place = cellar();
    Picture picture = place.backdrop;
    picture.add(tunnelMouth().closed(), {190, 240}, 0.6)
        .add(goldBars(5), {560, 400}, 1.3)
        .add(goldBars(3), {380, 372}, 1.1);
    return picture.overlay(place.light);
}

}  // namespace

Picture goldBars(int rows) {
    Picture stack;
    stack.contactShadow({}, 34.0 * rows);
    for (int row = 0; row < rows; ++row) {
        for (int bar = 0; bar < rows - row; ++bar) {
            const Point foot{32 * (bar - (rows - row - 1) / 2.0), -14.0 * row};
            stack.solid(
                polygon({foot + Point{-16, 0}, foot + Point{-12, -14}, foot + Point{12, -14}, foot + Point{16, 0}}),
                gold, 1.2);
        }
    }
    return stack;
}

ClipArt popUp(std::string_view text) {
    ClipArt message(2);
    message.label("s2", 1).label("s3", 2);
    message
        .put(Picture().fill(box(viewRect), black.faded(0.55)).add(bust(people::qo, {.mood = Mood::Stern}), {150, 482}))
        .on(1);
    message.put(speech(text, {280, 150, 380, 140}, {225, 320}), "text1").on(1);
    message.put(ui::textButton("ok", 130, 42, ui::Emphasis::Primary), "btn").at(Point{490, 336}).on(1);
    return message;
}

void drawComics(LevelArt& art) {
    const Picture street = art.screen("main1").still();
    const Picture hall = art.screen("main2").still();
    const Picture strongroom = art.screen("main3").still().add(valveWheel(brass, 6), {359, 246}, 0.8);
    const Picture moneyBag = Picture().fit(goldBars(1), around({}, 90));

    Picture thief = comic::burst(sapphire.darker(0.2));
    thief.add(figure(banker, {.stance = Stance::Running, .mood = Mood::Sly}).silhouette(rgb(0x0B0A14)), {372, 420},
              1.05);
    thief.add(goldBars(2), {320, 456}, 1.3).add(goldBars(1), {420, 446}, 1.3, 12);

    introComic(art, {{"qo2_robbery",
                      {{street, upright(359)}, {strongroom, around({359, 240}, 190, 290)}, {thief, upright(359)}}},
                     {"qo2_ghosts",
                      {{Picture(hall)
                            .add(figure(banker, {.stance = Stance::HandsUp, .mood = Mood::Worried}), {470, 470})
                            .add(figure(policeman, {.mood = Mood::Shocked}), {220, 476})
                            .add(icon("ghost", glass), Pose{.x = 330, .y = 120, .rotation = -10, .alpha = 0.85}),
                        upright(359)},
                       portrait(people::qo, {.mood = Mood::Sly, .facing = Facing::Left}, ruby)}}});

    const Picture hideout = managersCellar();
    outroComic(art,
               {{"qo2_tunnel",
                 {{art.screen("main6").still().add(figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}),
                                                   {290, 460}, 0.9),
                   upright(340)},
                  {Picture(hideout).add(
                       figure(banker, {.stance = Stance::Holding, .mood = Mood::Happy, .held = moneyBag}), {440, 456}),
                   upright(468)},
                  portrait(banker, {.mood = Mood::Shocked, .facing = Facing::Left}, amber)}},
                {"mystery_solved",
                 {{Picture(hideout)
                       .add(figure(people::qo, {.stance = Stance::Pointing, .mood = Mood::Stern}), {196, 462})
                       .add(figure(policeman, {.mood = Mood::Stern, .facing = Facing::Left}), {556, 456})
                       .add(figure(banker, {.stance = Stance::HandsUp, .mood = Mood::Worried, .facing = Facing::Left}),
                            {424, 468}),
                   upright(370)},
                  portrait(people::qo, {.mood = Mood::Happy, .facing = Facing::Left}, gold)}}});
}

}  // namespace vantorels::levels::qo::level02
