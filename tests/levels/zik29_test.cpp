// What the walkthrough of Zik level 29 cannot show.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level29/room.h"

namespace vantorels::levels::zik::level29 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

struct Zik29 : testing::Test, test::LevelRig {
    Zik29() : LevelRig(makeLevel, room(), draw()) {}
};

// The loose bricks are there from the first, and the triangle is had from whichever of them and the serpent panel
// is opened first; the other is then empty.
TEST_F(Zik29, TheTriangleComesFromTheBricksOrTheSerpentPanelButOnlyOnce) {
    resume("main3", {"cricle_hit1", "cricle_hit2"});
    tap("zoom28");
    tap("mc28");
    wait();
    tap("mc28.pt23");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(23));
    tap("downbtn");
    tap("zoom24");
    turnDials("mc24.n", {5, 5, 3, 4, 3, 2, 2});
    tap("mc24.lock1");
    wait();
    EXPECT_TRUE(is("puzzlesolved24"));
    EXPECT_FALSE(gameMc["mc24.pt23"].visible());

    resume("zoom24", {"cricle_hit1", "cricle_hit2", "puzzlesolved24"});
    tap("mc24.pt23");
    wait();
    tap("downbtn");
    tap("zoom28");
    tap("mc28");
    wait();
    EXPECT_TRUE(is("puzzlesolved28"));
    EXPECT_FALSE(gameMc["mc28.pt23"].visible());
    EXPECT_THAT(inventory(), ElementsAre(23));
}

// Once the charged remote is taken out of the dead one, the view stays until its close button, and the dead remote is
// gone from the strip when it closes.
TEST_F(Zik29, TheRemotesViewWaitsForItsCloseButtonAfterTheChargedRemoteIsTaken) {
    resume("zoom19", {"key_hit19", "click_remote", "click_remote2", "battery_hit1", "battery_hit2"}, {12});
    takeFromView(12, "mci3.pt31");
    EXPECT_EQ(screen(), "zoom19");
    EXPECT_THAT(inventory(), ElementsAre(31));
}

// The gem board, once solved, opens while the player is free to go.
TEST_F(Zik29, TheGemBoardOpensWithoutHoldingThePlayer) {
    resume("zoom33");
    for (const int tile : {1, 2, 5, 7, 6, 3, 2, 1, 4, 7, 6, 5, 2, 3, 1, 4}) {
        tap("mc33.q" + std::to_string(tile));
        wait(1200ms);
        if (is("puzzlesolved33")) break;
    }
    ASSERT_TRUE(is("puzzlesolved33"));
    EXPECT_LT(gameMc["mc33"].frame(), gameMc["mc33"].frameCount());
    EXPECT_TRUE(gameMc["downbtn"].input());
    wait();
    tap("mc33.pt27");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(27));
}

TEST_F(Zik29, TheThirdSymbolLeadsToASwapThatMarksItsPiecesAndLeavesTheWayBackOpen) {
    resume("zoom25", {"ball_hit1", "ball_hit2"}, {21});
    use(21, "mc25");
    wait();

    tap("mc25.M4");
    EXPECT_EQ(gameMc["mc25.M4.m"].frame(), 2);
    tap("mc25.M4");
    EXPECT_EQ(gameMc["mc25.M4.m"].frame(), 1);

    tap("mc25.M1");
    tap("mc25.M2");
    wait(900ms);
    EXPECT_FALSE(gameMc["mc25"].input());
    EXPECT_TRUE(gameMc["downbtn"].input());
    wait(200ms);
    EXPECT_EQ(gameMc["mc25.M1"].frame(), 2);
    EXPECT_EQ(gameMc["mc25.M1.m"].frame(), 1);
    EXPECT_TRUE(gameMc["mc25"].input());
}

TEST_F(Zik29, ASkipDuringASlidePutsTheTilesHomeAndGivesTheReward) {
    resume("zoom33");
    const Point home = gameMc["mc33.q1"].position();
    tap("mc33.q1");
    wait(200ms);
    tap("btnSkip");
    EXPECT_EQ(gameMc["mc33.q1"].position(), home);
    wait();
    tap("mc33.pt27");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(27));
}

}  // namespace
}  // namespace vantorels::levels::zik::level29
