// The comics that open and close the case's first level.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level01/art.h"

namespace vantorels::levels::qo::level01 {

using namespace art;
using namespace art::people;

namespace {

constexpr Person auctioneer{.build = Build::Heavy,
                            .hair = Hair::Bald,
                            .hairColor = stone,
                            .whiskers = Whiskers::Moustache,
                            .coat = Coat::Suit,
                            .coatColor = painted(0x2A2A34),
                            .trim = claret};

constexpr Person porter{.build = Build::Broad,
                        .hairColor = ebony,
                        .whiskers = Whiskers::Stubble,
                        .hat = Hat::FlatCap,
                        .hatColor = leather,
                        .coat = Coat::Jersey,
                        .coatColor = painted(0x8A5A2A),
                        .trim = porterBlue};

// Qo's own door, on the day her agency opens: her name on its glass, and a magnifying glass painted beside it.
Picture agencyDoor() {
    Picture street = texture({Pattern::Brick, redBrick.darker(0.2)}, viewRect);
    const Rect doorway = around({359, 290}, 200, 380);
    street.plate(doorway.inset(-14), stone, 4, 2).plate(doorway, saleGreen, 6, 3);
    const Rect pane = around({359, 200}, 150, 120);
    street.solid(box(pane, 4), glass, 2)
        .text("QO", {pane.x, pane.y + 14, pane.w, 56}, {.size = 52, .color = gold.light, .outline = ink})
        .icon("magnifying-glass", around({359, 294}, 60), gold);
    street.ball({430, 330}, 9, brass).add(streetLamp(), {140, 470}, 0.9);
    return street.overlay(vignette());
}

Picture welcome() {
    return comic::burst(saleGreen).add(bust(people::qo, {.mood = Mood::Happy}), {359, 484}, 1.3);
}

Picture alarmed() {
    return comic::burst(claret)
        .add(bust(auctioneer, {.mood = Mood::Shocked}), {359, 484}, 1.25)
        .add(icon("cut-diamond", glass), Pose{.x = 470, .y = 120, .rotation = 12, .alpha = 0.9});
}

}  // namespace

void drawComics(LevelArt& art) {
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {250, 468}, 0.9);
    introComic(art, {{"qo1_agency", {{agencyDoor(), panelMiddle}, {welcome(), panelMiddle}}},
                     {"qo1_theft", {{alarmed(), panelMiddle}, {arriving, panelMiddle.moved({-100, 0})}}}});

    const Picture caught = art.screen("main3")
                               .stillAtEnd()
                               .add(figure(porter, {.stance = Stance::HandsUp, .mood = Mood::Worried}), {470, 468})
                               .add(figure(people::qo, {.stance = Stance::Pointing, .mood = Mood::Stern}), {250, 470});
    const Picture back = art.screen("main1")
                             .stillAtEnd()
                             .add(figure(auctioneer, {.mood = Mood::Happy}), {250, 470}, 0.9)
                             .add(figure(people::qo, {.mood = Mood::Happy, .facing = Facing::Left}), {470, 470}, 0.9)
                             .glow(around({359, 230}, 60), rgb(0xCFF2FF, 0.5));
    const Picture ringing = comic::burst(sapphire)
                                .add(icon("rotary-phone", ruby), {359, 330}, 2.0)
                                .add(icon("greek-temple", marble), {359, 140}, 1.1);
    const Picture listening = comic::burst(amber).add(bust(people::qo, {.mood = Mood::Stern}), {359, 484}, 1.2);
    outroComic(art, {{"qo1_porter", {{caught, panelMiddle}, {back, panelMiddle}}},
                     {"qo1_bank", {{ringing, panelMiddle}, {listening, panelMiddle}}}});
}

}  // namespace vantorels::levels::qo::level01
