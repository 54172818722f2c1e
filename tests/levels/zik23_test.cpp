// Zik level 23's two boards: that each can be solved from its start, what a move may and may not do, and how a drag
// in the ball tray ends; and what the walkthrough does not reach: where input stays live while a solved board or panel
// plays on, the door and the balls that stay in reach, and the rod safe's clue that reads only on coming to it.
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
    void stroke(const std::vector<int>& pockets, const std::string& board = "puzz18") {
        Point at = pointOn(board + ".i" + std::to_string(pockets.front()));
        stage.pointerMove(at);
        stage.pointerPress(at);
        for (std::size_t next = 1; next < pockets.size(); ++next) {
            const Point to = pointOn(board + ".i" + std::to_string(pockets[next]));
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

TEST_F(Zik23, EachBoardTakesTheOtherGestureForTheSameMove) {
    resume("zoom18", {"door_hit"});
    // In the tray, a ball pressed where it lies is chosen, and a tap sends it to any pocket that a drag could reach.
    stroke({2});
    tap("puzz18.i15");
    EXPECT_EQ(pocket(15), 2);
    EXPECT_EQ(pocket(2), 1);
    // Pocket 17 lies past the rail and the balls: refused, and nothing moves.
    stroke({15});
    tap("puzz18.i17");
    EXPECT_EQ(pocket(15), 2);
    EXPECT_EQ(pocket(17), 1);

    // On the table, a ball dragged onto a spot it can step to goes there; onto one it cannot, it stays.
    tap("downbtn");
    tap("zoom12");
    const auto spot = [this](int number) { return gameMc["puzz12.i" + std::to_string(number)].frame(); };
    stroke({8, 7}, "puzz12");
    wait(1100ms);
    EXPECT_EQ(spot(7), 2);
    EXPECT_EQ(spot(8), 1);
    stroke({7, 8, 9}, "puzz12");
    wait(1100ms);
    EXPECT_EQ(spot(7), 2);
    EXPECT_EQ(spot(9), 1);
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

TEST_F(Zik23, TheSolvedSnookerTableLeavesInputOnWhileItsDrawerOpens) {
    resume("zoom12", {"door_hit"});
    for (const auto& [from, to] : tableSolution) {
        tap("puzz12.i" + std::to_string(from));
        tap("puzz12.i" + std::to_string(to));
        wait(1100ms);
    }
    EXPECT_TRUE(is("puzzlesolved12"));
    EXPECT_TRUE(gameMc.input());
    wait(600ms);
    EXPECT_TRUE(gameMc.input()) << "as the drawer opens";
}

// The goal shows only where the colours go; the reds, which may end anywhere, are drawn stepping on the card beside
// it, or a player takes them for fixed studs of the table.
TEST_F(Zik23, TheSnookerCardShowsTheRedBallsMoving) {
    resume("zoom12", {"door_hit"});
    wait();
    ASSERT_TRUE(gameMc["puzz12"].find(Solve::goalCard).visible());
    // The card stands at the right of the close-up, beside the table.
    const render::Image painted = paintedArea({512, 112, 196, 180});
    int red = 0;
    for (const std::uint32_t pixel : painted.pixels) {
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        if (r > 150 && g < 70 && b < 70) ++red;
    }
    // As much red as a ball at the card's size, not the strokes of a cross alone.
    EXPECT_GT(red, 100);
}

TEST_F(Zik23, TheSkippedTrayEmptiesItsPocketsAndLeavesInputOn) {
    resume("zoom18", {"door_hit"});
    stroke({2, 1});
    tap("btnSkip");
    EXPECT_TRUE(is("puzzlesolved18"));
    EXPECT_TRUE(gameMc.input());
    wait(400ms);
    EXPECT_TRUE(gameMc.input());
    for (int number = 1; number <= 18; ++number)
        EXPECT_FALSE(gameMc["puzz18.i" + std::to_string(number)].visible()) << number;
    wait();
    // On coming back too, the tray stands empty.
    tap("downbtn");
    tap("zoom18");
    EXPECT_FALSE(gameMc["puzz18.i2"].visible());
    EXPECT_FALSE(gameMc["btnSkip"].visible());
}

TEST_F(Zik23, APanelLeavesInputOnUntilItOpens) {
    resume("zoom21", {"door_hit", "clue21_saw"});
    tap("puzz21.c1");
    tap("puzz21.c2");
    EXPECT_TRUE(is("puzzlesolved21"));
    wait(200ms);
    EXPECT_TRUE(gameMc.input()) << "through the wait";
    wait(200ms);
    EXPECT_FALSE(gameMc.input()) << "while it opens";
    wait();
    EXPECT_TRUE(gameMc.input());
    EXPECT_TRUE(gameMc["puzz21.cluepaper3"].showing());
}

TEST_F(Zik23, TheBoxesLidsAndSwitchesGoOverQuietlyWithInputOn) {
    for (const auto& [item, part, flags] :
         {std::tuple{puzzleBox.id, "cbox1.t", Needs{"puzzlesolved61", "puzzlesolved62", "clue5_saw"}},
          std::tuple{electricBox.id, "electricbox.s", Needs{"puzzlesolved51", "puzzlesolved52", "clue16_saw"}}}) {
        resume("main1", {}, {item});
        tap(slotOf(item));
        wait(500ms);
        tap(std::string(part) + "1");
        EXPECT_TRUE(gameMc.input());
        tap(std::string(part) + "2");
        EXPECT_TRUE(gameMc.input());
        wait(400ms);
        EXPECT_TRUE(gameMc.input());
        wait();
        EXPECT_TRUE(is(flags)) << part;
        EXPECT_EQ(timesPlayed("zik_click"), 0);
    }
}

TEST_F(Zik23, TheCardDoorStaysOpenToItsCloseUp) {
    resume("zoom7", {}, {accessCard.id});
    use(accessCard.id, "m1door");
    wait();
    EXPECT_EQ(screen(), "zoom7");
    tap("downbtn");
    wait(500ms);
    tap("zoom7");
    wait(500ms);
    ASSERT_EQ(screen(), "zoom7");
    EXPECT_EQ(gameMc["m1door"].frame(), gameMc["m1door"].frameCount());
    tap("main2");
    EXPECT_EQ(screen(), "main2");
}

TEST_F(Zik23, TheBallsCanBeTakenInTheHallAsWellAsInTheirCloseUps) {
    resume("main2", {"door_hit"});
    // Small as it is drawn there, it takes a fingertip.
    EXPECT_GE(gameMc["bball1"].bounds().w, 40);
    tap("bball1");
    wait();
    tap("bball2");
    wait();
    EXPECT_EQ(screen(), "main2");
    EXPECT_THAT(inventory(), testing::ElementsAre(ball1.id, ball2.id));
    tap("zoom8");
    wait(500ms);
    EXPECT_FALSE(gameMc["bball1"].visible());
}

TEST_F(Zik23, TheRodSafesCodeReadsOnlyOnComingToItOnceAllFourPicturesAreSeen) {
    resume("zoom28", {"door_hit", "clue10_saw", "clue11_saw", "clue19_saw"});
    EXPECT_TRUE(is("clue28_saw"));
    EXPECT_FALSE(is("clue31_saw"));
    tap("downbtn");
    wait(500ms);
    EXPECT_FALSE(is("clue31_saw"));
    tap("zoom31");
    EXPECT_TRUE(is("clue31_saw"));
    EXPECT_TRUE(gameMc["mcHint_15"].showing());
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
