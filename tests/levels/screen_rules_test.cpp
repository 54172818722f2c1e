// Packing refuses a screen that breaks a rule of fair play which can be seen from its drawing alone.
#include <gtest/gtest.h>

#include "art/kit.h"
#include "levels/common/art/level_art.h"
#include "levels/common/statement.h"

namespace vantorels::levels {
namespace {

Room hallRoom() {
    return {.number = 1,
            .saveFile = "hall.conf",
            .screens = {scene("main1"), scene("main2", "main1"), closeUp("zoom1", "main2")}};
}

art::Prop plainBox() {
    return {.body = art::Picture().fill(art::box(around({}, 100)), art::rgb(0x20A040))};
}

// The hint bulb stands at the top right of every screen, and the way back at the foot of one that has it.
TEST(ScreenRules, AThingMayNotStandUnderAButton) {
    struct Case {
        const char* what;
        Point at;
        bool refused;
    };
    for (const Case& each :
         {Case{"in the open", {400, 220}, false}, Case{"under the hint bulb", {676, 96}, true},
          Case{"just clear of the hint bulb", {618, 110}, false}, Case{"over the way back", {380, 430}, true}}) {
        LevelArt art(hallRoom());
        const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
        art.scene("main1", {.backdrop = plain, .wall = plain, .ground = plain});
        ScreenArt& hall = art.scene("main2", {.backdrop = plain, .wall = plain, .ground = plain});
        if (each.refused)
            EXPECT_THROW(hall.onWall("zoom1", each.at, 60, plainBox()), std::invalid_argument) << each.what;
        else
            EXPECT_NO_THROW(hall.onWall("zoom1", each.at, 60, plainBox())) << each.what;
    }
}

}  // namespace
}  // namespace vantorels::levels
