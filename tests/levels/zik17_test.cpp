// What the walkthrough of Zik level 17 does not reach: the sorting board's solution, boards left half done, a door
// that waits for the register, and a screwdriver whose secret opens only after its use.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level17/room.h"
#include "levels/zik/level17/station_puzzles.h"

namespace vantorels::levels::zik::level17 {

movie::Movie draw();

namespace {

// Each token walks from its cell along the given cells of the board, as (row, column).
struct Walk {
    std::pair<int, int> from;
    std::vector<std::pair<int, int>> path;
};

// The colour nearest the right half goes first, each token to the far end of its row, so no path is ever blocked.
const std::vector<Walk>& sortingPlan() {
    static const std::vector<Walk> plan{
        {{4, 4}, {{4, 5}, {4, 6}, {4, 7}, {4, 8}}},
        {{3, 4}, {{3, 5}, {3, 6}, {3, 7}, {4, 7}}},
        {{2, 4}, {{2, 5}, {2, 6}, {3, 6}, {4, 6}}},
        {{1, 4}, {{1, 5}, {2, 5}, {3, 5}, {4, 5}}},
        {{3, 3}, {{3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}}},
        {{2, 3}, {{2, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 7}}},
        {{4, 3}, {{4, 4}, {3, 4}, {3, 5}, {3, 6}}},
        {{1, 3}, {{1, 4}, {1, 5}, {2, 5}, {3, 5}}},
        {{2, 2}, {{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}}},
        {{1, 2}, {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 7}}},
        {{3, 2}, {{3, 3}, {3, 4}, {2, 4}, {2, 5}, {2, 6}}},
        {{4, 2}, {{4, 3}, {4, 4}, {3, 4}, {2, 4}, {2, 5}}},
        {{1, 1}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}},
        {{2, 1}, {{2, 2}, {2, 3}, {2, 4}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}},
        {{3, 1}, {{3, 2}, {3, 3}, {3, 4}, {2, 4}, {1, 4}, {1, 5}, {1, 6}}},
        {{4, 1}, {{4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {1, 5}}},
    };
    return plan;
}

TEST(Zik17Rules, TheSortingBoardCanBeSolvedFromItsStartOneStepAtATime) {
    const TokenRules rules = sortingRules();
    Layout layout = rules.start;
    ASSERT_FALSE(rules.solved(layout));
    for (const Walk& walk : sortingPlan()) {
        int at = sortingCell(walk.from.first, walk.from.second);
        for (const auto& [row, column] : walk.path) {
            const int next = sortingCell(row, column);
            ASSERT_TRUE(rules.canWalk(layout, at, next)) << at << " to " << next;
            layout = exchanged(layout, at, next);
            at = next;
        }
    }
    EXPECT_TRUE(rules.solved(layout));
}

TEST(Zik17Rules, ATokenWalksOnlyIntoAnEmptyNeighbourAcrossTheTwoHalves) {
    const TokenRules rules = sortingRules();
    EXPECT_TRUE(rules.canWalk(rules.start, 4, 17));    // the right edge of the left half meets the right half
    EXPECT_FALSE(rules.canWalk(rules.start, 4, 18));   // two cells away
    EXPECT_FALSE(rules.canWalk(rules.start, 3, 4));    // taken
    EXPECT_FALSE(rules.canWalk(rules.start, 17, 18));  // no token to walk
    EXPECT_FALSE(rules.canWalk(rules.start, 16, 17));  // the last cell of a row does not lead to the next row
}

// The arrow in a cell that a token can walk to points away from the token, also across the gap between the halves.
TEST(Zik17Rules, AWayIsMarkedFromTheSideOfTheChosenToken) {
    EXPECT_EQ(sortingWay(4, 17), WayFrom::Left);
    EXPECT_EQ(sortingWay(17, 4), WayFrom::Right);
    EXPECT_EQ(sortingWay(17, 21), WayFrom::Above);
    EXPECT_EQ(sortingWay(29, 25), WayFrom::Below);
    EXPECT_EQ(sortingWay(16, 12), WayFrom::Below);
}

TEST(Zik17Rules, AClockHandComesRoundAfterTwelvePressesAndMovesAlone) {
    const TimerRules::Hands start = TimerRules::start();
    TimerRules::Hands hands = start;
    hands = TimerRules::turned(hands, 3, 2);
    EXPECT_EQ(hands[2][1], 2);
    EXPECT_EQ(hands[2][0], 1);
    for (int press = 1; press < TimerRules::places; ++press) hands = TimerRules::turned(hands, 3, 2);
    EXPECT_EQ(hands, start);
}

struct Zik17 : testing::Test, test::LevelRig {
    Zik17() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik17, ABoardLeftHalfDoneIsLaidOutAgainWithNothingChosen) {
    resume("zoom14");
    tap("m2zm14.n16");  // chosen, beside the empty right half
    tap("downbtn");
    tap("zoom14");
    tap("m2zm14.n29");
    wait();
    EXPECT_EQ(gameMc["m2zm14.n16"].frame(), 4);
    EXPECT_EQ(gameMc["m2zm14.n29"].frame(), 5);

    resume("zoom28");
    tap("m3zm28.n1");  // the first of a swap
    tap("downbtn");
    tap("zoom28");
    tap("m3zm28.n2");
    wait();
    EXPECT_EQ(gameMc["m3zm28.n1"].frame(), 2);
    EXPECT_EQ(gameMc["m3zm28.n2"].frame(), 8);
}

// A tile tapped twice changes places with itself: nothing waits for a partner, and the next two taps swap each other.
TEST_F(Zik17, APosterTileTappedTwiceIsLetGo) {
    resume("zoom28");
    for (const char* tile : {"m3zm28.n1", "m3zm28.n1", "m3zm28.n2", "m3zm28.n3"}) {
        tap(tile);
        wait();
    }
    EXPECT_EQ(gameMc["m3zm28.n1"].frame(), 2);
    EXPECT_EQ(gameMc["m3zm28.n2"].frame(), 7);
    EXPECT_EQ(gameMc["m3zm28.n3"].frame(), 8);
}

TEST_F(Zik17, TheVanDoorTakesItsKeyOnlyOnceTheRegisterHasBeenOpened) {
    resume("zoom24", {"key3_taken", "book_taken"}, {13, 6});
    use(13, "m3zm24.a1");
    wait();
    EXPECT_FALSE(is("i13_hit"));
    EXPECT_EQ(screen(), "zoom24");

    resume("zoom24", {"key3_taken", "book_taken", "puzzlesolved2"}, {13, 6});
    use(13, "m3zm24.a1");
    wait();
    EXPECT_TRUE(is("i13_hit"));
    EXPECT_EQ(screen(), "main4");
    EXPECT_THAT(inventory(), testing::IsEmpty());
}

TEST_F(Zik17, TheScrewdriverOpensOnlyOnceItHasTurnedTheScrewsByTheHall) {
    resume("main1", "screwdriver_taken", {17});
    tap(slotOf(17));
    EXPECT_EQ(screen(), "main1");

    resume("main1", {"screwdriver_taken", "i17_hit"}, {17});
    tap(slotOf(17));
    EXPECT_EQ(screen(), "iner3");
}

TEST_F(Zik17, TheSolvedLeverFrameSendsThePlayerToTheHallOnceAndTheHallStays) {
    resume("zoom10", {"i9_hit", "i10_hit", "i11_hit", "i12_hit", "num10_corrected"});
    wait();
    EXPECT_EQ(screen(), "main1");
    EXPECT_TRUE(is("num15_corrected"));
    wait(3s);
    EXPECT_EQ(screen(), "main1");
}

// The clocks stay where they were set while the player goes to read the timetable, and the handle then opens the box.
TEST_F(Zik17, TheTimerBoxKeepsItsClocksWhileTheTimetableIsReadAndOpensOnlyAfter) {
    const std::vector<std::pair<const char*, int>> presses{{"c1", 1}, {"b1", 6}, {"b2", 11}, {"c2", 1},
                                                           {"b1", 6}, {"b2", 2}, {"c3", 1},  {"b1", 4},
                                                           {"b2", 8}, {"c4", 1}, {"b1", 3},  {"b2", 8}};
    resume("zoom29", {"i5_hit", "i14_hit", "i15_hit", "i16_hit", "i13_hit"});
    EXPECT_EQ(gameMc["m3zm29.mcClue"].frame(), 1);
    for (const auto& [part, times] : presses) {
        for (int press = 0; press < times; ++press) tap(std::string("m3zm29.") + part);
    }
    tap("m3zm29.lock13");
    wait();
    EXPECT_FALSE(is("num13_corrected"));

    for (const char* way : {"downbtn", "main4", "zoom30", "downbtn", "main3", "zoom29"}) {
        tap(way);
        wait();
    }
    ASSERT_EQ(screen(), "zoom29");
    EXPECT_TRUE(is("clue6_saw"));
    EXPECT_EQ(gameMc["m3zm29.mcClue"].frame(), 2);
    EXPECT_EQ(gameMc["m3zm29.c3.a1"].frame(), 5);
    EXPECT_EQ(gameMc["m3zm29.c4.a2"].frame(), 9);
    tap("m3zm29.lock13");
    wait();
    EXPECT_TRUE(is("num13_corrected"));
    EXPECT_TRUE(is("clue10_saw"));
}

// A screwdriver made in an inner view stays in sight there, and the view waits for its close button.
TEST_F(Zik17, AnInnerViewWhoseItemIsMadeIntoAnotherStaysOpenUntilItIsClosed) {
    struct Case {
        Needs flags;
        std::vector<int> held;
        int opener;
        const char* view;
        std::vector<std::string> deeds;  // a number drops that item on the view's clip
        const char* taken;
        std::vector<int> after;
    };
    const std::vector<Case> cases{
        {{"screwdriverpart1_taken", "screwdriverpart2_taken"},
         {7, 8},
         7,
         "iner1",
         {"8", "iner1mc.mc"},
         "screwdriver_taken",
         {17}},
        {{"screwdriver_taken", "i17_hit"}, {17}, 17, "iner3", {"iner3mc", "iner3mc.mc"}, "screwdriver2_taken", {19}},
    };
    for (const Case& view : cases) {
        SCOPED_TRACE(view.view);
        resume("main1", view.flags, view.held);
        tap(slotOf(view.opener));
        ASSERT_EQ(screen(), view.view);
        for (const std::string& deed : view.deeds) {
            if (std::isdigit(deed.front()))
                use(std::stoi(deed), std::string(view.view) + "mc");
            else
                tap(deed);
            wait();
        }
        ASSERT_TRUE(is(view.taken));
        wait(5s);
        EXPECT_EQ(screen(), view.view);
        // What the screwdriver was made of went with it.
        if (view.opener == bladePart.id) {
            EXPECT_FALSE(gameMc["iner1mc.parts"].visible());
        }
        tap("closeBtn");
        wait();
        EXPECT_EQ(screen(), "main1");
        EXPECT_EQ(inventory(), view.after);
    }
}

// The till waits for both halves of its number, read where each hangs; that both were read is never written down.
TEST_F(Zik17, TheTillOpensOnceBothHalvesOfItsNumberWereReadAndRecordsNoFlagOfItsOwn) {
    resume("zoom13", {"clue1_saw"});
    EXPECT_TRUE(is("clue2_saw"));
    EXPECT_FALSE(level().record().data().contains("clue15_saw"));

    for (const Needs& read : {Needs{"clue1_saw"}, Needs{"clue1_saw", "clue2_saw"}}) {
        resume("zoom5", read);
        turnDials("m1zm5.n", {7, 8});
        tap("m1zm5.lock2");
        wait();
        EXPECT_EQ(is("num2_corrected"), read.flags.size() == 2);
    }
    EXPECT_FALSE(level().record().data().contains("clue15_saw"));
}

// The gate counts as open only once it has swung all the way: the hall left meanwhile sees it swing again.
TEST_F(Zik17, TheGateIsOpenOnlyOnceItHasSwungToItsEnd) {
    resume("main1", {"i9_hit", "i10_hit", "i11_hit", "i12_hit", "num10_corrected"});
    wait(100ms);
    EXPECT_FALSE(is("num15_corrected"));
    wait();
    EXPECT_TRUE(is("num15_corrected"));
}

// The levers are thrown, and a clock of the timer box chosen, without a click; the frame swings open at once when
// the levers are right.
TEST_F(Zik17, TheLeversAreThrownSilentlyAndTheFrameOpensAtOnce) {
    resume("zoom29", {"i5_hit", "i14_hit", "i15_hit", "i16_hit"});
    wait();
    tap("m3zm29.c1");
    EXPECT_EQ(timesPlayed("zik_click"), 0);

    resume("zoom10", {"i9_hit", "i10_hit", "i11_hit", "i12_hit"});
    wait();
    tap("m1zm10.n1");
    EXPECT_EQ(timesPlayed("zik_click"), 0);
    const int resting = gameMc["m1zm10"].frame();
    tap("m1zm10.n3");
    EXPECT_TRUE(is("num10_corrected"));
    wait(100ms);
    EXPECT_GT(gameMc["m1zm10"].frame(), resting);
    EXPECT_EQ(timesPlayed("zik_click"), 0);
    EXPECT_EQ(timesPlayed("zik_slide"), 0);
}

// The curtain's cord and the driver's bell answer as the finger lifts, as every other button does.
TEST_F(Zik17, TheCordAndTheBellActOnTheClickNotOnThePress) {
    const std::vector<std::tuple<const char*, Needs, const char*, const char*>> buttons{
        {"zoom16", {}, "m2zm16.k", "puzzlesolved5"},
        {"zoom31", {"button_taken", "i4_hit"}, "m4zm31.btn", "puzzlesolved8"},
    };
    for (const auto& [label, flags, button, flag] : buttons) {
        SCOPED_TRACE(label);
        resume(label, flags);
        wait();
        const Point at = pointOn(button);
        stage.pointerMove(at);
        stage.pointerPress(at);
        wait(100ms);
        EXPECT_FALSE(is(flag));
        stage.pointerRelease(at);
        EXPECT_TRUE(is(flag));
    }
}

// The poster under the canopy can be looked at while the mail pulls out; back on the platform, it pulls out again.
TEST_F(Zik17, TheDeparturePosterIsAViewAndTheEndingPlaysAgainOnReturn) {
    resume("main5", {"i4_hit", "puzzlesolved8"});
    wait(1s);
    tap("zoom32");
    EXPECT_EQ(screen(), "zoom32");
    wait(5s);
    EXPECT_EQ(screen(), "zoom32");
    EXPECT_EQ(level().record().labelname(), "zoom32");
    tap("downbtn");
    EXPECT_EQ(screen(), "main5");
    wait(1s);
    ASSERT_TRUE(gameMc["m5zm32"].find("txt"));
    EXPECT_EQ(gameMc["m5zm32.txt"].label(), "english");
    EXPECT_FALSE(gameMc["m5zm32"].find("txt2"));
    wait(5s);
    EXPECT_EQ(screen(), "cong");
}

// A game that was left in the van after the bell had rung goes on from there to the departing train.
TEST_F(Zik17, TheVanWhoseBellHasRungLeadsOnToTheTrain) {
    resume("main4", {"i4_hit", "button_taken"});
    wait(1s);
    EXPECT_EQ(screen(), "main4");

    resume("main4", {"i4_hit", "button_taken", "puzzlesolved8"});
    wait(200ms);
    EXPECT_EQ(screen(), "main4");
    EXPECT_FALSE(gameMc.input());
    wait(200ms);
    EXPECT_EQ(screen(), "main5");
    EXPECT_TRUE(gameMc.input());
}

}  // namespace
}  // namespace vantorels::levels::zik::level17
