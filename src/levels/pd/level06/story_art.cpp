// The cut-scenes before and after the morning at the lighthouse.
#include "levels/pd/framework/art.h"
#include "levels/pd/level06/art.h"

namespace vantorels::levels::pd::level06 {

using namespace art;
using namespace art::people;

namespace {

// A motor launch low in the water, dark but for the lamp at her bow; her waterline is at the origin.
Picture ringLaunch() {
    const Path hull = svg("M-80-20H70L96-34L84-4Q78 8 60 10H-70Q-86 0-80-20z");
    Picture launch;
    launch.solid(box({-50, -52, 60, 32}, 4), painted(0x2A2E34), 1.8)
        .fill(box({-42, -46, 44, 12}), rgb(0x10141A))
        .solid(hull, painted(0x1E2228), 2)
        .glow(around({86, -34}, 50), rgb(0xFFF2A0, 0.7))
        .ball({86, -34}, 4, lemon, 1);
    return launch;
}

// The lighthouse out of the fog at first light, its lantern dark.
Picture landfall() {
    Picture dawn = dawnFog(viewRect, 320, 2);
    dawn.add(lighthouse(false), {470, 385}, 0.65);
    dawn.fill(box({0, 250, viewRect.w, 90}), downwards({0, 250, viewRect.w, 90}, rgb(0xF0E6E0, 0), rgb(0xF0E6E0, 0.5)));
    return dawn.overlay(ui::vignette(viewRect));
}

// Prandel at the foot of the tower, before the keeper's locked door.
Picture lockedOut(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main2").still().add(
        figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}), {520, foot}, 0.6);
}

// In the lantern the lamp burns and the great lens turns; Prandel watches its beams go out over the sea.
Picture callSent() {
    const double foot = stillArea().bottom() - 8;
    Picture lantern = dawnFog(viewRect, 300, 7);
    for (double x = -200; x < viewRect.w; x += 110)
        lantern.stroke(line({x, viewRect.h}, {x + 240, 0}), ink, 8)
            .stroke(line({x, viewRect.h}, {x + 240, 0}), copper.darker(0.3).base, 4);
    lantern.fill(svg("M300 200L-20 120V300z"), rgb(0xFFF2C0, 0.35))
        .fill(svg("M300 200L740 110V300z"), rgb(0xFFF2C0, 0.3));
    lantern.fill(box({0, 330, viewRect.w, viewRect.h - 330}), painted(0x7A3A2C).dark)
        .plate({240, 300, 120, 120}, brass.darker(0.3), 8, 2)
        .glow(around({300, 200}, 340), rgb(0xFFE8A0, 0.8))
        .add(greatLens(230), {300, 200})
        .glow(around({300, 200}, 80), rgb(0xFFFFFF, 0.9));
    return lantern
        .add(figure(policeman, {.stance = Stance::Standing, .mood = Mood::Calm, .facing = Facing::Left}), {520, foot},
             0.6)
        .overlay(ui::vignette(viewRect));
}

// The ring's launch comes in to the rock out of the fog, answering the call.
Picture answered() {
    Picture dawn = dawnFog(viewRect, 320, 5);
    dawn.add(lighthouse(true), {540, 385}, 0.65);
    dawn.fill(svg("M540 140L0 90V200z"), rgb(0xFFF2C0, 0.25));
    dawn.add(wake(180), {250, 350}).add(ringLaunch(), {250, 346}, 0.9);
    return dawn.overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    openingScene(art, {{landfall(), "pd6_landfall"}, {lockedOut(art), "pd6_lockedout"}});
    closingScene(art, {{callSent(), "pd6_call"}, {answered(), "pd6_answered"}});
}

}  // namespace vantorels::levels::pd::level06
