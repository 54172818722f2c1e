// The comics that open and close the mint's level.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level08/art.h"

namespace vantorels::levels::qo::level08 {

using namespace art;
using namespace art::people;

namespace {

constexpr Person watchman{.build = Build::Heavy,
                          .hairColor = stone,
                          .whiskers = Whiskers::Moustache,
                          .hat = Hat::PeakedCap,
                          .hatColor = mintBlue.darker(0.3),
                          .coat = Coat::Overcoat,
                          .coatColor = mintBlue,
                          .trim = gold};

constexpr Person assayer{.build = Build::Slim,
                         .skin = fairSkin,
                         .hairColor = ebony,
                         .eyewear = Eyewear::Glasses,
                         .coat = Coat::Suit,
                         .coatColor = painted(0xE8E4DA),
                         .trim = assayGreen};

// A bar on the strongroom's scale, its gilt scratched to the lead, and the pointer short of its mark.
Picture falseBar() {
    Picture card = comic::burst(lead);
    card.add(barPicture(true), {359, 300}, 4.2).icon("scales", around({359, 130}, 130), brass);
    return card;
}

Picture alarmed() {
    return comic::burst(mintBlue)
        .add(bust(watchman, {.mood = Mood::Shocked}), {359, 484}, 1.25)
        .add(icon("gold-stack", gold), Pose{.x = 470, .y = 120, .rotation = 12, .alpha = 0.9});
}

}  // namespace

void drawComics(LevelArt& art) {
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {250, 468}, 0.9);
    introComic(art, {{"qo8_lead", {{falseBar(), panelMiddle}, {alarmed(), panelMiddle}}},
                     {"qo8_night", {{arriving, panelMiddle}}}});

    const Picture caught = art.screen("main3")
                               .still()
                               .add(figure(assayer, {.stance = Stance::HandsUp, .mood = Mood::Worried}), {470, 468})
                               .add(figure(people::qo, {.stance = Stance::Pointing, .mood = Mood::Stern}), {250, 470});
    const Picture weighed = comic::burst(amber)
                                .glow(around({359, 170}, 200), rgb(0xFFE27A, 0.6))
                                .add(barPicture(), {359, 170}, 1.6)
                                .add(bust(watchman, {.mood = Mood::Happy}), {359, 484}, 0.75);
    outroComic(art, {{"qo8_assayer", {{caught, panelMiddle}, {weighed, panelMiddle}}}});
}

}  // namespace vantorels::levels::qo::level08
