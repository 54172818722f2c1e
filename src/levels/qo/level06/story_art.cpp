// The comics that open and close the case.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level06/art.h"
#include "levels/qo/level06/room.h"

namespace vantorels::levels::qo::level06 {

using namespace art;
using namespace art::people;

namespace {

// The dam across its valley, with its spillway frozen or running.
Picture damInTheValley(bool running) {
    Picture valley = landscape(Sky::Storm, Distance::Mountains, {0, 0, viewRect.w, 300});
    valley.add(texture({Pattern::Concrete, damConcrete}, {120, 150, 480, 190}))
        .plate({120, 140, 480, 14}, damConcrete.lighter(), 2, 1.5)
        .add(texture({Pattern::Snow, snowdrift}, {0, 330, viewRect.w, 150}));
    for (int gate = 0; gate < 3; ++gate) {
        const Rect sluice{230.0 + 100 * gate, 190, 60, 150};
        if (running)
            valley.plate(sluice, painted(0x7FB8E0), 4, 1.5)
                .stroke(line(sluice.at(0.5, 0), sluice.at(0.5, 1)), paper.base, 4);
        else
            valley.plate(sluice, iceBlue.lighter(0.3), 4, 1.5)
                .icon("snowflake-2", around(sluice.centre(), 44), sapphire);
    }
    return valley.add(snowfall(3, 80)).overlay(vignette());
}

Picture saboteur(Mood mood) {
    constexpr Person man{.build = Build::Slim,
                         .skin = fairSkin,
                         .hairColor = ebony,
                         .eyewear = Eyewear::Mask,
                         .coat = Coat::Overcoat,
                         .coatColor = rubber,
                         .trim = iceBlue};
    return bust(man, {.mood = mood});
}

}  // namespace

void drawComics(LevelArt& art) {
    const Picture frozen = damInTheValley(false);
    const Picture culprit =
        comic::burst(iceBlue).add(saboteur(Mood::Sly), {359, 484}, 1.1).add(art.picture(snowBomb), {480, 380}, 1.4);
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {200, 470}, 0.8);
    introComic(art,
               {{"qo6_dam", {{frozen, panelMiddle}, {culprit, panelMiddle}}}, {"qo6_road", {{arriving, panelMiddle}}}});

    const Picture pleased = comic::burst(sapphire)
                                .add(bust(people::qo, {.mood = Mood::Happy}), {359, 484}, 1.05)
                                .add(art.picture(gateLever), {480, 380}, 1.4);
    outroComic(art, {{"qo6_free", {{damInTheValley(true), panelMiddle}, {pleased, panelMiddle}}}});
}

}  // namespace vantorels::levels::qo::level06
