// An item that a deed spends leaves the strip the moment the deed is done, while the prop still plays.
#include <vector>

#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item doorKey{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Item pass{.id = 2, .name = "pass", .flag = "pass2_taken"};
constexpr Item emptyCan{.id = 3, .name = "can", .flag = "can3_taken"};
constexpr Item fullCan{.id = 4, .name = "can", .flag = "fullcan4_taken"};

// The key opens the door, and the pass that let the player in is handed over with it.
Room doorRoom() {
    return {.number = 1,
            .saveFile = "spent.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "door").drop(doorKey, "k1_hit", "k1").usesUp(pass),
                        // Filled at the tap, the can is taken full in place of the empty one.
                        closeUp("zoom2", "main1").lying(fullCan, "tap").usesUp(emptyCan, fullCan.flag)},
            .otherItems = {doorKey, pass, emptyCan, fullCan}};
}

movie::Movie doorMovie() {
    LevelArt art(doorRoom());
    art.item(doorKey, art::icon("key", art::gold));
    art.item(pass, art::icon("key", art::steel));
    art.item(emptyCan, art::icon("oil-can", art::steel));
    art.item(fullCan, art::icon("oil-can", art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onWall("zoom1", {360, 200}, 120, {art::wallSafe(), keyhole()});
    scene.onFloor("zoom2", {560, 440}, 90, holder(art::crate().closed()));
    return art.finish(zik::look(), art.screen("main1").still());
}

struct SpentItems : testing::Test, test::LevelRig {
    SpentItems() : LevelRig(zik::makeLevel, doorRoom(), doorMovie()) {}
};

TEST_F(SpentItems, LeaveAsTheDeedIsDoneNotWhenItsShowEnds) {
    resume("zoom1", {"key1_taken", "pass2_taken"}, {doorKey.id, pass.id});
    use(doorKey.id, "door.k1");
    wait(30ms);
    ASSERT_TRUE(gameMc["door"].playing());
    EXPECT_EQ(inventory(), std::vector<int>{}) << "the pass has gone already";
    wait();
    EXPECT_TRUE(inventory().empty());
}

TEST_F(SpentItems, OneMadeFromAHeldItemTakesItsSlotSoTheTwoNeverShowTogether) {
    resume("zoom2", {"pass2_taken", "can3_taken"}, {emptyCan.id, pass.id});
    const auto shown = [this] {
        int slots = 0;
        for (const char* slot : {"i1", "i2", "i3"})
            slots += gameMc[std::string("mcContent.mcContainer.") + slot].visible();
        return slots;
    };
    tap("tap");
    for (int step = 0; step < 100 && !is(fullCan.flag); ++step) {
        wait(20ms);
        EXPECT_EQ(shown(), 2);
    }
    ASSERT_TRUE(is(fullCan.flag));
    for (int step = 0; step < 50; ++step) {
        wait(20ms);
        EXPECT_EQ(shown(), 2) << "the empty can does not fade beside the full one";
    }
    EXPECT_EQ(inventory(), (std::vector<int>{fullCan.id, pass.id}));
}

}  // namespace
}  // namespace vantorels::levels
