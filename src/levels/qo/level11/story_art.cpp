// The comics that open and close the case.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level11/art.h"
#include "levels/qo/level11/room.h"

namespace vantorels::levels::qo::level11 {

using namespace art;
using namespace art::people;

namespace {

Picture yardAtNight() {
    Picture yard = landscape(Sky::Night, Distance::City, {0, 0, viewRect.w, 320});
    yard.add(texture({Pattern::Concrete, tarmac}, {0, 320, viewRect.w, 160}));
    yard.add(art::tyres(4), {120, 470}, 1.4).add(vintageCar(rust), {520, 440}, 0.9).add(art::tyres(3), {660, 470}, 1.2);
    return yard.overlay(vignette());
}

Picture breaker(Mood mood) {
    constexpr Person man{.build = Build::Heavy,
                         .skin = tanSkin,
                         .hairColor = ebony,
                         .whiskers = Whiskers::Moustache,
                         .coat = Coat::Overcoat,
                         .coatColor = oilBlue,
                         .trim = hazard};
    return bust(man, {.mood = mood});
}

}  // namespace

void drawComics(LevelArt& art) {
    const Picture fileIcon = art.picture(file);
    const Picture hidden =
        comic::burst(oilBlue).add(breaker(Mood::Sly), {359, 484}, 1.1).add(fileIcon, {480, 380}, 1.6);
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {500, 460}, 0.8);
    introComic(art,
               {{"qo11_file", {{yardAtNight().add(fileIcon, {360, 300}, 1.2), panelMiddle}, {hidden, panelMiddle}}},
                {"qo11_yard", {{arriving, panelMiddle.moved({90, 0})}}}});

    Picture away = yardAtNight();
    // The truck drives off with its number plate screwed to the bumper.
    const Point truckAt{365, 400};
    constexpr double truckScale = 0.45;
    away.add(truckPicture(), truckAt, truckScale)
        .add(art.picture(numberPlate), truckAt + Point{-262, -79} * truckScale, truckScale * 0.3);
    const Picture pleased = comic::burst(hazard)
                                .add(bust(people::qo, {.mood = Mood::Happy}), {359, 484}, 1.05)
                                .add(fileIcon, {470, 380}, 1.4);
    outroComic(art, {{"qo11_away", {{away, panelMiddle}, {pleased, panelMiddle}}}});
}

}  // namespace vantorels::levels::qo::level11
