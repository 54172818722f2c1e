// What the walkthrough of Zik level 34 does not reach: the boards' own rules, a test bench that takes its steps only in
// turn, switch boxes visited once done, and a game left in the middle of the ending.
#include "levels/common/game.h"
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/shift.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level34/puzzles.h"
#include "levels/zik/level34/room.h"
#include "source_folder.h"

namespace vantorels::levels::zik::level34 {

movie::Movie draw();

namespace {

TEST(Zik34Rules, TheSpareGoesInAtTheHeadOfALaneAndItsLastBottleComesOff) {
    EXPECT_EQ(LaneRules::pushed(LaneRules::start(), 1), (Layout{1, 2, 3, 4, 1, 2, 1, 2, 3, 3}));

    // The shortest way to the goal takes nine pushes, and the hint's next lane follows one from any layout.
    Layout layout = LaneRules::start();
    for (const int lane : {2, 0, 0, 2, 2, 1, 0, 1, 2}) layout = LaneRules::pushed(layout, lane);
    EXPECT_EQ(layout, LaneRules::goal());
    EXPECT_EQ(LaneRules::nextLane(layout), -1);
    for (Layout from : {LaneRules::start(), LaneRules::pushed(LaneRules::pushed(LaneRules::start(), 1), 1)}) {
        int pushes = 0;
        for (; from != LaneRules::goal() && pushes < 20; ++pushes)
            from = LaneRules::pushed(from, LaneRules::nextLane(from));
        EXPECT_LE(pushes, 11);
        EXPECT_EQ(from, LaneRules::goal());
    }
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

TEST(Zik34Hints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/zik/level34/walkthrough.txt", "main1", true);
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

bool fileHoldsAGame(const storage::SaveFolder& saves) {
    return saves.readRecord("zik34.conf").value_or(storage::Object{}).contains("saved");
}

// A new game empties the save file at once, before any screen of play has been shown.
TEST_F(Zik34, ANewGameEmptiesTheFileAtOnce) {
    saves.writeRecord("zik34.conf", storage::Object{{"saved", "saved"}, {"labelname", "main2"}});
    start();
    tap("btnPlay");
    tap("mc_Indication.btnPlay");
    EXPECT_EQ(screen(), "inst");
    EXPECT_FALSE(fileHoldsAGame(saves));
}

// Until the clue in the hall has been seen no pattern opens the board; a switch flips back on a second click, silently,
// and the board is set out afresh on each visit.
TEST_F(Zik34, TheSwitchBoardWaitsForItsClueAndMakesNoSound) {
    resume("zoom33", {"shutterdoor_hit", "shutterdoor_hit2"});
    wait();
    for (const int cell : {8, 10, 15, 16, 20, 25}) tap("puzz33." + SwitchRules::name(cell));
    wait();
    EXPECT_FALSE(is("puzzlesolved33"));
    tap("puzz33.c1");
    tap("puzz33.c1");
    EXPECT_EQ((*this)["puzz33.c1"].frame(), 1);
    EXPECT_EQ(timesPlayed("zik_click"), 0);
    // The board is not kept: a switch left up is down again on the next visit.
    tap("puzz33.c1");
    tap("downbtn");
    wait();
    tap("zoom33");
    wait();
    EXPECT_EQ((*this)["puzz33.c1"].frame(), 1);
}

Layout lanesOn(const test::LevelRig& rig, const std::string& clip) {
    Layout shown;
    for (int ball = 1; ball <= LaneRules::spare; ++ball)
        shown.push_back(rig[clip + "." + LaneRules::name(ball)].frame());
    return shown;
}

// The spare's middle is carried onto the middle of the lane's head.
void pushSpare(test::LevelRig& rig, int lane) {
    const stage::Clip spare = rig["balls." + LaneRules::name(LaneRules::spare)];
    const Point from = rig.pointOn("balls." + LaneRules::name(LaneRules::spare));
    const Point to =
        from + rig["balls." + LaneRules::name(LaneRules::head(lane))].bounds().centre() - spare.bounds().centre();
    rig.stage.pointerPress(from);
    rig.stage.pointerMove(to);
    rig.stage.pointerRelease(to);
    rig.wait(100ms);
}

// The lanes are set out anew on every visit, also once solved: the scene's copy shows them as they were left, and the
// close-up is seen setting them back. The hint follows the board, and a new solution leads to the switch again.
TEST_F(Zik34, TheLanesStartOverOnEveryVisitAndAreSeenDoingSo) {
    resume("zoom41", {"shutterdoor_hit", "puzzlesolved26", "puzzlesolved30", "shutter_hit2", "shutterdoor_hit2"});
    wait();
    EXPECT_EQ(lanesOn(*this, "balls"), LaneRules::start());
    const auto hintShown = [this] {
        tap(hintButtonName(BottleLanes::hint));
        const int step = (*this)["mcHintContainer." + std::string(hintStepName)].frame();
        tap("mcHintContainer");
        return step;
    };
    EXPECT_EQ(hintShown(), LaneRules::hintStep(LaneRules::start()));
    pushSpare(*this, 1);
    const Layout pushed = LaneRules::pushed(LaneRules::start(), 1);
    EXPECT_EQ(lanesOn(*this, "balls"), pushed);
    EXPECT_EQ(hintShown(), LaneRules::hintStep(pushed));
    EXPECT_NE(LaneRules::hintStep(pushed), LaneRules::hintStep(LaneRules::start()));

    tap("downbtn");
    wait();
    EXPECT_EQ(lanesOn(*this, "balls"), pushed);
    tap("zoom41");
    while (screen() != "zoom41") wait(10ms);
    wait(50ms);
    EXPECT_NE(lanesOn(*this, "balls"), LaneRules::start());
    wait();
    EXPECT_EQ(lanesOn(*this, "balls"), LaneRules::start());
    for (const int lane : {2, 0, 0, 2, 2, 1, 0, 1, 2}) pushSpare(*this, lane);
    wait();
    // The switch has been thrown already, so its close-up hands on to the hall, whose copy shows the goal.
    EXPECT_EQ(screen(), "main3");
    EXPECT_EQ(lanesOn(*this, "balls"), LaneRules::goal());
}

// The spare goes into the first lane, from the top, whose head it is let go over, and only at a head: let go over the
// heads of two lanes it goes into the upper, and over a bottle further along a lane it changes nothing. A bottle in a
// lane cannot be taken: a press on it shows a ghost of the spare carried towards that lane, with its head lit, and is
// no refusal.
TEST_F(Zik34, TheSpareGoesInAtTheFirstHeadItIsLetGoOver) {
    const auto letGo = [this](Point to) {
        stage.pointerPress(pointOn("balls." + LaneRules::name(LaneRules::spare)));
        stage.pointerMove(to);
        stage.pointerRelease(to);
        wait(100ms);
    };
    const auto head = [this](int lane) { return pointOn("balls." + LaneRules::name(LaneRules::head(lane))); };
    resume("zoom41", {"shutterdoor_hit"});
    wait();
    letGo((head(0) + head(1)) * 0.5);
    Layout expected = LaneRules::pushed(LaneRules::start(), 0);
    EXPECT_EQ(lanesOn(*this, "balls"), expected);
    letGo(pointOn("balls." + LaneRules::name(LaneRules::head(2) + 1)));
    letGo(pointOn("downbtn"));
    EXPECT_EQ(lanesOn(*this, "balls"), expected);

    wait(1s);
    const int refusals = timesPlayed("refused");
    const stage::Clip spare = (*this)["balls." + LaneRules::name(LaneRules::spare)];
    const Point home = spare.position();
    stage.pointerPress(pointOn("balls.ball5"));
    stage.pointerMove(pointOn("balls.ball1"));
    stage.pointerRelease(pointOn("balls.ball1"));
    wait(450ms);
    EXPECT_LT((*this)["balls." + std::string(LaneRules::ghost)].position().x, home.x);
    EXPECT_TRUE(spare.glowing());
    EXPECT_TRUE((*this)["balls." + LaneRules::name(LaneRules::head(1))].glowing());
    wait(1s);
    EXPECT_EQ(spare.position(), home);
    EXPECT_EQ(timesPlayed("refused"), refusals);
    EXPECT_EQ(lanesOn(*this, "balls"), expected);
}

// A spare let go short of every head, along a lane or off the board, goes in nowhere and says so in red, once the
// goal is known; before, the goal card's badge answers for it.
TEST_F(Zik34, TheSpareLetGoShortOfEveryHeadIsRefused) {
    resume("zoom41", {"shutterdoor_hit", "puzzlesolved26"});
    wait();
    for (const char* at : {"balls.ball2", "balls.ball9", "downbtn"}) {
        SCOPED_TRACE(at);
        const int refusals = timesPlayed("refused");
        stage.pointerPress(pointOn("balls." + LaneRules::name(LaneRules::spare)));
        stage.pointerMove(pointOn(at));
        stage.pointerRelease(pointOn(at));
        wait(100ms);
        EXPECT_EQ(timesPlayed("refused"), refusals + 1);
        EXPECT_EQ(lanesOn(*this, "balls"), LaneRules::start());
        wait(1500ms);
    }
}

// A tap asks how the lanes are worked. Nothing shows the drag unasked, while the lanes wait or over the player's own
// moves; a tap on the spare or on a bottle, with the goal known, answers once with the drag itself: that lane's way in
// chalk and a hand carrying a ghost of the spare, of its own face, into the head, while the spare and the lanes stay
// as they are, so that nothing is seen done and undone. Then it all goes, and it does not come back by itself. It is
// never the red of a refusal.
TEST_F(Zik34, ATapShowsTheDragOnceWithoutMakingIt) {
    resume("zoom41", {"shutterdoor_hit", "puzzlesolved26"});
    wait();
    const auto part = [this](const std::string& name) { return (*this)["balls." + name]; };
    const stage::Clip spare = part(LaneRules::name(LaneRules::spare));
    const stage::Clip guide = part(LaneRules::guide);
    const stage::Clip ghost = part(LaneRules::ghost);
    const auto waysShown = [&part] {
        std::vector<int> shown;
        for (int lane = 0; lane < LaneRules::lanes; ++lane)
            if (part(LaneRules::way(lane)).visible()) shown.push_back(lane);
        return shown;
    };
    const auto nothingShown = [&] { return !guide.visible() && !ghost.visible() && waysShown().empty(); };
    wait(4s);
    EXPECT_TRUE(nothingShown());
    pushSpare(*this, 0);
    const Layout pushed = LaneRules::pushed(LaneRules::start(), 0);
    EXPECT_TRUE(nothingShown());
    const Point home = spare.position();
    for (const auto& [tapped, lane] :
         std::vector<std::pair<std::string, int>>{{"ball10", 1}, {"ball2", 0}, {"ball9", 2}}) {
        SCOPED_TRACE(tapped);
        const int refusals = timesPlayed("refused");
        tap("balls." + tapped);
        wait(450ms);
        const stage::Clip head = part(LaneRules::name(LaneRules::head(lane)));
        EXPECT_TRUE(guide.visible());
        EXPECT_TRUE(ghost.visible());
        EXPECT_EQ(waysShown(), std::vector<int>{lane});
        EXPECT_EQ(ghost.frame(), spare.frame());
        EXPECT_EQ(spare.position(), home);
        wait(300ms);
        EXPECT_TRUE(ghost.overlaps(head));
        EXPECT_TRUE(head.glowing());
        EXPECT_EQ(spare.position(), home);
        EXPECT_EQ(lanesOn(*this, "balls"), pushed);
        EXPECT_EQ(timesPlayed("refused"), refusals);
        wait(1500ms);
        EXPECT_TRUE(nothingShown());
        wait(4s);
        EXPECT_TRUE(nothingShown());
        EXPECT_EQ(lanesOn(*this, "balls"), pushed);
    }
    // A press on the spare while the drag is shown takes the spare, and what showed the drag goes at once.
    tap("balls.ball5");
    wait(450ms);
    stage.pointerPress(pointOn("balls." + LaneRules::name(LaneRules::spare)));
    EXPECT_TRUE(nothingShown());
    stage.pointerMove(pointOn("balls." + LaneRules::name(LaneRules::head(2))));
    stage.pointerRelease(pointOn("balls." + LaneRules::name(LaneRules::head(2))));
    wait(2s);
    EXPECT_TRUE(nothingShown());
    EXPECT_EQ(lanesOn(*this, "balls"), LaneRules::pushed(pushed, 2));
}

// The tray's shifts are silent, and the screen stays live from the solving shift on.
TEST_F(Zik34, TheLabelTrayShiftsSilentlyAndKeepsInputOnAsItOpens) {
    resume("zoom38", {"shutterdoor_hit", "shutterdoor_hit2"});
    wait();
    for (const std::string button : {"n0", "n1", "k0", "j1", "k2", "n0"}) tap("puzz38." + button);
    EXPECT_TRUE((*this)["downbtn"].input());
    EXPECT_EQ(timesPlayed("zik_click"), 0);
    wait();
    EXPECT_TRUE(is("puzzlesolved38"));
}

// The strongbox, once emptied, stays open in its slot until the player closes it; then it goes, and the items behind
// it move up.
TEST_F(Zik34, TheEmptiedStrongboxStaysUntilItsViewIsClosed) {
    resume("main1", {"ironbox_taken"}, {5, 10});
    tap(slotOf(5));
    EXPECT_EQ(screen(), "iner1");
    tap("ironbox");
    wait();
    tap("ironbox.machine");
    wait();
    EXPECT_EQ(screen(), "iner1");
    EXPECT_EQ(inventory(), (std::vector<int>{5, 10, 26}));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main1");
    EXPECT_EQ(inventory(), (std::vector<int>{10, 26}));
}

// An opened bottle, once its sample and cap are out, stays in its slot until its view is closed; a game resumed with
// both taken starts without it, and one with only the sample taken keeps it.
TEST_F(Zik34, AnEmptiedBottleStaysUntilItsViewIsClosed) {
    resume("main1", {"cbottle1_taken", "opener_taken"}, {22, 33, 10});
    tap(slotOf(22));
    EXPECT_EQ(screen(), "iner4");
    use(33, "b1");
    wait();
    tap("b1.tbottle1");
    wait();
    tap("b1.cap1");
    wait();
    EXPECT_EQ(screen(), "iner4");
    EXPECT_EQ(inventory(), (std::vector<int>{22, 33, 10, 35, 38}));
    tap("closeBtn");
    wait();
    EXPECT_EQ(inventory(), (std::vector<int>{33, 10, 35, 38}));

    resume("main1", {"cbottle1_taken", "tbottle1_taken"}, {22, 35});
    EXPECT_EQ(inventory(), (std::vector<int>{22, 35}));
    resume("main1", {"cbottle1_taken", "tbottle1_taken", "cap1_taken"}, {22, 35, 38});
    EXPECT_EQ(inventory(), (std::vector<int>{35, 38}));
}

// The empty bottle on the hall's rack can be taken, and nothing asks for it: it stays in the side bar.
TEST_F(Zik34, TheHallsEmptyBottleIsTakenAndKept) {
    resume("main3", {"shutter_hit", "shutterdoor_hit"}, {});
    tap("zoom29");
    wait();
    EXPECT_EQ(screen(), "zoom29");
    tap("bottle3");
    wait();
    EXPECT_TRUE(is("bottle3_taken"));
    EXPECT_EQ(inventory(), (std::vector<int>{16}));
}

// A switch box that has done its work is still a way in: its close-up hands straight back to the scene, as the
// shutter rises anew there only the first time.
TEST_F(Zik34, AFinishedSwitchBoxStillLeadsBackToItsScene) {
    const struct {
        std::string scene, closeUp;
        Needs done;
    } boxes[] = {{"main1", "zoom9", {"i11_hit", "i8_hit", "shutter_hit", "shutterdoor_hit"}},
                 {"main3", "zoom30", {"shutterdoor_hit", "puzzlesolved30", "shutter_hit2", "shutterdoor_hit2"}}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.closeUp);
        resume(box.scene, box.done);
        wait();
        tap(box.closeUp);
        wait();
        EXPECT_EQ(screen(), box.scene);
    }
}

// The result plays out at the bench straight after the last step, and the completion follows it a beat later. A game
// left meanwhile comes back on the screen it was on, and the bench plays the result again as it opens.
TEST_F(Zik34, TheLastStepPlaysTheResultAtTheBenchAndEndsTheLevel) {
    const Needs steps{"i21_hit", "i34_hit",  "i14_hit",  "i36_hit", "i25_hit",  "i17_hit", "i28_hit",
                      "i37_hit", "i25_hit2", "i28_hit2", "i35_hit", "i25_hit3", "i28_hit3"};
    Needs done = steps;
    done.flags.push_back("microscope_taken");
    resume("main4", done, {13});
    wait();
    EXPECT_EQ(screen(), "main4");
    tap(slotOf(13));
    EXPECT_EQ(screen(), "iner6");
    wait(4500ms + Game::endingBeat);
    EXPECT_EQ(screen(), "iner6");
    wait(800ms);
    EXPECT_EQ(screen(), "cong");
    EXPECT_FALSE(fileHoldsAGame(saves));
}

// Pushing the spare bottle in is silent, as is the wall switch that the lanes unlock; the switch is thrown by a click,
// not by the press alone.
TEST_F(Zik34, TheLanesAndTheirWallSwitchAreSilentAndTheSwitchAnswersAClick) {
    resume("zoom41", {"shutterdoor_hit", "puzzlesolved26"});
    wait();
    const int clicks = timesPlayed("zik_click");
    stage.pointerPress(pointOn("balls.ball5"));
    stage.pointerRelease(pointOn("balls.ball5"));
    for (const int lane : {2, 0, 0, 2, 2, 1, 0, 1, 2}) pushSpare(*this, lane);
    wait();
    ASSERT_EQ(screen(), "zoom30");
    stage.pointerPress(pointOn("puzz30.gbtn"));
    wait(200ms);
    EXPECT_FALSE(is("shutter_hit2"));
    stage.pointerRelease(pointOn("puzz30.gbtn"));
    wait();
    EXPECT_TRUE(is("shutter_hit2"));
    EXPECT_EQ(screen(), "main3");
    EXPECT_EQ(timesPlayed("zik_click"), clicks);
}

}  // namespace
}  // namespace vantorels::levels::zik::level34
