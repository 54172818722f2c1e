// The cut-scene after the night in the dry dock.
#include "levels/pd/framework/art.h"
#include "levels/pd/level04/art.h"

namespace vantorels::levels::pd::level04 {

using namespace art;
using namespace art::people;

namespace {

Picture cargoFound(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main3")
        .stillAtEnd()
        .glow(around({430, foot - 60}, 280, 120), holdLight.faded(0.45))
        .add(figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}), {610, foot},
             0.6);
}

// The trawler floats out of the dock at dawn, under police guard.
Picture trawlerImpounded() {
    Picture dawn = landscape(Sky::Dusk, Distance::Sea, {0, 0, viewRect.w, 300}, 3);
    dawn.fill(box({0, 300, viewRect.w, viewRect.h - 300}),
              downwards({0, 300, viewRect.w, 180}, rgb(0x2A4A6A), rgb(0x0A1A2A)));
    dawn.add(trawlerSide(), {220, 150}, 0.9);
    dawn.add(policeTape(520), Point{359, 330}, 1, -4);
    return dawn.overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    closingScene(art, {{cargoFound(art), "pd4_cargo"}, {trawlerImpounded(), "pd4_impounded"}});
}

}  // namespace vantorels::levels::pd::level04
