// The cut-scenes before and after the morning at the customs house.
#include "levels/pd/framework/art.h"
#include "levels/pd/level07/art.h"

namespace vantorels::levels::pd::level07 {

using namespace art;
using namespace art::people;

namespace {

// The customs house on the quay in the morning sun.
Picture customsMorning() {
    Picture morning;
    morning.fill(box(viewRect), downwards(viewRect, rgb(0x9CC8EC), rgb(0xF4E8D0)));
    morning.fill(box({0, 380, viewRect.w, 100}), painted(0x8A8278).base);
    morning.add(customsFront(), {359, 386}, 0.8);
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

// Prandel opens the ring's ledger under the vault's green lamp.
Picture ledgerOpen() {
    const double foot = stillArea().bottom() - 8;
    Picture vault;
    vault.fill(box(viewRect), downwards(viewRect, vaultSteel.dark, rgb(0x101418)))
        .glow(around({300, 220}, 420, 300), rgb(0xE8FFD0, 0.45))
        .add(book(ebony, grilleBrass).opened().closed(), {300, 260}, 0.5);
    return vault
        .add(figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}), {520, foot},
             0.6)
        .overlay(ui::vignette(viewRect));
}

// The ring's man at customs is led away across the hall.
Picture ledAway() {
    Picture hall;
    hall.fill(box(viewRect), downwards(viewRect, hallCream.light, hallCream.dark));
    hall.fill(box({0, 380, viewRect.w, 100}), marble.base);
    return hall.add(customsFront(), {359, 560}, 0.5).overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    openingScene(art, {{customsMorning(), "pd7_morning"}, {markedForm(), "pd7_form"}});
    closingScene(art, {{ledgerOpen(), "pd7_ledger"}, {ledAway(), "pd7_ledaway"}});
}

}  // namespace vantorels::levels::pd::level07
