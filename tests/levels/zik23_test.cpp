// Zik level 23's two boards: that each can be solved from its start, what a move may and may not do, and how a drag
// in the ball tray ends.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level23/boards.h"
#include "levels/zik/level23/room.h"

namespace vantorels::levels::zik::level23 {

movie::Movie draw();

namespace {

using Moves = std::vector<std::pair<int, int>>;

// A solution for each board, found by search and played by the walkthrough too.
const Moves tableSolution{{8, 7},   {7, 6},   {6, 1},   {11, 6},  {6, 7},   {7, 8},  {8, 3},   {12, 7},
                          {7, 8},   {8, 9},   {9, 10},  {10, 5},  {16, 17}, {13, 8}, {14, 13}, {13, 12},
                          {12, 11}, {11, 16}, {19, 14}, {18, 19}, {17, 18}, {19, 20}};
const Moves traySolution{{2, 1},   {6, 5},   {5, 11},  {7, 8},  {8, 9},   {13, 7}, {7, 8},   {14, 13}, {13, 7},
                         {18, 17}, {11, 5},  {10, 11}, {4, 10}, {5, 4},   {11, 5}, {12, 11}, {9, 15},  {10, 9},
                         {4, 10},  {9, 3},   {3, 2},   {10, 9}, {9, 3},   {8, 9},  {9, 10},  {10, 4},  {16, 10},
                         {10, 9},  {9, 8},   {15, 9},  {9, 10}, {17, 16}, {5, 6},  {4, 5},   {10, 4},  {11, 10},
                         {10, 9},  {16, 10}, {5, 11},  {6, 5},  {11, 12}, {12, 6}};

TEST(Zik23Boards, TheSnookerTableIsSolvedFromItsStartAndItsOneWayLineRunsOnlyUp) {
    const Room level = room();
    const SpotRules& rules = test::puzzleOf<SpotWalk>(level, "zoom12").rules();
    Layout layout = rules.start;
    EXPECT_FALSE(rules.solved(layout));
    for (const auto& [from, to] : tableSolution) {
        ASSERT_TRUE(rules.allows(layout, from, to)) << from << " to " << to;
        layout = exchanged(layout, from, to);
    }
    EXPECT_TRUE(rules.solved(layout));
    // The plain reds do not count: swapping any of them with an empty spot keeps it solved.
    const int red = static_cast<int>(std::ranges::find(layout, 8) - layout.begin()) + 1;
    const int empty = static_cast<int>(std::ranges::find(layout, 1) - layout.begin()) + 1;
    EXPECT_TRUE(rules.solved(exchanged(layout, red, empty)));

    Layout line(20, 1);
    line[16 - 1] = 5;
    EXPECT_TRUE(rules.allows(line, 16, 12));
    line = exchanged(line, 16, 12);
    EXPECT_FALSE(rules.allows(line, 12, 16));
    // A ball steps only onto an empty spot, and only along a line.
    EXPECT_FALSE(rules.allows(rules.start, 8, 13));
    EXPECT_FALSE(rules.allows(rules.start, 8, 1));
}

TEST(Zik23Boards, TheBallTrayIsSolvedFromItsStartAndABallPassesOnlyThroughEmptyPockets) {
    const Room level = room();
    const TrayRules& rules = test::puzzleOf<BallTray>(level, "zoom18").rules();
    Layout layout = rules.start;
    for (const auto& [from, to] : traySolution) {
        const std::vector<int> ways = rules.reachable(layout, from);
        ASSERT_NE(std::ranges::find(ways, to), ways.end()) << from << " to " << to;
        std::swap(layout[from - 1], layout[to - 1]);
    }
    EXPECT_TRUE(rules.solved(layout));
    // Ball 2 in pocket 2 can reach pocket 1 and, through 8 and 9, pocket 3 and on; the rail between 3 and 4 and the
    // ball in 4 stop it there.
    EXPECT_EQ(rules.reachable(rules.start, 2), (std::vector<int>{1, 3, 8, 9, 15}));
    EXPECT_EQ(rules.rails(), (std::vector<std::pair<int, int>>{{3, 4}, {8, 14}, {15, 16}}));
}

struct Zik23 : testing::Test, test::LevelRig {
    Zik23() : LevelRig(makeLevel, room(), draw()) {}

    // One stroke from the middle of one pocket through those of the others, in small steps.
    void stroke(const std::vector<int>& pockets) {
        Point at = pointOn("puzz18.i" + std::to_string(pockets.front()));
        stage.pointerMove(at);
        stage.pointerPress(at);
        for (std::size_t next = 1; next < pockets.size(); ++next) {
            const Point to = pointOn("puzz18.i" + std::to_string(pockets[next]));
            for (int step = 1; step <= 20; ++step) {
                stage.pointerMove(at + (to - at) * (step / 20.0));
                stage.advance(17ms);
            }
            at = to;
        }
        stage.pointerRelease(at);
        wait(100ms);
    }

    int pocket(int number) { return gameMc["puzz18.i" + std::to_string(number)].frame(); }
};

TEST_F(Zik23, ADraggedBallStopsInTheLastEmptyPocketItTouchedBeforeABall) {
    resume("zoom18", {"door_hit"});
    // From 2 through the empty 8 into the ball on 7: it lands in 8.
    stroke({2, 8, 7});
    EXPECT_EQ(pocket(8), 2);
    EXPECT_EQ(pocket(2), 1);
    EXPECT_EQ(pocket(7), 5);
    // Straight into a neighbouring ball it touches no empty pocket, and goes home.
    stroke({8, 7});
    EXPECT_EQ(pocket(8), 2);
    EXPECT_EQ(pocket(7), 5);
    // A press without a move changes nothing, and the next drag counts afresh.
    stroke({4});
    stroke({4, 10});
    EXPECT_EQ(pocket(4), 3);
    EXPECT_EQ(pocket(10), 6);
    EXPECT_FALSE(is("puzzlesolved18"));
}

TEST_F(Zik23, ABallThatMeetsARailStopsWhereItWas) {
    resume("zoom18", {"door_hit"});
    // Pocket 3 is parted from 4 by a rail: ball 2, on its way from 1 over 3 towards 4, lands in 3.
    stroke({2, 1});
    stroke({1, 3});
    EXPECT_EQ(pocket(3), 2);
    stroke({3, 4});
    EXPECT_EQ(pocket(3), 2);
    EXPECT_EQ(pocket(4), 3);
}

TEST_F(Zik23, TheLeverGoesOnlyIntoItsSlot) {
    resume("zoom18", {"door_hit", "puzzlesolved18"}, {18});
    // Dropped on the open tray away from the slot, it comes back.
    use(18, "puzz18.i8");
    wait();
    EXPECT_FALSE(is("i18_hit"));
    EXPECT_THAT(inventory(), testing::Contains(18));
    use(18, "puzz18.l1");
    wait();
    EXPECT_TRUE(is({"i18_hit", "clue35_saw"}));
    EXPECT_THAT(inventory(), testing::Not(testing::Contains(18)));
}

TEST_F(Zik23, TheStrongRoomsHintWaitsUntilItsDoorHasGiven) {
    resume("zoom29", {"door_hit"});
    wait(1s);
    EXPECT_FALSE(gameMc["mcHint_14"].showing());
    tap("finalbox");
    wait();
    EXPECT_TRUE(is("puzzlesolved29"));
    EXPECT_TRUE(gameMc["mcHint_14"].showing());
}

}  // namespace
}  // namespace vantorels::levels::zik::level23
