// The rules of Zik level 8's own puzzles, and what its walkthrough does not reach: refusals, blind alleys and the
// steps that are watched on another screen.
#include "levels/common/game.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level08/puzzles.h"
#include "levels/zik/level08/room.h"

namespace vantorels::levels::zik::level08 {

movie::Movie draw();

namespace {

using test::puzzleOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(Zik08Lamps, EachSettingLightsItsOwnLampsAndTheyStayLit) {
    const Room level = room();
    const LampRules& knobs = puzzleOf<LampPanel>(level, "zoom16").rules();
    EXPECT_THAT(knobs.lit({5, 1}, {}), IsEmpty());
    EXPECT_THAT(knobs.lit({5, 3}, {}), UnorderedElementsAre(1, 2));
    EXPECT_THAT(knobs.lit({2, 4}, knobs.lit({5, 3}, {})), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(knobs.lit({1, 1}, {3, 4}), UnorderedElementsAre(3, 4)) << "a lit lamp stays lit";
    EXPECT_EQ(knobs.stepped(5), 1);

    const LampRules& switches = puzzleOf<LampPanel>(level, "zoom23").rules();
    for (const auto& [setting, lamp] : {std::pair{std::vector{2, 1, 1, 2}, 1},
                                        {std::vector{2, 2, 1, 1}, 2},
                                        {std::vector{2, 1, 2, 1}, 3},
                                        {std::vector{1, 2, 1, 2}, 4}})
        EXPECT_THAT(switches.lit(setting, {}), ElementsAre(lamp));
    EXPECT_EQ(switches.stepped(2), 1);
}

// The cells pressed in turn, and what answers after the last of them.
std::vector<int> openAfter(const Track& track, const std::vector<int>& presses) {
    TrackRun run(track);
    for (const int cell : presses) EXPECT_TRUE(run.press(cell)) << "cell " << cell;
    return run.open();
}

TEST(Zik08Tracks, EachBallHasOneWayHomeAndItsBlindAlleysEndInNothing) {
    const Track& blue = BallRuns::blue();
    EXPECT_THAT(openAfter(blue, {}), ElementsAre(1, 12));
    EXPECT_THAT(openAfter(blue, {12}), ElementsAre(13)) << "the way to the goal is closed";
    EXPECT_THAT(openAfter(blue, {12, 13, 14, 15, 16}), IsEmpty());
    TrackRun home(blue);
    for (int cell = 1; cell <= 11; ++cell) home.press(cell);
    EXPECT_TRUE(home.home());
    EXPECT_FALSE(TrackRun(blue).press(2)) << "only the cells after the last one answer";

    const Track& yellow = BallRuns::yellow();
    EXPECT_THAT(openAfter(yellow, {}), ElementsAre(1, 10));
    EXPECT_THAT(openAfter(yellow, {1}), ElementsAre(2, 11));
    EXPECT_THAT(openAfter(yellow, {1, 2}), ElementsAre(3)) << "the long alley is open only after the first cell";
    EXPECT_THAT(openAfter(yellow, {10}), IsEmpty());
    TrackRun alley(yellow);
    for (const int cell : {1, 11, 12, 13, 14}) alley.press(cell);
    EXPECT_TRUE(alley.stuck());
}

TEST(Zik08Boards, TheTilesAndTheWheelsCanBeSolvedFromTheirStart) {
    const Room level = room();
    const SwapRules& tiles = puzzleOf<Swap>(level, "zoom12").rules();
    EXPECT_TRUE(tiles.allows(1, 6)) << "the ring closes";
    EXPECT_FALSE(tiles.allows(1, 3));
    Layout layout = tiles.start;
    for (const auto& [first, second] : {std::pair{3, 4}, {1, 6}, {1, 2}, {5, 6}}) {
        ASSERT_TRUE(tiles.allows(first, second));
        layout = exchanged(layout, first, second);
    }
    EXPECT_TRUE(tiles.solved(layout));
    EXPECT_FALSE(tiles.solved(tiles.start));

    const RingRules& wheels = puzzleOf<RingTurn>(level, "zoom15").rules();
    EXPECT_EQ(wheels.turned(wheels.start, 1), (Layout{3, 5, 2, 1, 4}));
    EXPECT_EQ(wheels.turned(wheels.start, 2), (Layout{5, 1, 3, 2, 4}));
    EXPECT_EQ(wheels.turned(wheels.start, 3), (Layout{4, 3, 2, 5, 1}));
    layout = wheels.start;
    for (const int ring : {1, 2, 1, 2}) layout = wheels.turned(layout, ring);
    EXPECT_TRUE(wheels.solved(layout));
}

struct Zik08 : testing::Test, test::LevelRig {
    Zik08() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik08, TheScaleWeighsOnlyItsOwnThreeBulletsAndKeepsThemUntilThereIsALoader) {
    resume("main2", {}, {10, 16, 7, 8, 9});
    tap(slotOf(10));
    use(16, "vscale");
    wait();
    EXPECT_FALSE(is("i17_hit")) << "the spare bullet is for the mag loader";
    for (const int bullet : {9, 7, 8}) {
        use(bullet, "vscale");
        wait();
    }
    EXPECT_TRUE(is({"i17_hit", "i18_hit", "i19_hit", "clue13_saw"}));
    EXPECT_THAT(inventory(), ElementsAre(10, 16));
    tap("closeBtn");
    EXPECT_THAT(inventory(), ElementsAre(10, 16)) << "the scale still holds three bullets";
}

TEST_F(Zik08, AnItemSpentInItsOwnViewGivesUpItsSlotAndTheViewWaitsForItsCloseButton) {
    resume("main2", {"i7_hit", "i8_hit", "i9_hit", "i16_hit"}, {13});
    tap(slotOf(13));
    tap("puzzin2.bulletloaded");
    wait();
    const stage::Clip slots = gameMc["mcContent.mcContainer"];
    EXPECT_EQ(slots["i1"].frame(), 29) << "the empty mag loader has faded, and what it gave has moved up";
    EXPECT_FALSE(slots["i2"].visible());
    EXPECT_EQ(screen(), "iner4") << "the emptied mag loader stays in view until it is closed";
    EXPECT_THAT(inventory(), ElementsAre(29));
    tap("closeBtn");
    EXPECT_EQ(screen(), "main2");
    EXPECT_THAT(inventory(), ElementsAre(29));
    EXPECT_TRUE(slots["i1"].visible());
}

TEST_F(Zik08, TheCupboardCuesItsTapOnTheGlassDoorsThatTheTapOpens) {
    resume("zoom11");
    const stage::Clip cupboard = gameMc["cupboard"];
    const stage::Clip cue = cupboard["openCue"];
    ASSERT_TRUE(cue.visible());
    const Rect whole = cupboard.bounds();
    EXPECT_LT(cue.positionOnStage().y, whole.centre().y) << "it points at the doors above, not the panel below";
    tap(cue.positionOnStage());
    EXPECT_TRUE(is("puzzlesolved11"));
}

// The paper from the bucket is the one clue that is opened in its view: it comes folded, and says at once that a tap
// unfolds it.
TEST_F(Zik08, TheFoldedPaperFromTheBucketCuesItsTapAsSoonAsItIsOpened) {
    resume("main1", {}, {2});
    tap(slotOf(2));
    ASSERT_EQ(screen(), "iner2");
    EXPECT_TRUE(gameMc["clue4.openCue"].visible());
    EXPECT_FALSE(is("clue3_saw"));
    tap("clue4");
    EXPECT_TRUE(is("clue3_saw"));
}

// The four rounds go into the magazine that the loader gives: once it is taken, nothing of them is left in the view.
TEST_F(Zik08, TheLoadedRoundsLeaveTheChambersWithTheMagazine) {
    resume("main2", {"i7_hit", "i8_hit", "i9_hit"}, {13, 16});
    tap(slotOf(13));
    ASSERT_EQ(screen(), "iner4");
    for (const char* chamber : {"puzzin2.a1", "puzzin2.a4"}) EXPECT_TRUE(gameMc.find(chamber).showing()) << chamber;
    use(16, "puzzin2");
    wait();
    EXPECT_TRUE(is("i16_hit"));
    tap("puzzin2.bulletloaded");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(29));
    for (const char* chamber : {"puzzin2.a1", "puzzin2.a2", "puzzin2.a3", "puzzin2.a4"})
        EXPECT_FALSE(gameMc.find(chamber).showing()) << chamber;
}

// The scale and the gun stay open once what they held is taken, as the mag loader does, until they are closed; by
// then they are gone from the side bar, and the last thing they gave has taken their slot.
TEST_F(Zik08, AViewEmptiedOfWhatItGaveWaitsForItsCloseButtonAndItsItemLeavesWithIt) {
    struct Case {
        Needs flags;
        int opener;
        const char* view;
        std::vector<const char*> taken;
        std::vector<int> after;
    };
    const std::vector<Case> cases{
        {{"i17_hit", "i18_hit", "i19_hit", "bulletpart_taken"},
         10,
         "iner5",
         {"vscale.bullet6", "vscale.bullet7", "vscale.bullet8"},
         {30, 7, 24, 25}},
        {{"i29_hit"}, 15, "iner6", {"gun2.gun3"}, {22, 7}},
    };
    for (const Case& view : cases) {
        SCOPED_TRACE(view.view);
        resume("main2", view.flags, {view.opener, 7});
        tap(slotOf(view.opener));
        ASSERT_EQ(screen(), view.view);
        for (const char* item : view.taken) {
            tap(item);
            wait();
        }
        wait(5s);
        EXPECT_EQ(screen(), view.view) << "the view waits for its close button";
        tap("closeBtn");
        wait();
        EXPECT_EQ(screen(), "main2");
        EXPECT_EQ(inventory(), view.after);
    }
}

// A door or hatch that opens on its scene counts as opened once it has played to its end: left while it plays, it
// plays again on the next visit.
TEST_F(Zik08, TheShutterDoorIsOpenedOnlyOnceItHasPlayedToItsEnd) {
    resume("main1", {"shutter_hit"});
    EXPECT_FALSE(is("shutterdoor_hit"));
    tap("zoom1");
    tap("downbtn");
    EXPECT_FALSE(is("shutterdoor_hit")) << "it was left while it still played";
    wait();
    EXPECT_TRUE(is("shutterdoor_hit"));
}

TEST_F(Zik08, TheBoxBelowTheRangeCatchesUpBothTurnsOfTheValveStepByStep) {
    resume("main3", {"i28_hit", "puzzlesolved28", "puzzlesolved45"});
    EXPECT_FALSE(is("puzzlesolved46"));
    wait();
    EXPECT_TRUE(is({"puzzlesolved46", "puzzlesolved47"}));
    EXPECT_TRUE(gameMc["zoom31"].showing());
}

TEST_F(Zik08, AFinalBoxOpenedBeforeTheGameWasLeftLeadsStraightToTheEnd) {
    resume("zoom31", {"puzzlesolved30"});
    wait(3s + Game::endingBeat);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(Zik08, APortraitTappedTwiceIsLetGoAndASwappedPairRestsBeforeTheRingAnswersAgain) {
    resume("zoom12");
    const Point fourth = pointOn("puzz12.i4");
    tap("puzz12.i1");
    tap("puzz12.i1");
    tap("puzz12.i2");
    tap("puzz12.i3");
    wait(800ms);
    EXPECT_EQ(gameMc["puzz12.i1"].frame(), 3) << "the first portrait was let go";
    EXPECT_EQ(gameMc["puzz12.i2"].frame(), 4) << "the pair still rests where it slid";
    EXPECT_FALSE(gameMc["puzz12.i4"].glowing());
    tap(fourth);
    wait(1s);
    EXPECT_EQ(gameMc["puzz12.i2"].frame(), 6);
    EXPECT_EQ(gameMc["puzz12.i3"].frame(), 4);
    EXPECT_TRUE(gameMc["puzz12.i4"].glowing()) << "a tap while the pair rested is answered once it has rested";
}

TEST_F(Zik08, APortraitThatIsNotJoinedToTheChosenOneFlashesRedAndStays) {
    resume("zoom12");
    tap("puzz12.i1");
    tap("puzz12.i3");
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(gameMc["puzz12.i3"].glowing()) << "the refusal is seen, not only heard";
    wait(1s);
    EXPECT_TRUE(gameMc["puzz12.i3"].glowing()) << "and still seen a moment later";
    wait(2s);
    EXPECT_FALSE(gameMc["puzz12.i3"].glowing());
    EXPECT_EQ(gameMc["puzz12.i1"].frame(), 3);
    EXPECT_EQ(gameMc["puzz12.i3"].frame(), 6);
}

// Before the clue is read a turn lights no lamp, but it is answered all the same: the badge, or the board, says what is
// missing, and nothing is told wrong.
TEST_F(Zik08, AKnobTurnedBeforeTheClueIsAnswered) {
    for (const auto& [view, knob] : {std::pair{"zoom16", "puzz16.p1"}, {"zoom23", "puzz23.p1"}}) {
        resume(view);
        wait();
        tap(knob);
        EXPECT_FALSE(glowingOver(wantColour, 400ms).empty()) << view;
        EXPECT_EQ(timesPlayed(level().room().options.sounds.refused), 0) << view;
    }
}

TEST_F(Zik08, TheKnobsTurnWithoutASound) {
    resume("zoom16", {"clue14_saw"});
    for (const auto& [knob, turns] : {std::pair{"puzz16.p1", 4}, {"puzz16.p2", 2}})
        for (int turn = 0; turn < turns; ++turn) tap(knob);
    EXPECT_EQ(gameMc["puzz16.lamp1"].frame(), 2);
    EXPECT_EQ(timesPlayed("zik_click"), 0);
}

TEST_F(Zik08, TheBoardTakesTheGunOnlyOnceTheTargetNoteHasBeenRead) {
    resume("zoom21", {}, {17, 22});
    use(22, "shootboard");
    wait();
    EXPECT_FALSE(is("i22_hit"));
    tap(slotOf(17));
    EXPECT_TRUE(is("clue7_saw"));
    tap("closeBtn");
    use(22, "shootboard");
    wait();
    EXPECT_TRUE(is("i22_hit"));
    tap("shootboard.key2");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(18)) << "the note has done its work";
}

TEST_F(Zik08, TheRunSaysNoUntilABallIsPressedAndABlindAlleyPointsAtStartOver) {
    resume("zoom27", {"i23_hit", "i33_hit"});
    tap("puzz27.n1");
    tap("puzz27.ball2");
    EXPECT_EQ(timesPlayed("refused"), 2) << "a cell, and the ball whose turn it is not";
    EXPECT_EQ(gameMc["puzz27.n1"].frame(), 1);
    EXPECT_TRUE(gameMc["puzz27.ball2"].visible()) << "the yellow ball lies at its start meanwhile";
    tap("puzz27.ball1");
    EXPECT_TRUE(is("puzzlesolved61"));
    for (const std::string cell : {"n12", "n13", "n14", "n15", "n16"}) tap("puzz27." + cell);
    EXPECT_TRUE(gameMc["_resetbtn"].glowing()) << "the dead end points at the way back";
    wait(2s);
    tap("puzz27.n1");
    EXPECT_EQ(gameMc["puzz27.n1"].frame(), 1) << "the way home was closed by the alley";
    EXPECT_EQ(timesPlayed("refused"), 3);
    EXPECT_TRUE(gameMc["_resetbtn"].glowing());
}

// The blue ball goes first: the yellow one pressed out of turn says no, and the blue one shows that it is pressed.
TEST_F(Zik08, TheYellowBallPressedBeforeItsTurnPointsAtTheBlueOne) {
    resume("zoom27", {"i23_hit", "i33_hit"});
    const stage::Clip hand = gameMc["puzz27.waits1.tapCue"];
    EXPECT_FALSE(hand.visible());
    tap("puzz27.ball2");
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(gameMc["puzz27.ball1"].glowing()) << "the ball whose turn it is lights";
    wait(300ms);
    EXPECT_TRUE(hand.visible()) << "and shows at once that it is pressed";
    EXPECT_FALSE(is("puzzlesolved61"));
    tap("puzz27.ball1");
    EXPECT_TRUE(is("puzzlesolved61"));
    EXPECT_FALSE(gameMc["puzz27.waits1"].visible());
}

TEST_F(Zik08, TheBlueBallIsHomeAtItsLastCellAndStaysInTheCup) {
    resume("zoom27", {"i23_hit", "i33_hit", "puzzlesolved61"});
    for (int cell = 1; cell <= 11; ++cell) tap("puzz27.n" + std::to_string(cell));
    EXPECT_TRUE(is("puzzlesolved62")) << "set before the ball has rolled home";
    EXPECT_EQ(timesPlayed("zik_click"), 0) << "the cells make no sound";
    tap("downbtn");
    tap("zoom27");
    wait();
    EXPECT_TRUE(gameMc["puzz27._yball"].visible());
    EXPECT_TRUE(gameMc["puzz27.ball1"].visible());
    EXPECT_EQ(gameMc["puzz27.ball1"].position(), gameMc["puzz27.cup1"].position());
}

TEST_F(Zik08, EachTurnOfTheValveIsWatchedOnTheRangeWhereTheBoxBelowOpensAStep) {
    resume("zoom28", {"i27_hit", "i28_hit"});
    tap("puzz28.h");
    wait(5s);
    EXPECT_EQ(screen(), "main3");
    EXPECT_TRUE(is("puzzlesolved46"));
    EXPECT_FALSE(gameMc.find("zoom31").showing()) << "the final box is still out of reach";
    tap("zoom28");
    tap("puzz28.h");
    wait(5s);
    EXPECT_EQ(screen(), "main3");
    EXPECT_TRUE(is("puzzlesolved47"));
    EXPECT_TRUE(gameMc["zoom31"].showing());
}

}  // namespace
}  // namespace vantorels::levels::zik::level08
