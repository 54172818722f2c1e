// The cut-scene after the night in the harbour master's office.
#include "levels/pd/framework/art.h"
#include "levels/pd/level03/art.h"

namespace vantorels::levels::pd::level03 {

using namespace art;
using namespace art::people;

namespace {

Picture timetableFound(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return art.screen("main1")
        .stillAtEnd()
        .add(figure(harbourMaster, {.stance = Stance::HandsUp, .mood = Mood::Shocked}), {250, foot}, 0.6)
        .add(figure(policeman, {.stance = Stance::Holding, .mood = Mood::Stern, .facing = Facing::Left}), {500, foot},
             0.6);
}

Picture featherOnTheTimetable() {
    Picture desk = texture({Pattern::Boards, mahogany.darker(0.2)}, viewRect);
    desk.add(icon("banknote", painted(0x5A8A5A)), {200, 330}, 1.2, -12)
        .add(icon("banknote", painted(0x5A8A5A)), {230, 350}, 1.2, 8);
    return desk.add(timetable(), {380, 230}, 1.2, -4).overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    closingScene(art, {{timetableFound(art), "pd3_caught"}, {featherOnTheTimetable(), "pd3_timetable"}});
}

}  // namespace vantorels::levels::pd::level03
