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

// The key opens the door, and the pass that let the player in is handed over with it.
Room doorRoom() {
    return {.number = 1,
            .saveFile = "spent.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "door").drop(doorKey, "k1_hit", "k1").usesUp(pass)},
            .otherItems = {doorKey, pass}};
}

movie::Movie doorMovie() {
    LevelArt art(doorRoom());
    art.item(doorKey, art::icon("key", art::gold));
    art.item(pass, art::icon("key", art::steel));
    art.scene("main1", art::study()).onWall("zoom1", {360, 200}, 120, {art::wallSafe(), keyhole()});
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

}  // namespace
}  // namespace vantorels::levels
