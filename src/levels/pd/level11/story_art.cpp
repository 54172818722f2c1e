// The cut-scene after the night at the tavern: the informer is paid, and talks.
#include "levels/pd/framework/art.h"
#include "levels/pd/level11/art.h"
#include "levels/pd/level11/room.h"

namespace vantorels::levels::pd::level11 {

using namespace art;
using namespace art::people;

namespace {

// The price on the baize, the rum and the purse, and the informer leaning in to talk while Prandel listens.
Picture pricePaid(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main2")
        .stillAtEnd({{"zoom16", informerSeat(art.picture(rum), art.picture(purse))}})
        .glow(around({500, 330}, 300, 180), rgb(0xFFC870, 0.35))
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Stern, .facing = Facing::Right}), {340, foot},
             0.6);
}

// What he told: a harbour chart with the old sea fort ringed in red off the point, the ring's gull drawn beside it,
// and a pencilled course out to it from the tavern's quay; his price stands on the chart's corners.
Picture fortOnTheChart() {
    const Rect area = stillArea();
    Picture chart;
    chart.fill(box(viewRect), tarredOak.dark);
    const Rect sheet = area.inset(40, 14);
    const Material chartPaper = painted(0xE8D8B0);
    chart.dropShadow(box(sheet, 4), 6).solid(box(sheet, 4), chartPaper, 2);
    Picture map;
    map.fill(svg("M0 0H150Q190 60 170 120Q150 170 210 200Q240 240 200 300Q170 340 180 400H0z"), painted(0xC8B488).base)
        .stroke(svg("M150 0Q190 60 170 120Q150 170 210 200Q240 240 200 300Q170 340 180 400"), ink.faded(0.6), 2.5);
    for (int pier = 0; pier < 3; ++pier)
        map.plate({180.0 + pier * 6, 150.0 + pier * 34, 60, 8}, painted(0x8A7A5A), 1, 1);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 5; ++i)
            map.stroke(svg("M" + std::to_string(280 + i * 70 + row % 2 * 35) + " " + std::to_string(70 + row * 70) +
                           "q12 8 24 0"),
                       painted(0x6A8AA8).base, 2);
    map.stroke(svg("M250 200Q330 160 420 150"), wineRed.base.faded(0.8), 3)
        .icon("castle", around({470, 140}, 80), ink)
        .stroke(circle({470, 140}, 60), wineRed.base, 6)
        .icon("seagull", around({560, 90}, 56), wineRed.dark)
        .icon("anchor", around({230, 210}, 30), ink);
    chart.within(box(sheet, 4), map, posed({sheet.x, sheet.y}, sheet.h / 400));
    chart.add(rumBottle(), {sheet.x + 60, sheet.bottom() - 60}, 0.8, -12)
        .add(pursePicture(), {sheet.right() - 70, sheet.bottom() - 50}, 0.8);
    return chart.overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    closingScene(art, {{pricePaid(art), "pd11_paid"}, {fortOnTheChart(), "pd11_fort"}});
}

}  // namespace vantorels::levels::pd::level11
