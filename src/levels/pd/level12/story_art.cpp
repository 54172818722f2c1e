// The cut-scene after the chief of the ring is caught on the sea fort.
#include "levels/pd/framework/art.h"
#include "levels/pd/level12/art.h"

namespace vantorels::levels::pd::level12 {

using namespace art;
using namespace art::people;

namespace {

// Prandel leads the chief in handcuffs across the battery, in the last of the storm.
Picture ledAway(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main2")
        .stillAtEnd()
        .add(keepGateLowered())
        .add(cuffedChief(), {300, foot}, 0.62)
        .add(figure(policeman, {.stance = Stance::Holding, .mood = Mood::Stern, .facing = Facing::Left}), {450, foot},
             0.62);
}

// At dawn the storm has passed; the police launch takes the chief away from the fort on its rock.
Picture dawnOverTheFort() {
    Picture dawn = landscape(Sky::Day, Distance::Sea, {0, 0, viewRect.w, viewRect.h}, 8);
    dawn.add(fortOnTheRock(), {470, 334}, 0.5);
    Picture launch;
    launch.solid(svg("M-90 0H90L70 24H-76z"), painted(0x24406A), 2)
        .solid(box({-30, -26, 60, 26}, 3), paper, 1.5)
        .stroke(line({-86, 6}, {86, 6}), paper.light, 3)
        .solid(box({-4, -40, 8, 14}), sapphire, 1)
        .glow(around({0, -36}, 40), rgb(0x4A9CFF, 0.5));
    dawn.add(wake(160), {110, 352}).add(launch, {200, 340});
    return dawn.overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    closingScene(art, {{ledAway(art), "pd12_caught"}, {dawnOverTheFort(), "pd12_dawn"}});
}

}  // namespace vantorels::levels::pd::level12
