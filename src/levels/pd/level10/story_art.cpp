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

// The reefer's door open, its frost breathing out, and the stowaway stepping out of it to Prandel.
Picture freed(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main1")
        .stillAtEnd({{"zoom15", reeferBox(false)}})
        .glow(around({470, 330}, 300, 200), rgb(0xC8E8FF, 0.35))
        .add(figure(stowaway, {.stance = Stance::Standing, .mood = Mood::Worried, .facing = Facing::Left}), {520, foot},
             0.6)
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Calm, .facing = Facing::Right}), {300, foot},
             0.6);
}

// At the freighter's rail the stowaway points out over the water to the old sea fort, a light in its tower.
Picture pointsToTheFort() {
    const double foot = stillArea().bottom() - 8;
    Picture night;
    night.fill(box(viewRect), downwards(viewRect, rgb(0x0A1226), rgb(0x2A3A5A)));
    for (int star = 0; star < 30; ++star)
        night.fill(circle({(star * 137 % 700) + 9.0, (star * star * 31 % 190) + 40.0}, star % 3 ? 1.2 : 2),
                   white.faded(0.6));
    const Rect sea{0, 250, viewRect.w, viewRect.h - 250};
    night.fill(box(sea), downwards(sea, rgb(0x0C1A30), rgb(0x02040A)))
        .stroke(line({0, 250}, {viewRect.w, 250}), rgb(0x6A7A9A, 0.5), 2);
    for (int wave = 0; wave < 5; ++wave)
        night.stroke(line({600.0 - wave * 8, 262.0 + wave * 14}, {640.0 + wave * 8, 262.0 + wave * 14}),
                     holdLamp.faded(0.5 - wave * 0.08), 3);
    night.solid(svg("M460 252Q480 226 510 222H650Q690 228 710 252z"), stone.darker(0.6), 2)
        .solid(box({510, 180, 150, 44}), stone.darker(0.5), 2)
        .add(battlements(150, 24, stone.darker(0.45)), {585, 180})
        .solid(box({600, 120, 44, 62}), stone.darker(0.5), 2)
        .add(battlements(44, 14, stone.darker(0.45)), {622, 120})
        .fill(box({614, 140, 14, 18}, 2), holdLamp)
        .glow(around({621, 149}, 70), holdLamp.faded(0.5));
    // The freighter's rail: white stanchions and two rails, and her green deck.
    night.fill(box({0, 380, viewRect.w, viewRect.h - 380}), deckGreen.darker(0.3).base);
    for (double x = 20; x < viewRect.w; x += 90) night.column(box({x, 300, 8, 82}), houseWhite.darker(0.2), 1.5);
    for (const double y : {300.0, 340.0}) night.add(tube(line({0, y}, {viewRect.w, y}), 7, houseWhite.darker(0.2)));
    return night
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Stern, .facing = Facing::Right}), {200, foot},
             0.6)
        .add(figure(stowaway, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Right}), {340, foot},
             0.6)
        .overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    openingScene(art, {{atAnchor(), "pd10_anchor"}, {gullOnTheDoor(), "pd10_gull"}});
    closingScene(art, {{freed(art), "pd10_freed"}, {pointsToTheFort(), "pd10_fort"}});
}

}  // namespace vantorels::levels::pd::level10
