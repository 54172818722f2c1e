// The cut-scene after the night at the tavern: the informer is paid, and talks.
#include "levels/pd/framework/art.h"
#include "levels/pd/level11/art.h"

namespace vantorels::levels::pd::level11 {

using namespace art;
using namespace art::people;

namespace {

// The price on the baize, the rum and the purse, and the informer leaning in to talk.
Picture pricePaid(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main2")
        .stillAtEnd()
        .glow(around({359, 300}, 300, 180), rgb(0xFFC870, 0.35))
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Stern, .facing = Facing::Left}), {560, foot},
             0.6);
}

// What he told: a harbour chart with the old sea fort ringed in red and the ring's gull drawn beside it.
Picture fortOnTheChart() {
    Picture chart;
    chart.fill(box(viewRect), tarredOak.dark);
    const Rect sheet = around(viewRect.centre(), 520, 320);
    chart.dropShadow(box(sheet, 4), 6).solid(box(sheet, 4), painted(0xE8D8B0), 2);
    chart.fill(svg("M110 120Q200 180 180 260Q160 330 230 390H100V120z"), painted(0xC8B890).base);
    for (int i = 0; i < 5; ++i)
        chart.stroke(svg("M" + std::to_string(260 + i * 50) + " 150q20 10 40 0"), painted(0x6A8AA8).base, 2);
    chart.icon("castle", around({470, 230}, 90), ink)
        .stroke(circle({470, 230}, 70), wineRed.base, 6)
        .icon("seagull", around({560, 170}, 60), wineRed.dark)
        .add(rumBottle(), {180, 360}, 0.8, -12)
        .add(pursePicture(), {600, 370}, 0.8);
    return chart.overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    closingScene(art, {{pricePaid(art), "pd11_paid"}, {fortOnTheChart(), "pd11_fort"}});
}

}  // namespace vantorels::levels::pd::level11
