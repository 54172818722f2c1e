// The rules of Prandel level 3 that its walkthrough does not reach.
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level03/room.h"

namespace vantorels::levels::pd::level03 {

movie::Movie draw();

namespace {

struct PrandelLevel3 : testing::Test, test::LevelRig {
    PrandelLevel3() : LevelRig(makeLevel, room(), draw()) {}
};

// The crank set on the winch hoists the lamps out of the close-up's sight, up the mast: once it has played, the player
// is back on the gallery, where the lamps are seen to hang high, and not left before a winch that asks for nothing.
TEST_F(PrandelLevel3, TheHoistIsWatchedFromTheGallery) {
    resume("zoom14", {"towerdoor_open", "crank_taken"}, {crank.id});
    wait();
    use(crank.id, "mastmc");
    wait();
    EXPECT_TRUE(is({"lamps_hoisted"}));
    EXPECT_EQ(screen(), "main3");
    EXPECT_TRUE(gameMc["lampsup"].visible());
}

}  // namespace
}  // namespace vantorels::levels::pd::level03
