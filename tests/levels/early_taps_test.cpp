// A tap made while the screen is live but a prop is still coming to rest is the player's: on the thing it gives, as
// that comes into sight, it takes it.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item medal{.id = 1, .name = "medal", .flag = "medal1_taken"};

// The chest opens at a tap, with the screen live while its lid swings, and gives the medal.
Room chestRoom() {
    return {.number = 1,
            .saveFile = "earlytaps.conf",
            .screens = {scene("main1"),
                        closeUp("zoom1", "main1", "chest").click("chest_open").keepsInput().gives(medal, "medal")},
            .otherItems = {medal}};
}

movie::Movie chestMovie() {
    LevelArt art(chestRoom());
    art.item(medal, art::icon("medal", art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onFloor("zoom1", {400, 440}, 120, art::chest(art::oak, art::brass));
    return art.finish(zik::look(), art.screen("main1").still());
}

struct EarlyTaps : testing::Test, test::LevelRig {
    EarlyTaps() : LevelRig(zik::makeLevel, chestRoom(), chestMovie()) {}
};

TEST_F(EarlyTaps, ATapOnWhatAPropGivesAsItComesIntoSightTakesIt) {
    resume("zoom1");
    tap("chest");
    const stage::Clip chest = gameMc["chest"];
    // Until the medal is there to be taken, its picture comes into sight as the lid swings.
    stage::Clip coming;
    for (int frame = 0; frame < 60 && !coming; ++frame) {
        wait(33ms);
        if (const stage::Clip seen = chest.find(comingName("medal")); seen && seen.showing()) coming = seen;
    }
    ASSERT_TRUE(coming) << "the medal is seen coming before it can be taken";
    ASSERT_FALSE(chest.find("medal")) << "the tap comes before the medal is offered";
    tap(coming.bounds().centre());
    wait();
    EXPECT_TRUE(is(medal.flag)) << "the tap made on its way is not lost";
    EXPECT_EQ(inventory(), (std::vector<int>{medal.id}));
}

}  // namespace
}  // namespace vantorels::levels
