// What the walkthrough of Zik level 9 does not reach: the safe's stages, the clues that its boards wait for, and games
// left at awkward moments.
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level09/room.h"
#include "levels/zik/level09/staged_code.h"

namespace vantorels::levels::zik::level09 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

TEST(Zik9Safe, StagesAreConfirmedOnlyInTheirOrderAndAWrongSettingChangesNothing) {
    const StagedRules rules{.values = {9, 9}, .stages = {{6, 9}, {3, 9}, {4, 9}}};
    struct Case {
        Layout dials;
        int passed;
        int after;
    };
    for (const auto& [dials, passed, after] : {Case{{6, 9}, 0, 1},
                                               {{3, 9}, 0, 0},
                                               {{4, 9}, 0, 0},
                                               {{3, 9}, 1, 2},
                                               {{6, 9}, 1, 1},
                                               {{4, 9}, 2, 3},
                                               {{6, 9}, 3, 3},
                                               {{9, 6}, 0, 0}})
        EXPECT_EQ(rules.confirmed(dials, passed), after) << dials[0] << "-" << dials[1] << " after " << passed;
    EXPECT_TRUE(rules.solved(3));
    EXPECT_EQ(rules.turned({9, 4}, 1), (Layout{1, 4}));
}

struct Zik9 : testing::Test, test::LevelRig {
    Zik9() : LevelRig(makeLevel, room(), draw()) {}

    void tapAndWait(const std::string& path, int times = 1) {
        for (int time = 0; time < times; ++time) {
            tap(path);
            wait(500ms);
        }
    }
    void passAllStages() {
        tapAndWait("puz28.n1", 5);
        tapAndWait("puz28.n2", 8);
        tapAndWait("puz28._okbtn");
        // On through 0, to 3.
        tapAndWait("puz28.n1", 7);
        tapAndWait("puz28._okbtn");
        tapAndWait("puz28.n1");
        tapAndWait("puz28._okbtn");
    }
};

TEST_F(Zik9, TheSafeLightsItsLampsWithoutTheLedgerButOpensOnlyOnceItIsReadAndTheStagesAreDoneAgain) {
    resume("zoom28", {}, {ledgerPage.id});
    passAllStages();
    EXPECT_EQ(gameMc["puz28.b3"].frame(), 2);
    EXPECT_FALSE(is("puzzlesolved28"));

    tap(slotOf(ledgerPage.id));
    tapAndWait("paper2");
    ASSERT_TRUE(is("puzzlesolved37"));
    tapAndWait("closeBtn");
    EXPECT_EQ(screen(), "zoom28");
    EXPECT_EQ(gameMc["puz28.b1"].frame(), 1) << "the stages start again with the showing";
    tapAndWait("puz28._okbtn");
    EXPECT_FALSE(is("puzzlesolved28"));
    passAllStages();
    wait();
    EXPECT_TRUE(is("puzzlesolved28"));
}

TEST_F(Zik9, ASafeSettingThatPassesNoStageIsAnsweredAndChangesNothing) {
    resume("zoom28", {"puzzlesolved37"}, {ledgerPage.id});
    tapAndWait("puz28.n1", 5);
    tapAndWait("puz28.n2", 8);
    tapAndWait("puz28._okbtn");
    ASSERT_EQ(gameMc["puz28.b1"].frame(), 2);
    tap("puz28._okbtn");
    for (const char* dial : {"puz28.a1", "puz28.a2"}) {
        ASSERT_TRUE(gameMc[dial].glowing()) << dial;
        EXPECT_EQ(gameMc[dial].glow()->color, refusalColour) << dial;
    }
    EXPECT_EQ(gameMc["puz28.b1"].frame(), 2);
    EXPECT_EQ(gameMc["puz28.b2"].frame(), 1);
}

TEST_F(Zik9, TheOrderKeysTakeNoPressUntilAllThreeBoxesAreOpenAndARepeatedKeyStartsAgain) {
    resume("zoom20", {"puzzlesolved32", "puzzlesolved35"});
    tap("puz20.a3");
    EXPECT_TRUE(gameMc["puz20.mcClue"].glowing()) << "the badge answers for the clue that is missing";
    wait(500ms);
    EXPECT_EQ(gameMc["puz20.a3"].frame(), 1);

    resume("zoom20", {"puzzlesolved32", "puzzlesolved35", "puzzlesolved36"});
    for (const char* key : {"puz20.a3", "puz20.a3", "puz20.a16", "puz20.a21"}) tapAndWait(key);
    EXPECT_FALSE(is("puzzlesolved29"));
    for (const char* key : {"puz20.a3", "puz20.a16", "puz20.a21"}) tapAndWait(key);
    EXPECT_TRUE(is("puzzlesolved29"));
}

TEST_F(Zik9, ATileChosenBeforeLeavingIsForgottenSoNoFaceLandsOnTwoTiles) {
    resume("zoom10");
    tapAndWait("puz10.i1");
    tapAndWait("downbtn");
    tapAndWait("zoom10");
    ASSERT_EQ(screen(), "zoom10");
    tapAndWait("puz10.i2");
    EXPECT_EQ(gameMc["puz10.i1"].frame(), 1);
    EXPECT_EQ(gameMc["puz10.i2"].frame(), 2);
    tapAndWait("puz10.i3");
    EXPECT_EQ(gameMc["puz10.i2"].frame(), 3);
    EXPECT_EQ(gameMc["puz10.i3"].frame(), 2);
}

TEST_F(Zik9, ATileTappedAgainIsLetGo) {
    resume("zoom10");
    for (const char* tile : {"puz10.i1", "puz10.i1", "puz10.i2", "puz10.i3"}) tapAndWait(tile);
    EXPECT_EQ(gameMc["puz10.i1"].frame(), 1);
    EXPECT_EQ(gameMc["puz10.i2"].frame(), 3);
    EXPECT_EQ(gameMc["puz10.i3"].frame(), 2);
}

TEST_F(Zik9, TheRestOfTheScreenStaysLiveWhileASolvedBoardWaitsAndPlays) {
    resume("zoom10");
    tap("btnSkip");
    wait(100ms);
    EXPECT_TRUE(is("puzzlesolved10"));
    EXPECT_TRUE(gameMc.input()) << "tiles";

    resume("zoom20", {"puzzlesolved32", "puzzlesolved35", "puzzlesolved36"});
    tapAndWait("puz20.a3");
    tapAndWait("puz20.a16");
    tap("puz20.a21");
    wait(50ms);
    EXPECT_TRUE(is("puzzlesolved29"));
    EXPECT_TRUE(gameMc.input()) << "order keys";

    resume("zoom28", {"puzzlesolved37"}, {ledgerPage.id});
    passAllStages();
    EXPECT_TRUE(is("puzzlesolved28"));
    EXPECT_TRUE(gameMc.input()) << "safe";

    // The coin slots and the diamond sockets, as their last piece goes in.
    struct Case {
        std::string screen;
        Needs placed;
        Item last;
        std::string solved;
    };
    for (const auto& [screen, placed, last, solved] :
         {Case{"zoom11",
               {knight.flag, bishop.flag, rook.flag, queen.flag, "coin_hit1", "coin_hit2", "coin_hit3"},
               queen,
               "puzzlesolved40"},
          Case{"zoom26", {diamond1.flag, diamond2.flag, "diamond_hit1"}, diamond2, "puzzlesolved43"}}) {
        resume(screen, placed, {last.id});
        use(last.id, "puz" + screen.substr(4));
        wait(50ms);
        EXPECT_TRUE(is(solved) && gameMc.input()) << screen;
    }
}

TEST_F(Zik9, AGameLeftAsTheTrapdoorOpenedGoesDownToTheCellarAndEnds) {
    resume("zoom29", {"i17_hit", "puzzlesolved49"});
    wait(1s);
    EXPECT_EQ(screen(), "main4");
    wait(5s);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(Zik9, TheBurgerLeavesTheSideBarWhenItsCoinHasBeenTakenAndTheMagnifierComesBackAfterALook) {
    resume("main2", {burger.flag, knight.flag, queen.flag}, {knight.id, burger.id, queen.id});
    EXPECT_THAT(inventory(), ElementsAre(knight.id, queen.id));

    resume("main3", {magnifier.flag, statuette.flag}, {magnifier.id, statuette.id});
    tap(slotOf(statuette.id));
    use(magnifier.id, "puz16");
    wait();
    EXPECT_TRUE(is("i9_hit"));
    tapAndWait("closeBtn");
    EXPECT_THAT(inventory(), ElementsAre(magnifier.id, statuette.id));
}

TEST_F(Zik9, TheBurgerKeepsItsSlotAndItsViewUntilItIsClosedOnceItsCoinIsTaken) {
    resume("main2", {knight.flag, burger.flag, "puzzlesolved34"}, {knight.id, burger.id});
    tap(slotOf(burger.id));
    wait();
    ASSERT_EQ(screen(), "iner4");
    tap("burger.obj20");
    wait(2s);
    EXPECT_EQ(screen(), "iner4");
    EXPECT_THAT(inventory(), ElementsAre(knight.id, burger.id, queen.id));
    tapAndWait("closeBtn");
    EXPECT_EQ(screen(), "main2");
    EXPECT_THAT(inventory(), ElementsAre(knight.id, queen.id));
}

TEST_F(Zik9, AKeyDroppedOnTheDoorInTheDiningRoomOpensItAsInItsCloseUp) {
    resume("main1", {orderSlip.flag, kitchenKey.flag}, {kitchenKey.id});
    use(kitchenKey.id, "zoom5");
    wait();
    EXPECT_TRUE(is("i2_hit"));
}

}  // namespace
}  // namespace vantorels::levels::zik::level09
