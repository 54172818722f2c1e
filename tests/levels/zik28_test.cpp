// What the walkthrough of Zik level 28 does not reach: the wheels' stages, refusals and unfinished visits.
#include <algorithm>
#include <set>

#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level28/room.h"
#include "levels/zik/level28/wheels.h"

namespace vantorels::levels::zik::level28 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

// The stage reached after each turn, as the board tests it.
std::vector<int> stagesAlong(const std::vector<int>& turns) {
    const WheelRules rules = wheelRules();
    Layout layout = rules.start;
    int reached = 0;
    std::vector<int> stages;
    for (const int wheel : turns) {
        layout = rules.turned(layout, wheel);
        reached = std::max(reached, rules.stageHeld(layout, reached));
        stages.push_back(reached);
    }
    return stages;
}

TEST(Zik28Wheels, TheShortestRoadReachesEachStageOnItsOwnTurn) {
    const WheelRules rules = wheelRules();
    EXPECT_EQ(rules.stageHeld(rules.start, 0), 0);

    const std::vector<int> stages = stagesAlong(shortestRoad());
    ASSERT_EQ(stages.size(), 25u);
    for (const auto& [turn, stage] : {std::pair{7, 0}, {8, 1}, {13, 1}, {14, 2}, {17, 3}, {20, 4}, {24, 4}, {25, 5}})
        EXPECT_EQ(stages[turn - 1], stage) << "after turn " << turn;

    EXPECT_THAT(stagesAlong({2, 4, 3, 3, 2, 2, 3}), ElementsAre(0, 0, 0, 0, 0, 0, 1));
}

TEST(Zik28Wheels, AnEarlierStageThatHoldsStopsTheTestAndFourTurnsComeRound) {
    const WheelRules rules = wheelRules();
    Layout layout(WheelRules::pieces, 2);
    for (const int wheel : {2, 3})
        for (const int piece : rules.wheels[wheel]) layout[piece - 1] = 1;
    EXPECT_EQ(rules.stageHeld(layout, 2), 2) << "stage 2 holds too, so stage 3 is not tried";
    EXPECT_EQ(rules.stageHeld(layout, 1), 2);
    EXPECT_EQ(rules.stageHeld(layout, 0), 0) << "stage 1 does not hold, and stage 2 is not open yet";

    // The first ring counts only once: lit all round, it does not keep the toy from the second.
    Layout firstTwo(WheelRules::pieces, 2);
    for (const int wheel : {1, 2})
        for (const int piece : rules.wheels[wheel]) firstTwo[piece - 1] = 1;
    EXPECT_EQ(rules.stageHeld(firstTwo, 0), 1);
    EXPECT_EQ(rules.stageHeld(firstTwo, 1), 2);

    Layout turned = rules.start;
    for (int turn = 0; turn < 4; ++turn) turned = rules.turned(turned, 8);
    EXPECT_EQ(turned, rules.start);
}

// Each card on the board shows a lighting of two neighbouring rings and the toy's hop there: the board makes that hop,
// and no two cards show the same lighting, as two cards of one lighting with hops that differ read as a contradiction.
TEST(Zik28Wheels, EachRuleCardShowsItsOwnLightingAndTheHopThatTheBoardMakes) {
    const WheelRules rules = wheelRules();
    std::set<std::pair<bool, bool>> lightings;
    for (const RuleCard& card : ruleCards()) {
        Layout layout(WheelRules::pieces, 2);
        for (const int piece : rules.wheels.at(card.stop + 1)) layout[piece - 1] = 1;
        if (card.stopLit)
            for (const int piece : rules.wheels.at(card.stop)) layout[piece - 1] = 1;
        const int standsIn = card.stop + (card.toyInNext ? 1 : 0);
        EXPECT_EQ(rules.stageHeld(layout, standsIn), card.toyInNext ? card.stop : card.stop + 1) << card.stop;
        EXPECT_TRUE(lightings.insert({card.stop == 0, card.stopLit}).second || card.through != 0)
            << "a lighting drawn twice";
    }
}

// The toy hops whichever wheel is turned: one card shows the next ring lit by the turn of another wheel, through the
// piece the two share, and that turn moves the toy on as the card shows.
TEST(Zik28Wheels, ARuleCardShowsTheNextRingLitByAnotherWheelsTurn) {
    const WheelRules rules = wheelRules();
    const std::vector<RuleCard> cards = ruleCards();
    const auto crossing = std::ranges::find_if(cards, [](const RuleCard& card) { return card.through != 0; });
    ASSERT_NE(crossing, cards.end());
    const std::vector<int>& next = rules.wheels.at(crossing->stop + 1);
    const std::vector<int>& other = rules.wheels.at(crossing->through - 1);
    ASSERT_NE(crossing->through, crossing->stop + 2) << "the turn is another wheel's";
    const auto shared = std::ranges::find_first_of(other, next);
    ASSERT_NE(shared, other.end());

    Layout layout(WheelRules::pieces, 2);
    for (const int piece : next) layout[piece - 1] = piece == *shared ? 2 : 1;
    // The lantern that the crossing wheel's turn carries into the shared piece.
    const auto before = shared == other.begin() ? other.end() - 1 : shared - 1;
    layout[*before - 1] = 1;
    EXPECT_EQ(rules.stageHeld(layout, crossing->stop), 0);
    EXPECT_EQ(rules.stageHeld(rules.turned(layout, crossing->through), crossing->stop), crossing->stop + 1);
}

// The goal's card shows the toy going one ring at a time: the next ring lit only along the road, and the one beyond it
// lit all round, keep it where it stands, until the next ring too is lit all round.
TEST(Zik28Wheels, TheToyPassesNoRingThatIsNotLitAllRound) {
    const WheelRules rules = wheelRules();
    const std::vector<int>& next = rules.wheels.at(passedStop + 1);
    Layout layout(WheelRules::pieces, 2);
    for (const int piece : rules.wheels.at(passedStop + 2)) layout[piece - 1] = 1;
    // Along the road: the pieces right and left of the next ring's middle.
    layout[next[1] - 1] = layout[next[3] - 1] = 1;
    EXPECT_EQ(rules.stageHeld(layout, passedStop), 0);
    for (const int piece : next) layout[piece - 1] = 1;
    EXPECT_EQ(rules.stageHeld(layout, passedStop), passedStop + 1);
}

struct Zik28 : testing::Test, test::LevelRig {
    Zik28() : LevelRig(makeLevel, room(), draw()) {}

    void tapAndWait(const std::string& path) {
        tap(path);
        wait(1s);
    }
};

TEST_F(Zik28, TheTurnButtonWaitsForAWheelAndStartOverLaysTheBoardOutAgain) {
    resume("zoom9");
    const auto litTracks = [this] {
        std::vector<int> lit;
        for (int wheel = 1; wheel <= 8; ++wheel)
            if (gameMc["m1zm9." + WheelBoard::chosenTrackName(wheel)].frame() == 2) lit.push_back(wheel);
        return lit;
    };
    EXPECT_THAT(litTracks(), testing::IsEmpty());
    const int refusals = timesPlayed("refused");
    tapAndWait("m1zm9.s1");
    EXPECT_EQ(gameMc["m1zm9.q5"].frame(), 2);
    EXPECT_EQ(timesPlayed("refused"), refusals + 1) << "with no wheel chosen, the button says no";
    tapAndWait("m1zm9.n8");
    tapAndWait("m1zm9.n2");
    EXPECT_THAT(litTracks(), testing::ElementsAre(2)) << "only the chosen wheel's track shines";
    tapAndWait("m1zm9.s1");
    EXPECT_EQ(gameMc["m1zm9.q5"].frame(), 1) << "q10's picture came round to q5";

    tapAndWait("btnrest");
    EXPECT_EQ(screen(), "zoom9");
    EXPECT_EQ(gameMc["m1zm9.q5"].frame(), 2);
    EXPECT_THAT(litTracks(), testing::IsEmpty());
    tapAndWait("m1zm9.s1");
    EXPECT_EQ(gameMc["m1zm9.q5"].frame(), 2) << "no wheel is chosen after starting over";
}

// The toy goes by itself: a tap on it lights the cards that tell how, and neither lights the toy as a thing chosen nor
// opens the ring round it that the board's chosen wheel resembles.
TEST_F(Zik28, ATapOnTheToyLightsTheRuleCardsAndNotTheToy) {
    resume("zoom9");
    wait();
    tapAndWait("m1zm9.n2");
    tap("m1zm9.toy");
    wait(50ms);
    EXPECT_TRUE(gameMc["m1zm9." + std::string(WheelBoard::rulesName)].glowing());
    EXPECT_FALSE(gameMc["m1zm9.toy"].glowing());
    EXPECT_FALSE(gameMc[tapRingName].showing());
    EXPECT_EQ(gameMc["m1zm9.toy"].position(), WheelBoard::toyPlaces.front()) << "it stays in its burrow";
}

TEST_F(Zik28, ThePuzzleBoxForgetsItsTurnsUntilTheLastAndThenGoesOnceBothBallsAreTaken) {
    resume("main1", "i22_hit", {10});
    tap(slotOf(10));
    for (int turn = 0; turn < 3; ++turn) tapAndWait("iner7mc.a1");
    tap("closeBtn");
    tap(slotOf(10));
    for (int turn = 0; turn < 4; ++turn) tapAndWait("iner7mc.a1");
    EXPECT_FALSE(is("puzzlesolved12"));
    tapAndWait("iner7mc.a1");
    EXPECT_TRUE(is("puzzlesolved12"));

    tapAndWait("iner7mc.mc1");
    tap("closeBtn");
    EXPECT_THAT(inventory(), ElementsAre(14, 15)) << "what the box is made into is taken along, into its slot";
}

// The hat's view stays open after its note is taken, until its close button, which takes the emptied hat away.
TEST_F(Zik28, TheHatsViewWaitsForItsCloseButtonOnceItsNoteIsTaken) {
    resume("main2", {"cap_taken", "magicword_taken"}, {8, 23});
    tap(slotOf(8));
    use(23, "iner3mc");
    wait();
    tapAndWait("iner3mc.mc");
    ASSERT_TRUE(is("cluepaper_taken"));
    wait(5s);
    EXPECT_EQ(screen(), "iner3");
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main2");
    EXPECT_THAT(inventory(), ElementsAre(25));
}

// The cellar's grille counts as raised only once it is all the way up: a cellar left meanwhile sees it rise again.
TEST_F(Zik28, TheGrilleIsUpOnlyOnceItHasRisenToItsEnd) {
    resume("main4", {"i16_hit"});
    wait(100ms);
    EXPECT_FALSE(is("puzzlesolved10"));
    EXPECT_FALSE(gameMc.input());
    wait();
    EXPECT_TRUE(is("puzzlesolved10"));
    EXPECT_TRUE(gameMc.input());
}

// No bell of the henhouse goes down before the note of their order has been seen.
TEST_F(Zik28, TheBellsTakeNoPressBeforeTheirNote) {
    for (const bool seen : {false, true}) {
        resume("zoom16", seen ? Needs{"clue8_saw"} : Needs{});
        tapAndWait("m2zm16.n1");
        EXPECT_EQ(gameMc["m2zm16.n1"].frame(), seen ? 2 : 1) << seen;
    }
}

TEST_F(Zik28, ThePuzzleBoxHintsAtTheToyOnly) {
    resume("main2", {}, {10, 22});
    tap(slotOf(10));
    EXPECT_TRUE(gameMc["mcHint_29"].visible());
    use(22, "iner7mc");
    wait(5s);
    EXPECT_FALSE(gameMc["mcHint_29"].visible()) << "the box waits for its key now, which the hint does not tell";
}

TEST_F(Zik28, TheMachineTakesNoBallBeforeTheBoxAndTheBoxLeavesInputOn) {
    resume("zoom29", {}, {13, 21});
    use(13, "m3zm29");
    wait();
    EXPECT_FALSE(is("i13_hit"));
    use(21, "m3zm29.box");
    EXPECT_TRUE(gameMc.input());
    wait();
    use(13, "m3zm29");
    wait();
    EXPECT_TRUE(is("i13_hit"));
}

// Once the box is in, the machine's hole is the one place for a ball: the tray's cups, which a ball reaches only
// through the chute, are no chalked places of their own.
TEST_F(Zik28, TheMachinesTrayShowsNoPlaceForABall) {
    resume("zoom29", {"i21_hit"}, {13, 14, 15});
    wait();
    const render::Image tray = paintedArea({450, 315, 125, 48});
    int chalk = 0;
    for (int y = 0; y < tray.height; ++y)
        for (int x = 0; x < tray.width; ++x) {
            const std::uint32_t pixel = tray.row(y)[x];
            const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
            if (red > 185 && green > 175 && blue > 150 && red - blue < 60) ++chalk;
        }
    EXPECT_LT(chalk, tray.width * tray.height / 20) << "the glass's gleam is all that is pale there";
}

// Each ball stays in the machine's tray: the next stage wants another of the three, and a game continued there
// takes it as well.
TEST_F(Zik28, TheMachineKeepsEachBallAndTakesTheNextAfterAContinue) {
    resume("zoom29", {}, {21, 13, 14, 15});
    use(21, "m3zm29.box");
    wait();
    use(13, "m3zm29");
    wait(2s);
    tapAndWait("m3zm29.a1");
    ASSERT_TRUE(is({"i13_hit", "puzzlesolved1"}));
    EXPECT_THAT(inventory(), ElementsAre(14, 15));

    resume("zoom29", {"i21_hit", "i13_hit", "puzzlesolved1"}, {14, 15});
    wait();
    EXPECT_TRUE(gameMc.input());
    use(15, "m3zm29");
    wait(2s);
    EXPECT_TRUE(is("i14_hit"));
    tapAndWait("m3zm29.a2");
    use(14, "m3zm29");
    wait(2s);
    tapAndWait("m3zm29.a3");
    EXPECT_TRUE(is("puzzlesolved3"));
    EXPECT_THAT(inventory(), ElementsAre());
}

TEST_F(Zik28, OneHalfOfThePaperIsNotTheClueAndTheTwoKeysAreNotAlike) {
    resume("main2", "circle2_taken", {6});
    tap(slotOf(6));
    EXPECT_FALSE(gameMc["iner1mc.a1"].visible());
    EXPECT_TRUE(gameMc["iner1mc.a2"].visible());
    EXPECT_FALSE(is("puzzlesolved5"));

    resume("zoom12", {"circle1_taken", "circle2_taken"}, {5, 6});
    turnDials("m2zm12.n", {2, 10, 3, 4});
    tapAndWait("m2zm12.lock1");
    EXPECT_FALSE(is("num4_corrected"));

    resume("zoom34", {}, {12});
    use(12, "m4zm34");
    wait();
    EXPECT_FALSE(is("i11_hit"));
    EXPECT_THAT(inventory(), ElementsAre(12));
}

TEST_F(Zik28, AGameLeftDuringTheEndingResumesIntoItAndTheCageStaysOpen) {
    resume("zoom37", {"i16_hit", "puzzlesolved10", "i12_hit"});
    EXPECT_EQ(screen(), "zoom37");
    wait(5s);
    EXPECT_EQ(screen(), "cong");

    resume("main4", {"i16_hit", "puzzlesolved10"});
    EXPECT_TRUE(gameMc.input());
    EXPECT_EQ(gameMc["cage"].frame(), gameMc["cage"].frameCount());
}

TEST_F(Zik28, AClueThatADropUncoversIsInSightAtOnce) {
    for (const auto& [closeUp, clip, item, clue] :
         {std::tuple{"zoom17", "m2zm17", carrot, "clue6_saw"}, {"zoom23", "m3zm23", button, "clue8_saw"}}) {
        resume(closeUp, {}, {item.id});
        use(item.id, clip);
        wait();
        EXPECT_EQ(screen(), std::string(closeUp) == "zoom17" ? "zoom18" : "zoom24");
        EXPECT_TRUE(is(clue)) << closeUp;
        EXPECT_TRUE(gameMc.input());
    }
}

// The sword is only a clue: the barrel it opens spends it, and it is seen to fade from its slot as the barrel opens.
TEST_F(Zik28, TheSwordFadesFromItsSlotAsTheBarrelOpens) {
    resume("zoom31", {"clue10_saw"}, {sword.id, fruits.id});
    const stage::Clip slot = gameMc["mcContent.mcContainer.i1"];
    ASSERT_EQ(slot.frame(), sword.id);
    turnDials("m4zm31.n", {1, 3, 2, 4});
    tap("m4zm31.lock1");
    int fading = 0;
    for (int step = 0; step < 60 && slot.frame() == sword.id; ++step) {
        wait(50ms);
        const double alpha = slot.pose().alpha;
        if (slot.showing() && alpha > 0.1 && alpha < 0.9) ++fading;
    }
    wait();
    EXPECT_GE(fading, 3) << "the fade lasts long enough to be seen";
    EXPECT_THAT(inventory(), ElementsAre(fruits.id));
}

TEST_F(Zik28, TheCageTakesItsKeyWhereverItIsTappedOnceTheGrilleIsUp) {
    resume("main4", {"i16_hit", "puzzlesolved10"}, {12});
    tap(Point{359, 330});
    wait(1s);
    ASSERT_EQ(screen(), "zoom37") << "the raised grille lies under the cage";
    use(12, "m4zm37");
    EXPECT_TRUE(is({"i12_hit"}));
}
}  // namespace
}  // namespace vantorels::levels::zik::level28
