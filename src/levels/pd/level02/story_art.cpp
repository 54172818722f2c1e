// The cut-scenes before and after the night at the fish market.
#include "levels/pd/framework/art.h"
#include "levels/pd/level02/art.h"

namespace vantorels::levels::pd::level02 {

using namespace art;
using namespace art::people;

namespace {

Picture foundSpoons(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    const Point spoons{300, foot - 160};
    return art.screen("main2")
        .still()
        .add(figure(fishmonger, {.stance = Stance::Holding, .mood = Mood::Shocked}), {250, foot}, 0.62)
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Stern, .facing = Facing::Left}), {470, foot},
             0.62)
        .glow(around(spoons, 120), white.faded(0.6))
        .add(silverware(), spoons, 0.8);
}

Picture robbedLiner() {
    Picture paper = texture({Pattern::Boards, oak.darker(0.4)}, viewRect);
    Picture page;
    page.dropShadow(box({-230, -170, 460, 340})).solid(box({-230, -170, 460, 340}, 3), art::paper, 1.5);
    for (double y = -150; y < -110; y += 12) page.stroke(line({-200, y}, {200, y}), ink, 7);
    page.fit(linerPicture(), {-200, -90, 250, 190});
    for (double y = -90; y < 100; y += 14) page.stroke(line({70, y}, {200, y}), ink.faded(0.5), 3);
    return paper.add(page, {359, 240}, 1, -4).overlay(ui::vignette(viewRect));
}

Picture silverFound(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    // The crate lies open where it came down, with the silver in it.
    const Point silver{420, foot - 50};
    return art.screen("main3")
        .stillAtEnd()
        .glow(around(silver, 260, 120), lamplight.faded(0.5))
        .add(figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Happy, .facing = Facing::Left}), {600, foot},
             0.6);
}

Picture harbourStamp() {
    Picture boards = texture({Pattern::Boards, pine.darker(0.2)}, viewRect);
    Picture stamp;
    stamp.stroke(circle({}, 110), ruby.base.faded(0.85), 9)
        .stroke(circle({}, 86), ruby.base.faded(0.85), 3)
        .icon("anchor", around({}, 110), ruby.base.faded(0.85));
    return boards.add(stamp, {359, 220}, 1, -12).overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    openingScene(art, {{robbedLiner(), "pd2_liner"}, {foundSpoons(art), "pd2_spoons"}});
    closingScene(art, {{silverFound(art), "pd2_silver"}, {harbourStamp(), "pd2_stamp"}});
}

}  // namespace vantorels::levels::pd::level02
