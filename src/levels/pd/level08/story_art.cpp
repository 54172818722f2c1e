// The cut-scene after the salvage: the ring's cargo comes up into the grey day.
#include "levels/pd/framework/art.h"
#include "levels/pd/level08/art.h"

namespace vantorels::levels::pd::level08 {

using namespace art;
using namespace art::people;

namespace {

// The bell breaks the surface beside the barge, streaming water, with the basket under it.
Picture bellRises() {
    Picture sea;
    sea.fill(box(viewRect), downwards(viewRect, rgb(0xB8C0C4), rgb(0xDDE2E4)));
    sea.fill(box({0, 250, viewRect.w, 230}), downwards({0, 250, viewRect.w, 230}, rgb(0x5A7A80), rgb(0x2A4A50)));
    sea.solid(svg("M0 200H300V300H0z"), bargeRed, 2.5).add(railings(300, 40, steel.darker(0.1)), {150, 200});
    sea.stroke(line({330, 0}, {430, 120}), ink, 3).add(divingBell(200), {430, 110});
    // The basket hangs under the bell's rim, just breaking the water, with the ring's packet in it.
    sea.stroke(svg("M400 300L360 330M460 300L500 330"), steel.base, 3)
        .plate({350, 326, 160, 80}, iron.darker(0.2), 4, 2)
        .solid(box({400, 336, 60, 40}, 4), painted(0x6A6A3A), 1.5)
        .ball({430, 356}, 8, ruby, 1);
    for (double x = 364; x < 510; x += 20) sea.stroke(line({x, 326}, {x, 406}), iron.base, 3);
    sea.fill(box({340, 360, 180, 60}), rgb(0x2A4A50, 0.55));
    for (const double x : {360.0, 400.0, 460.0, 500.0}) sea.stroke(line({x, 250}, {x + 4, 290}), white.faded(0.5), 3);
    sea.stroke(svg("M300 300q60-14 120 0t120 0t120 0"), white.faded(0.6), 4);
    return sea.overlay(ui::vignette(viewRect));
}

// On the barge's deck Prandel opens the ring's packet: the gull's feather lies on top. The packet stands on the
// bare planks between the locker and the bell, clear of both, so the feather reads as the thing found.
Picture cargoOpened(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main1")
        .stillAtEnd()
        .add(Picture()
                 .contactShadow({0, 0}, 190)
                 .solid(svg("M-90 0L-70-60H70L90 0z"), painted(0x6A6A3A), 2.5)
                 .solid(svg("M-70-60L-100-90H100L70-60z"), painted(0x7A7A48), 2)
                 .icon("feather", around({0, -70}, 90), paper.light),
             Point{278, foot}, 0.48)
        .add(figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}), {520, foot},
             0.6);
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    closingScene(art, {{bellRises(), "pd8_rises"}, {cargoOpened(art), "pd8_cargo"}});
}

}  // namespace vantorels::levels::pd::level08
