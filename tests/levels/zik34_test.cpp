// What the walkthrough of Zik level 34 does not reach: the boards' own rules, a test bench that takes its steps only in
// turn, and a game left in the middle of the ending.
#include "levels/level_rig.h"
#include "levels/puzzles/shift.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level34/puzzles.h"
#include "levels/zik/level34/room.h"

namespace vantorels::levels::zik::level34 {

movie::Movie draw();

namespace {

TEST(Zik34Rules, TheSpareGoesInAtTheHeadOfALaneAndItsLastBottleComesOff) {
    EXPECT_EQ(LaneRules::pushed(LaneRules::start(), 1), (Layout{1, 2, 3, 4, 1, 2, 1, 2, 3, 3}));

    // The shortest way to the goal takes nine pushes.
    Layout layout = LaneRules::start();
    for (const int lane : {2, 0, 0, 2, 2, 1, 0, 1, 2}) layout = LaneRules::pushed(layout, lane);
    EXPECT_EQ(layout, LaneRules::goal());
}

TEST(Zik34Rules, TheSwitchBoardIgnoresItsMiddleColumn) {
    Layout layout(SwitchRules::count, SwitchRules::Down);
    for (const int cell : {8, 10, 15, 16, 20, 25}) layout[cell - 1] = SwitchRules::Up;
    EXPECT_TRUE(SwitchRules::solved(layout));
    for (const int cell : {5, 14, 23}) layout[cell - 1] = SwitchRules::Up;
    EXPECT_TRUE(SwitchRules::solved(layout));
    layout[0] = SwitchRules::Up;
    EXPECT_FALSE(SwitchRules::solved(layout));
}

TEST(Zik34Rules, TheLabelTrayCountsOnlyItsCornersAndItsMiddle) {
    using enum ShiftRules::Way;
    const ShiftRules rules{.columns = 3,
                           .start = {8, 9, 1, 2, 3, 4, 5, 6, 7},
                           .goal = {3, 1, 5, 6, 8, 9, 4, 7, 2},
                           .counted = {1, 3, 5, 7, 9}};
    EXPECT_FALSE(rules.solved(rules.start));
    EXPECT_TRUE(rules.solved({3, 9, 5, 1, 8, 6, 4, 7, 2}));
    Layout layout = rules.start;
    for (const auto& [way, line] : {std::pair{Down, 0}, {Down, 1}, {Left, 0}, {Right, 1}, {Left, 2}, {Down, 0}})
        layout = rules.shifted(layout, way, line);
    EXPECT_TRUE(rules.solved(layout));
}

struct Zik34 : testing::Test, test::LevelRig {
    Zik34() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik34, TheBenchTakesTheDropperOnlyInItsTurnAndGivesItBack) {
    resume("main1", {"microscope_taken", "stand_taken", "tube_taken", "fire_taken"}, {13, 21, 25, 34});
    tap(slotOf(13));
    EXPECT_EQ(screen(), "iner6");
    use(25, "finaltest");
    wait();
    EXPECT_FALSE(is("i25_hit"));
    use(21, "finaltest");
    wait();
    use(34, "finaltest");
    wait();
    EXPECT_TRUE(is({"i21_hit", "i34_hit"}));
    EXPECT_EQ(inventory(), (std::vector<int>{13, 25}));
}

TEST_F(Zik34, AGameLeftAfterTheLastStepResumesIntoTheEnding) {
    resume("main4", "i28_hit3");
    EXPECT_EQ(screen(), "zoom42");
    wait(8s);
    EXPECT_EQ(screen(), "cong");
}

}  // namespace
}  // namespace vantorels::levels::zik::level34
