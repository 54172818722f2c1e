// The cut-scene after the night in the dry dock.
#include "levels/pd/framework/art.h"
#include "levels/pd/level04/art.h"

namespace vantorels::levels::pd::level04 {

using namespace art;
using namespace art::people;

namespace {

Picture cargoFound(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main3")
        .stillAtEnd()
        .glow(around({430, foot - 60}, 280, 120), holdLight.faded(0.45))
        .add(figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}), {610, foot},
             0.6);
}

// The trawler as she is seen afloat, from her side; her waterline is at the origin.
Picture trawlerProfile() {
    const Path hull = svg("M-250-60H230L270-90L250-20Q240 10 200 20H-220Q-250 0-250-60z");
    Picture boat;
    boat.solid(svg("M-60-150H60V-60H-60z"), paper, 2)
        .fill(box({-46, -136, 92, 24}), rgb(0x1A2A3A))
        .column(box({-10, -230, 12, 80}), steel.darker(0.2), 1.4)
        .stroke(line({-4, -230}, {-180, -66}), ink.faded(0.7), 2)
        .stroke(line({-4, -230}, {200, -66}), ink.faded(0.7), 2)
        .solid(hull, hullBlack, 2.5)
        .within(hull, Picture().fill(box({-260, -10, 540, 40}), hullRed.base))
        .within(hull, Picture().stroke(line({-260, -12}, {280, -12}), paper.base, 4))
        .text("GULL", {120, -56, 90, 34}, {.size = 22, .color = paper.light});
    return boat;
}

// The trawler floats out of the dock at dawn, under police guard.
Picture trawlerImpounded() {
    Picture dawn = landscape(Sky::Dusk, Distance::Sea, {0, 0, viewRect.w, 300}, 3);
    dawn.fill(box({0, 300, viewRect.w, viewRect.h - 300}),
              downwards({0, 300, viewRect.w, 180}, rgb(0x2A4A6A), rgb(0x0A1A2A)));
    dawn.add(trawlerProfile(), {359, 300});
    dawn.add(policeLaunch().add(icon("star-medal", gold), Point{10, -12}, 0.22), {110, 318}, 0.9);
    return dawn.overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    closingScene(art, {{cargoFound(art), "pd4_cargo"}, {trawlerImpounded(), "pd4_impounded"}});
}

}  // namespace vantorels::levels::pd::level04
