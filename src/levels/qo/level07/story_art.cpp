// The comics that open and close the masked ball.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level07/art.h"

namespace vantorels::levels::qo::level07 {

using namespace art;
using namespace art::people;

namespace {

constexpr Person countess{.sex = Sex::Woman,
                          .build = Build::Slim,
                          .hair = Hair::Bun,
                          .hairColor = stone,
                          .coat = Coat::Dress,
                          .coatColor = ballroomRose,
                          .trim = silver};

// The thief is a gondolier of the carnival, masked like every guest.
constexpr Person gondolier{.build = Build::Broad,
                           .hairColor = ebony,
                           .eyewear = Eyewear::Mask,
                           .hat = Hat::WideBrim,
                           .hatColor = papier,
                           .coat = Coat::Jersey,
                           .coatColor = painted(0x2A3A5C),
                           .trim = ruby};

// The town thanks Qo for its dam with a card to the carnival's ball, a mask printed on it.
Picture invitation() {
    const Picture card = Picture()
                             .dropShadow(box(around({}, 220, 150), 8), 6)
                             .plate(around({}, 220, 150), papier, 8, 2)
                             .stroke(box(around({}, 196, 126), 4), gold.base, 2)
                             .add(silverMaskPicture(), {0, -8}, 0.9);
    return comic::burst(lagoon).add(card, Pose{.x = 359, .y = 240, .scaleX = 1.4, .scaleY = 1.4, .rotation = -6});
}

Picture delighted() {
    return comic::burst(ballroomRose).add(bust(people::qo, {.mood = Mood::Happy}), {359, 484}, 1.2);
}

Picture lightsOut() {
    return comic::burst(ebony)
        .add(bust(countess, {.mood = Mood::Shocked}), {359, 484}, 1.25)
        .add(icon("carnival-mask", silver), Pose{.x = 470, .y = 120, .rotation = 12, .alpha = 0.5});
}

}  // namespace

void drawComics(LevelArt& art) {
    // Qo hurries ashore at the water-gate, where her gondola has brought her.
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {290, 468}, 0.9);
    introComic(art, {{"qo7_invite", {{invitation(), panelMiddle}, {delighted(), panelMiddle}}},
                     {"qo7_dark", {{lightsOut(), panelMiddle}, {arriving, panelMiddle.moved({-100, 0})}}}});

    // The workshop as Qo leaves it: the solitaire solved and open, the wall safe open on its scissors.
    const Picture caught = art.screen("main3")
                               .stillAtEnd()
                               .add(figure(gondolier, {.stance = Stance::HandsUp, .mood = Mood::Worried}), {470, 468})
                               .add(figure(people::qo, {.stance = Stance::Pointing, .mood = Mood::Stern}), {250, 470});
    // The countess dances in the silver mask that Qo brought back, not in a plain guest's mask; its case stands empty.
    const Picture dancing =
        art.screen("main2")
            .stillAtEnd({{"zoom16", maskStand()}})
            .add(figure(countess, {.mood = Mood::Happy}), {330, 470}, 0.9)
            .add(icon("carnival-mask", silver), {336, 225}, 0.36)
            .add(figure(people::qo, {.mood = Mood::Happy, .facing = Facing::Left}), {470, 470}, 0.9);
    outroComic(art, {{"qo7_caught", {{caught, panelMiddle}}}, {"qo7_dance", {{dancing, panelMiddle}}}});
}

}  // namespace vantorels::levels::qo::level07
