// The comic that opens the case.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level10/art.h"

namespace vantorels::levels::qo::level10 {

using namespace art;
using namespace art::people;

namespace {

Picture onAir() {
    Picture set = texture({Pattern::Riveted, acoustic}, viewRect);
    set.glow(around({359, 300}, 500, 360), lamplight.faded(0.6));
    set.plate(around({359, 470}, 520, 120), studioBlack, 10);
    return set.add(bust(anchor, {.mood = Mood::Happy}), {359, 430}, 1.0).overlay(vignette());
}

Picture emptyChair() {
    Picture set = texture({Pattern::Riveted, acoustic.darker(0.5)}, viewRect);
    set.plate(around({359, 470}, 520, 120), studioBlack, 10).icon("office-chair", around({359, 330}, 200, 200), iron);
    return set.icon("tv", around({150, 120}, 110, 90), onAirRed).overlay(vignette());
}

}  // namespace

Picture anchorFigure() {
    return figure(anchor, {.stance = Stance::HandsUp, .mood = Mood::Worried});
}

void drawComic(LevelArt& art) {
    const Picture thinking = comic::burst(amber)
                                 .add(bust(people::qo, {.mood = Mood::Stern}), {345, 484}, 1.05)
                                 .add(icon("tv", sapphire), {345, 86}, 1.1)
                                 .add(icon("magnifying-glass", brass), {400, 114}, 1.1);
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {300, 460}, 0.85);
    introComic(art, {{"qo10_dark", {{onAir(), panelMiddle}, {emptyChair(), panelMiddle}}},
                     {"qo10_locked", {{thinking, panelMiddle}, {arriving, panelMiddle.moved({70, 0})}}}});
}

}  // namespace vantorels::levels::qo::level10
