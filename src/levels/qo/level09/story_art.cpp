// The comics that open and close the picture palace.
#include "art/props/parts.h"
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level09/art.h"

namespace vantorels::levels::qo::level09 {

using namespace art;
using namespace art::people;

namespace {

constexpr Person manager{.build = Build::Slim,
                         .hair = Hair::Short,
                         .hairColor = ebony,
                         .whiskers = Whiskers::Moustache,
                         .coat = Coat::Suit,
                         .coatColor = painted(0x2A2A34),
                         .trim = seatRed};

constexpr Person projectionist{.build = Build::Broad,
                               .hairColor = stone,
                               .eyewear = Eyewear::Glasses,
                               .coat = Coat::Jersey,
                               .coatColor = nightBlue,
                               .trim = silver};

// The palace's front at night, as its panel frames it: the lit sign with the sphinx, and the glass doors under it.
Picture palaceFront() {
    Picture street = texture({Pattern::Ashlar, templeOchre.darker(0.35)}, viewRect);
    const Rect sign = around({359, 120}, 300, 110);
    street.glow(sign.inset(-30), rgb(0xFFD070, 0.4))
        .plate(sign, nightBlue, 10, 2.5)
        .add(moulding(sign.inset(6), 8, gold));
    street.icon("egyptian-sphinx", around({359, 120}, 120, 80), gold);
    for (int bulb = 0; bulb < 9; ++bulb) street.ball({221.0 + 34.5 * bulb, 60}, 6, lemon, 1);
    const Rect doorway = around({359, 350}, 260, 240);
    street.plate(doorway.inset(-14), templeOchre, 4, 2).fill(box(doorway), rgb(0xFFE2A0, 0.85));
    for (const double x : {294.0, 424.0})
        street.stroke(box(around({x, 350}, 118, 226), 4), gold.base, 5)
            .stroke(line({x - 40, 360}, {x + 40, 360}), gold.base, 3);
    street.add(playbill("egyptian-pyramids", seatRed), {232, 330})
        .add(playbill("egyptian-sphinx", seatRed), {486, 330});
    return street.overlay(vignette());
}

Picture alarmed() {
    return comic::burst(seatRed)
        .add(bust(manager, {.mood = Mood::Shocked}), {359, 484}, 1.25)
        .add(icon("egyptian-sphinx", gold), Pose{.x = 470, .y = 120, .rotation = 12, .alpha = 0.9});
}

// The premiere filmed for the late news: the anchor holds his microphone out to Qo.
Picture interview() {
    Picture set = palaceFront();
    set.add(figure(anchor, {.stance = Stance::Holding, .mood = Mood::Happy, .held = icon("microphone", steel)}),
            {250, 470}, 0.9)
        .add(figure(people::qo, {.mood = Mood::Happy, .facing = Facing::Left}), {470, 470}, 0.9);
    return set;
}

Picture invitation() {
    return comic::burst(sapphire)
        .add(icon("tv", silver), Pose{.x = 270, .y = 110, .rotation = -10})
        .add(bust(anchor, {.mood = Mood::Happy}), {359, 484}, 1.2);
}

}  // namespace

void drawComics(LevelArt& art) {
    // Qo comes in by the stage door to the hall, still dark an hour before the premiere.
    const Picture arriving =
        art.screen("main2")
            .still()
            .fill(box(viewRect), rgb(0x05030A, 0.6))
            .glow(around({250, 330}, 260, 320), rgb(0xFFF4DC, 0.25))
            .add(figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {250, 468}, 0.9);
    introComic(art, {{"qo9_premiere", {{palaceFront(), panelMiddle}, {alarmed(), panelMiddle}}},
                     {"qo9_gone", {{arriving, panelMiddle.moved({-100, 0})}}}});

    const Picture caught =
        art.screen("main3")
            .stillAtEnd()
            .add(figure(projectionist, {.stance = Stance::HandsUp, .mood = Mood::Worried}), {470, 468})
            .add(figure(people::qo, {.stance = Stance::Pointing, .mood = Mood::Stern}), {250, 470});
    const Picture back = art.screen("main1")
                             .stillAtEnd()
                             .add(figure(manager, {.mood = Mood::Happy}), {250, 470}, 0.9)
                             .add(figure(people::qo, {.mood = Mood::Happy, .facing = Facing::Left}), {470, 470}, 0.9)
                             .glow(around({359, 236}, 90), rgb(0xFFE6A0, 0.6))
                             .add(sphinxPicture(), {359, 226}, 0.6);
    outroComic(art, {{"qo9_projectionist", {{caught, panelMiddle}, {back, panelMiddle}}},
                     {"qo9_news", {{interview(), panelMiddle}, {invitation(), panelMiddle}}}});
}

}  // namespace vantorels::levels::qo::level09
