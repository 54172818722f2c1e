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
        if (running) {
            // The gate stands open, dark, and the water pours out of it in white streaks and foams at its foot, then
            // runs off over the snow: no ice is left on it.
            const Rect fall = sluice.inset(6);
            valley.plate(sluice, painted(0x1E2A36), 4, 1.5).fill(box(fall), rgb(0x3B7FC0));
            for (int streak = 0; streak < 4; ++streak) {
                const double x = fall.x + fall.w * (0.14 + 0.24 * streak);
                for (double y = fall.y + 4 * streak; y < fall.bottom() - 10; y += 12) {
                    const double lean = static_cast<int>((y - fall.y) / 12) % 2 == 0 ? 2.5 : -2.5;
                    valley.stroke(line({x - lean, y}, {x + lean, y + 12}), rgb(0xDDEEFA), 2.5);
                }
            }
            valley.fill(
                svg("M" + std::to_string(sluice.x - 6) + " 340L" + std::to_string(sluice.right() + 6) + " 340L" +
                    std::to_string(sluice.right() + 40) + " 480L" + std::to_string(sluice.x - 40) + " 480Z"),
                rgb(0x4A90D0));
            for (int bubble = 0; bubble < 6; ++bubble)
                valley.ball({sluice.x + 5 + 10.0 * bubble, sluice.bottom() + (bubble % 2 == 0 ? -2.0 : 4.0)}, 8, paper,
                            1);
        } else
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
