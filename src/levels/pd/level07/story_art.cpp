// The cut-scenes before and after the morning at the customs house.
#include "levels/pd/framework/art.h"
#include "levels/pd/level07/art.h"
#include "levels/pd/level07/room.h"

namespace vantorels::levels::pd::level07 {

using namespace art;
using namespace art::people;

namespace {

// The customs house on the quay in the morning sun.
Picture customsMorning() {
    Picture morning;
    morning.fill(box(viewRect), downwards(viewRect, rgb(0x9CC8EC), rgb(0xF4E8D0)));
    morning.fill(box({0, 380, viewRect.w, 100}), painted(0x8A8278).base);
    morning.fill(box({0, 330, viewRect.w, 50}), downwards({0, 330, viewRect.w, 50}, rgb(0x5A8AB0), rgb(0x2A5A80)));
    morning.add(customsFront(), {359, 400}, 0.8);
    for (const double x : {120.0, 190.0, 560.0})
        morning.stroke(svg("M" + std::to_string(x) + " 90q10-10 20 0q10-10 20 0"), ink.faded(0.7), 3);
    return morning.overlay(ui::vignette(viewRect));
}

// On the hall's counter a stamped form lies under a seal, and on the seal the ring's gull.
Picture markedForm() {
    Picture counter;
    counter.fill(box(viewRect), counterWood.base).fill(box({0, 0, viewRect.w, 60}), rgb(0x1A1008, 0.5));
    counter.add(stampedForm(240, 3), {359, 240}, 1, -6);
    counter.ball({420, 300}, 40, sealWax, 2).icon("seagull", around({420, 300}, 50), sealWax.dark);
    return counter.overlay(ui::vignette(viewRect));
}

// Prandel opens the ring's ledger under the vault's green lamp, lit by the bulb that was fitted.
Picture ledgerOpen(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main3")
        .stillAtEnd({{"zoom12", vaultLamp(art.picture(bulb))}})
        .glow(around({380, 330}, 260, 160), rgb(0xE8FFD0, 0.4))
        .add(figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}), {540, foot},
             0.6);
}

// The ring's man at customs: a clerk in a grey suit and round glasses.
constexpr Person customsClerk{.skin = fairSkin,
                              .hair = Hair::Short,
                              .hairColor = painted(0x4A3A2A),
                              .eyewear = Eyewear::Glasses,
                              .coat = Coat::Suit,
                              .coatColor = painted(0x5A6068),
                              .trousers = painted(0x3A3E44),
                              .trim = shadeGreen};

// The ring's man at customs is caught in the hall, before the counters where he stamped its papers.
Picture ledAway(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main1")
        .stillAtEnd()
        .add(figure(customsClerk, {.stance = Stance::HandsUp, .mood = Mood::Shocked}), {260, foot}, 0.6)
        .add(figure(policeman, {.stance = Stance::Holding, .mood = Mood::Stern, .facing = Facing::Left}), {470, foot},
             0.6);
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    openingScene(art, {{customsMorning(), "pd7_morning"}, {markedForm(), "pd7_form"}});
    closingScene(art, {{ledgerOpen(art), "pd7_ledger"}, {ledAway(art), "pd7_ledaway"}});
}

}  // namespace vantorels::levels::pd::level07
