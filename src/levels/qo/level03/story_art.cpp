// The comic that opens the case.
#include "levels/qo/framework/comic_art.h"
#include "levels/qo/level03/art.h"

namespace vantorels::levels::qo::level03 {

using namespace art;
using namespace art::people;

namespace {

Picture shawledBride(Mood mood) {
    const Picture shawl = draped(svg("M-23-138Q0-126 25-138L60-108Q40-50 0-50Q-42-50-60-108z"), painted(0x8E1840), 4);
    return bust(bride, {.mood = mood}).add(shawl).stroke(svg("M-54-104Q-38-57 0-57Q36-57 54-104"), gold.base, 3);
}

Picture weddingNight() {
    Picture night = landscape(Sky::Night, Distance::None, viewRect);
    night.add(firework(rose.base), {250, 70}, 1.2).add(firework(lemon.base), {470, 100}, 1.4);
    night.add(farPalace(rgb(0x3A2050)), {359, 480}, 1.75).add(festoonLights({150, 170}, {570, 170}, 30));
    return night.add(shawledBride(Mood::Happy), {359, 486}, 1.1).add(peacockNecklace(), {359, 400}, 1.05);
}

Picture emptyStand() {
    Picture room = texture({Pattern::Damask, plum.darker()}, viewRect);
    room.add(latticeWindow(150, 220, ivory.darker()), {359, 280}).add(lightShaft(130, {0, 380}), {359, 70});
    room.add(pedestal(ivory, 90).picture, {359, 520}, 1.6).add(padded(box(around({359, 356}, 170, 46), 22), velvet));
    return room.add(icon("feather", jade), {359, 316}, 0.8, 40).overlay(vignette());
}

}  // namespace

Picture jeweller(const Acting& acting) {
    constexpr Person man{.build = Build::Heavy,
                         .skin = tanSkin,
                         .hairColor = silver,
                         .whiskers = Whiskers::Moustache,
                         .eyewear = Eyewear::Glasses,
                         .coat = Coat::Overcoat,
                         .coatColor = peacockBlue,
                         .trim = gold};
    return bust(man, acting);
}

void drawComic(LevelArt& art) {
    const Picture shock = comic::burst(plum).add(shawledBride(Mood::Shocked), {359, 484}, 1.3);

    const Picture thinking = comic::burst(amber)
                                 .add(bust(people::qo, {.mood = Mood::Stern}), {345, 484}, 1.05)
                                 .add(icon("feather", jade), {345, 86}, 1.1)
                                 .add(icon("magnifying-glass", brass), {400, 114}, 1.1);
    const Picture gloating = art.screen("main4")
                                 .still()
                                 .add(jeweller({.mood = Mood::Sly}), {359, 484}, 1.15)
                                 .glow(around({359, 416}, 200), lamplight.faded(0.7))
                                 .add(peacockNecklace(), {359, 412}, 1.2);
    const Picture arriving = art.screen("main1").still().add(
        figure(people::qo, {.stance = Stance::Running, .mood = Mood::Stern}), {380, 460}, 0.85);

    introComic(art, {{"qo3_theft", {{weddingNight(), panelMiddle}, {emptyStand(), panelMiddle}, {shock, panelMiddle}}},
                     {"qo3_trail",
                      {{thinking, panelMiddle}, {gloating, panelMiddle}, {arriving, panelMiddle.moved({70, 0})}}}});
}

}  // namespace vantorels::levels::qo::level03
