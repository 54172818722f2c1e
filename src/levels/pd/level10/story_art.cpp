// The cut-scenes before and after the night on the freighter.
#include "levels/pd/framework/art.h"
#include "levels/pd/level10/art.h"

namespace vantorels::levels::pd::level10 {

using namespace art;
using namespace art::people;

namespace {

// The freighter at anchor off the harbour mouth, her deck lit, and the police launch coming up under her stern.
Picture atAnchor() {
    Picture night;
    night.fill(box(viewRect), downwards(viewRect, rgb(0x0A1226), rgb(0x1E2A44)));
    for (int star = 0; star < 40; ++star)
        night.fill(circle({(star * 97 % 700) + 9.0, (star * 53 % 200) + 10.0}, star % 3 ? 1.2 : 2), white.faded(0.6));
    night.fill(box({0, 300, viewRect.w, viewRect.h - 300}),
               downwards({0, 300, viewRect.w, viewRect.h - 300}, rgb(0x14223A), rgb(0x060A14)));
    night.add(freighterAtAnchor(0.9), {380, 300});
    for (double x = 140; x < 640; x += 46) night.stroke(line({x, 330}, {x + 26, 330}), floodlight.faded(0.4), 2);
    night.add(wake(160), {120, 352})
        .solid(svg("M60 338H150L170 326L160 356H70z"), houseWhite.darker(0.2), 2)
        .solid(box({86, 316, 40, 22}, 3), houseWhite.darker(0.1), 1.5)
        .ball({100, 306}, 5, sapphire, 1);
    return night.overlay(ui::vignette(viewRect));
}

// On a container door, by the floodlight: the ring's gull scratched into the paint.
Picture gullOnTheDoor() {
    Picture door;
    door.fill(box(viewRect), painted(0x2C5A9A).base);
    for (double x = 20; x < viewRect.w; x += 30)
        door.stroke(line({x, 0}, {x, viewRect.h}), painted(0x2C5A9A).dark.faded(0.5), 8);
    door.icon("seagull", around({359, 220}, 220), white.faded(0.8))
        .glow(around({300, 120}, 600, 300), floodlight.faded(0.3));
    return door.overlay(ui::vignette(viewRect));
}

// The reefer's door open, its frost breathing out, and the stowaway stepping out to Prandel.
Picture freed(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main1")
        .stillAtEnd()
        .glow(around({470, 330}, 300, 200), rgb(0xC8E8FF, 0.35))
        .add(figure(stowaway, {.stance = Stance::Standing, .mood = Mood::Worried, .facing = Facing::Left}), {520, foot},
             0.6)
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Calm, .facing = Facing::Right}), {220, foot},
             0.6);
}

// On deck, the stowaway points out over the water to the old sea fort, where the ring's chief hides.
Picture pointsToTheFort(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main3")
        .stillAtEnd()
        .add(figure(stowaway, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Right}), {360, foot},
             0.6)
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Stern, .facing = Facing::Right}), {220, foot},
             0.6);
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    openingScene(art, {{atAnchor(), "pd10_anchor"}, {gullOnTheDoor(), "pd10_gull"}});
    closingScene(art, {{freed(art), "pd10_freed"}, {pointsToTheFort(art), "pd10_fort"}});
}

}  // namespace vantorels::levels::pd::level10
