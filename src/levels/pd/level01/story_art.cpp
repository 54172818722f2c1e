// The cut-scenes before and after the night on Pier 10.
#include "levels/pd/framework/art.h"
#include "levels/pd/level01/art.h"

namespace vantorels::levels::pd::level01 {

using namespace art;
using namespace art::people;

namespace {

constexpr Point standing{560, 350};

// The call comes over the radio in the harbour police's office.
Picture radioCall() {
    const Place office = interior(
        {.wall = {Pattern::Panelling, painted(0x24406A)},
         .floor = {Pattern::Boards, oak.darker(0.3)},
         .gloom = 0.8,
         .dressing = Picture().add(window({.width = 150, .height = 150, .distance = Distance::Sea}), {240, 190})});
    Picture waves;
    for (const double radius : {40.0, 62.0, 84.0})
        waves.stroke(arc({}, radius, -40, 40), lamplight, 5).stroke(arc({}, radius, 140, 220), lamplight, 5);
    return Picture(office.backdrop)
        .add(props::radio(oak, brass).closed(), {480, 330}, 0.55)
        .add(waves, {480, 230})
        .glow(around({480, 260}, 300, 200), lamplight.faded(0.6))
        .overlay(office.light)
        .add(bust(policeman, {.mood = Mood::Worried, .facing = Facing::Left}), {640, 480}, 0.9);
}

Picture arrival(LevelArt& art) {
    return art.screen("main10").still().add(
        figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}), standing, 0.62);
}

Picture freed(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main12")
        .stillAtEnd({{"zoom18", cage()}})
        // He has stepped out of the cage and stands before it.
        .add(figure(watchman, {.stance = Stance::Holding, .mood = Mood::Happy, .held = watchLantern()}), {400, foot},
             0.62)
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Calm, .facing = Facing::Left}), {560, foot},
             0.6);
}

Picture feather() {
    // Whole within the picture's frame, the tip clear of its upper edge.
    const Rect area = stillArea();
    const Point middle = area.centre();
    Picture boards = texture({Pattern::Boards, driftwood.darker(0.4)}, viewRect);
    return boards.glow(around(middle, 420, 300), lamplight.faded(0.5))
        .add(gullFeather(), middle, std::min(2.6, area.h / 160), -10)
        .overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    openingScene(art, {{radioCall(), "pd1_call"}, {arrival(art), "pd1_arrival"}});
    closingScene(art, {{freed(art), "pd1_freed"}, {feather(), "pd1_feather"}});
}

}  // namespace vantorels::levels::pd::level01
