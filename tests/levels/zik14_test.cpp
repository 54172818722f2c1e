// What the walkthrough of Zik level 14 cannot show.
#include <map>
#include <queue>

#include "levels/common/game.h"
#include "levels/level_rig.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level14/boards.h"
#include "levels/zik/level14/room.h"

namespace vantorels::levels::zik::level14 {

movie::Movie draw();

namespace {

struct Zik14 : testing::Test, test::LevelRig {
    Zik14() : LevelRig(makeLevel, room(), draw()) {}
};

// Steps from the start layout, with the porter on that cell, to every crate in a corner; -1 if they never get there.
int fewestSteps(int from) {
    using Place = std::pair<Layout, int>;
    std::map<Place, int> steps{{{PushRules::start(), from}, 0}};
    std::queue<Place> next;
    next.push({PushRules::start(), from});
    while (!next.empty()) {
        const auto [layout, at] = next.front();
        next.pop();
        if (PushRules::solved(layout)) return steps[{layout, at}];
        for (const auto way : PushRules::ways) {
            if (!PushRules::allowed(layout, at, way)) continue;
            Layout moved = layout;
            const int to = PushRules::step(moved, at, way);
            if (steps.emplace(Place{moved, to}, steps[{layout, at}] + 1).second) next.push({moved, to});
        }
    }
    return -1;
}

TEST(Zik14Plan, TheCratesReachTheCornersInFortySixStepsFromTheMiddleAndNeverFromTheTopLeftCorner) {
    EXPECT_EQ(fewestSteps(PushRules::startCell), 46);
    EXPECT_EQ(fewestSteps(1), -1);
}

TEST(Zik14Plan, ACrateGoesOnlyOntoFloorOrAnEmptyCornerAndStaysInItsCorner) {
    using enum PushRules::Way;
    struct Case {
        const char* what;
        std::vector<int> crates;  // besides those of the start
        int at;
        PushRules::Way way;
        bool allowed;
    };
    const std::vector<Case> cases{
        {"off the top edge", {5}, 13, Up, false},     {"into a wall", {26}, 34, Up, false},
        {"off the right edge", {}, 48, Down, true},   {"into another crate", {38, 39}, 37, Right, false},
        {"from an empty corner", {7}, 8, Left, true}, {"into a wall on the left", {51}, 52, Left, false},
    };
    for (const Case& test : cases) {
        Layout layout = PushRules::start();
        for (const int crate : test.crates) layout[crate - 1] = PushRules::Crate;
        EXPECT_EQ(PushRules::allowed(layout, test.at, test.way), test.allowed) << test.what;
    }

    Layout layout = PushRules::start();
    EXPECT_EQ(PushRules::step(layout, 48, Down), 56);
    EXPECT_EQ(layout[64 - 1], PushRules::Placed);
    EXPECT_EQ(layout[56 - 1], PushRules::Floor);
    EXPECT_TRUE(PushRules::allowed(layout, 56, Down)) << "the porter may stand on a placed crate";
    EXPECT_EQ(PushRules::step(layout, 56, Down), 64);
    EXPECT_EQ(layout[64 - 1], PushRules::Placed);
}

BarRules::Places pushedHome(BarRules::Places places, int bar, bool right) {
    for (int step = 0; step < 100; ++step)
        places.at(bar - 1) = BarRules::clamped(bar, places.at(bar - 1) + (right ? BarRules::step : -BarRules::step));
    return places;
}

TEST(Zik14Circuit, ItStartsOpenAndClosesWithEveryBarPushedToItsEndAtFourUnitSteps) {
    BarRules::Places places = BarRules::start();
    BarRules::Made made = BarRules::decide(places, {});
    EXPECT_EQ(made.links, (std::array<bool, 5>{}));

    for (const auto& [bar, right] : {std::pair{1, false}, {4, false}, {2, true}})
        places = pushedHome(places, bar, right);
    made = BarRules::decide(places, made);
    EXPECT_EQ(made.links, (std::array{true, true, false, true, false}));
    places = pushedHome(places, 3, true);
    EXPECT_TRUE(BarRules::decide(places, made).complete());
}

TEST(Zik14Circuit, TheSideLinkOfTheThirdBarHoldsTheLineUntilTheCheckAfterItBreaks) {
    BarRules::Places places = pushedHome(pushedHome(BarRules::start(), 1, false), 3, false);
    BarRules::Made made = BarRules::decide(places, {});
    EXPECT_TRUE(made.links[2]);
    places = pushedHome(places, 4, false);
    made = BarRules::decide(places, made);
    EXPECT_FALSE(made.links[1]);
    EXPECT_TRUE(made.links[2]);

    places.at(2) = BarRules::barTable().at(2).start;
    made = BarRules::decide(places, made);
    EXPECT_FALSE(made.links[1]) << "the last check still saw the side link";
    made = BarRules::decide(places, made);
    EXPECT_TRUE(made.links[1]);
}

TEST(Zik14Reels, EachButtonCarriesThePicturesOnePlaceItsWay) {
    const Room level = room();
    const auto& solve = std::get<Solve>(level.find("zoom32")->fixtures.at(0).phases.at(0).task);
    const auto& rules = dynamic_cast<const RingTurn&>(*solve.puzzle).rules();
    const Layout start = rules.start;
    const auto firstRing = [](const Layout& layout) { return Layout(layout.begin(), layout.begin() + 8); };
    EXPECT_EQ(firstRing(rules.turned(start, 1)), (Layout{11, 10, 13, 14, 8, 9, 8, 12}));
    EXPECT_EQ(firstRing(rules.turned(start, 2)), (Layout{13, 14, 8, 9, 8, 12, 11, 10}));
    const Layout swapped = rules.turned(start, 5);
    EXPECT_EQ(swapped[7 - 1], 15);
    EXPECT_EQ(swapped[17 - 1], 12);
}

TEST_F(Zik14, TheOpenedLoadingDoorLeadsIntoTheGalleryFromItsCloseUp) {
    resume("zoom5");
    ASSERT_TRUE(gameMc["main2"]);
    EXPECT_FALSE(gameMc["main2"].showing());
    resume("zoom5", {"door_hit"});
    tap("main2");
    EXPECT_EQ(screen(), "main2");
}

TEST_F(Zik14, ThePorterIsTheOneToTapOnTheStorePlan) {
    resume("zoom18");
    const stage::Clip man = gameMc["puzz18.char_mc"];
    wait(9s);
    EXPECT_TRUE(man["tapCue"].visible()) << "a player who hesitates is pointed to him";
    const stage::Clip beside = gameMc["puzz18." + CratePlan::cellName(PushRules::startCell + 1)];
    const Point besideHim = beside.bounds().centre() + Point{beside.bounds().w / 4, 0};
    tap(besideHim);
    EXPECT_EQ(timesPlayed("refused"), 0) << "a tap on the plan is no wrong move";
    EXPECT_EQ(man.frame(), 2) << "he shows his arrows";
    EXPECT_TRUE(man["mcRight"].visible());
    EXPECT_FALSE(man.find("tapCue")) << "no cue while he chooses";
    wait(3s);
    tap(gameMc["puzz18." + CratePlan::cellName(1)].bounds().centre());
    EXPECT_TRUE(man["mcRight"].glowing()) << "a tap elsewhere while he chooses lights his arrows";
    tap("puzz18.char_mc.mcRight");
    EXPECT_EQ(man.frame(), 1);

    // A finger that tries to drag him finds his arrows at its touch.
    const Point on = pointOn("puzz18.char_mc");
    stage.pointerPress(on);
    stage.pointerMove(on + Point{60, 0});
    EXPECT_EQ(man.frame(), 2);
    stage.pointerRelease(on + Point{60, 0});
}

TEST_F(Zik14, TheBoxViewHoldsAHollowForTheBoxStillMissingAndForNoOther) {
    resume("main2", {"cbox1_taken"}, {box1.id});
    tapInView(box1.id, {});
    const stage::Clip found = gameMc["mci2"];
    EXPECT_TRUE(found["b1"].visible());
    EXPECT_FALSE(found["h1"].visible()) << "the box found leaves no outline round it";
    EXPECT_FALSE(found["b2"].visible());
    EXPECT_TRUE(found["h2"].visible()) << "the second box has its place";
    EXPECT_FALSE(is("clue11_saw"));
}

TEST_F(Zik14, TheSwitchMovesOnlyWhileEveryKnobIsHomeAndAKnobCountsOnceItHasStoodAtItsMark) {
    resume("zoom28", {"i14_hit", "i15_hit"});
    const stage::Clip lever = gameMc["puzz28.w1"];
    tap("puzz28.b1");
    EXPECT_EQ(gameMc["puzz28.b1"].frame(), 1) << "the switch gives the left pair first";
    tap("puzz28.p1");
    tap("puzz28.w1");
    EXPECT_EQ(lever.frame(), 1);
    tap("puzz28.p1");
    tap("puzz28.p1");
    EXPECT_TRUE(is("puzzlesolved44"));
    tap("puzz28.p1");
    tap("puzz28.w1");
    EXPECT_EQ(lever.frame(), 2);
    EXPECT_TRUE(is("puzzlesolved44"));
    tap("puzz28.p2");
    EXPECT_EQ(gameMc["puzz28.p2"].frame(), 1);
    EXPECT_FALSE(is("puzzlesolved28"));
}

// A refused knob or switch is not wrong, only early: it shakes, and what must come first lights with it.
TEST_F(Zik14, ARefusedKnobOrSwitchShowsWhatComesFirst) {
    resume("zoom28", {"i14_hit", "i15_hit"});
    const stage::Clip lever = gameMc["puzz28.w1"];
    const stage::Clip blue = gameMc["puzz28.p1"];
    const stage::Clip orange = gameMc["puzz28.b1"];
    const Point rest = orange.position();
    tap("puzz28.b1");
    wait(40ms);
    EXPECT_NE(orange.position(), rest) << "the knob of the other pair shakes";
    EXPECT_TRUE(orange.glowing());
    EXPECT_TRUE(lever.glowing()) << "and the switch lights";
    EXPECT_EQ(timesPlayed("refused"), 0);
    wait(3s);
    EXPECT_EQ(orange.position(), rest);

    tap("puzz28.p1");
    wait(3s);
    tap("puzz28.w1");
    EXPECT_EQ(lever.frame(), 1);
    EXPECT_TRUE(lever.glowing());
    EXPECT_TRUE(blue.glowing()) << "the knob away from home lights";
    EXPECT_FALSE(gameMc["puzz28.p2"].glowing()) << "not one at home";
}

TEST_F(Zik14, TheKnobPanelTurnsAndOpensWithoutASound) {
    resume("zoom28", {"i14_hit", "i15_hit"});
    for (const char* part : {"p1", "p1", "p2", "p2", "p1", "p1", "p2", "p2", "w1", "b1", "b1", "b2", "b2"})
        tap(std::string("puzz28.") + part);
    wait();
    EXPECT_TRUE(is("puzzlesolved28"));
    EXPECT_EQ(timesPlayed("zik_click"), 0);
    EXPECT_EQ(timesPlayed("zik_slide"), 0);
}

// The drive can be had without the store plan: the note cabinet gives it once the teleprinter has printed, and only
// one of the two is ever had.
TEST_F(Zik14, TheSecondDriveWaitsInTheNoteCabinetUntilTheTeleprinterHasPrinted) {
    resume("zoom35");
    EXPECT_TRUE(is("puzzlesolved35")) << "reading the note wakes the teleprinter";
    wait();
    EXPECT_FALSE(gameMc.find("m3zm35.pendrive").showing()) << "the cabinet stays shut";

    resume("zoom35", {"puzzlesolved19"});
    wait();
    tap("m3zm35.pendrive");
    wait();
    EXPECT_TRUE(is(pendrive.flag));
    EXPECT_THAT(inventory(), testing::ElementsAre(pendrive.id));

    resume("zoom18", {pendrive.flag});
    tap("btnSkip");
    wait(3s);
    EXPECT_TRUE(is({"puzzlesolved18", "puzzlesolved35"}));
    EXPECT_FALSE(gameMc["puzz18.pendrive"].visible()) << "the store plan's drive is the same one";
}

// The key panel's buttons give the filing cabinet its clue only when the panel is looked at again.
TEST_F(Zik14, TheKeyPanelCountsItsButtonsOnTheNextLookAtIt) {
    resume("zoom12", {"i17_hit"});
    for (const char* button : {"b1", "b2", "b3", "b4"}) tap(std::string("puzz12.") + button);
    wait();
    EXPECT_TRUE(is({"puzzlesolved61", "puzzlesolved62", "puzzlesolved63", "puzzlesolved64"}));
    EXPECT_FALSE(is("puzzlesolved12"));
    tap("downbtn");
    EXPECT_EQ(screen(), "main2");
    EXPECT_TRUE(is("puzzlesolved12"));
}

TEST_F(Zik14, TheButtonAndTheBoxInTheGalleryCanBeTakenFromTheGalleryItself) {
    resume("main2");
    tap("call1");
    wait();
    tap("cb2");
    wait();
    EXPECT_TRUE(is({button1.flag, box2.flag}));
    EXPECT_EQ(screen(), "main2");
}

TEST_F(Zik14, ThePendriveGoesIntoTheTapeCabinetOnlyOnceTheScannerIsInTheConsole) {
    resume("zoom23", {pendrive.flag}, {pendrive.id});
    EXPECT_TRUE(gameMc["asksForScanner"].visible()) << "it shows what it waits for";
    use(pendrive.id, "cpu");
    wait();
    EXPECT_FALSE(is("i11_hit"));

    resume("zoom23", {pendrive.flag, "i13_hit"}, {pendrive.id});
    EXPECT_FALSE(gameMc["asksForScanner"].visible());
    use(pendrive.id, "cpu");
    wait();
    EXPECT_TRUE(is("i11_hit"));
    EXPECT_EQ(screen(), "main3");
}

TEST_F(Zik14, TheConsoleHintsAtItsButtonsAndTheScannerAndAtItsCodeOnlyOnceThePrintoutHasBeenRead) {
    struct Case {
        const char* stage;
        Needs flags;
        bool first;  // the hint of the switch, the disk button and the scanner
        bool last;   // the hint of the code
    };
    const Needs scanned{"puzzlesolved51", "puzzlesolved52", "i13_hit"};
    const Needs driven{"puzzlesolved51", "puzzlesolved52", "i13_hit", "i11_hit"};
    const std::vector<Case> cases{
        {"s1", {}, true, false},
        {"s2", {"puzzlesolved51"}, true, false},
        {"s3", {"puzzlesolved51", "puzzlesolved52"}, true, false},
        {"s4", scanned, false, false},
        {"s5", driven, false, false},
        {"s5, the note read", {"puzzlesolved51", "puzzlesolved52", "i13_hit", "i11_hit", "clue13_saw"}, false, true},
    };
    for (const Case& test : cases) {
        resume("zoom21", test.flags);
        wait();
        EXPECT_EQ(gameMc["mcHint_19"].visible(), test.first) << test.stage;
        EXPECT_EQ(gameMc["mcHint_26"].visible(), test.last) << test.stage;
    }

    resume("zoom23", {"puzzlesolved51", "puzzlesolved52"}, {pendrive.id});
    EXPECT_FALSE(gameMc["mcHint_18"].visible()) << "the drive is no use before the scanner is in";
    resume("zoom23", scanned, {pendrive.id});
    EXPECT_TRUE(gameMc["mcHint_18"].visible());
}

TEST_F(Zik14, TheConsolesButtonsTheFuseBoxAndTheOpeningsOfTheStorePlanAndTheCircuitLeaveThePlayerFree) {
    resume("zoom21");
    tap("computer.sw1");
    EXPECT_TRUE(gameMc.input()) << "the switch";
    wait();
    tap("computer.d1");
    EXPECT_TRUE(gameMc.input()) << "the disk button";

    resume("zoom3", {"i1_hit"});
    wait();
    tap("ebox1.gbtn");
    EXPECT_TRUE(gameMc.input()) << "the fuse box's button";

    resume("zoom24", {"i18_hit"});
    tap("btnSkip");
    wait(600ms);
    EXPECT_TRUE(gameMc.input()) << "the circuit's opening";

    resume("zoom18");
    tap("btnSkip");
    EXPECT_TRUE(gameMc.input());
    tap("downbtn");
    wait();
    EXPECT_EQ(screen(), "main3");
    EXPECT_TRUE(is({"puzzlesolved18", "puzzlesolved35"}));
}

TEST_F(Zik14, NothingAnswersWhileTheConsoleClosesTheCase) {
    resume("zoom21", {"puzzlesolved51", "puzzlesolved52", "i13_hit", "i11_hit", "clue13_saw", "puzzlesolved21"});
    const Point home = gameMc["Home_btn"].bounds().centre();
    for (int step = 0; step < 100 && gameMc["computer"].label() != "s6"; ++step) wait(50ms);
    ASSERT_EQ(gameMc["computer"].label(), "s6");
    EXPECT_FALSE(gameMc.input());
    tap(home);
    wait(1s + Game::endingBeat);
    EXPECT_EQ(screen(), "cong");
    EXPECT_THAT(calls, testing::Not(testing::Contains("rootcallfunction")));
}

// Between the last right press and the opening, the player is still free; input goes off only as it opens.
TEST_F(Zik14, TheTeleprinterAndTheRadioLeaveThePlayerFreeUntilTheyOpen) {
    struct Case {
        const char* closeUp;
        const char* clip;
        Needs clue;
        std::vector<const char*> presses;
        const char* solved;
        Millis delay;
    };
    const std::vector<Case> cases{
        {"zoom19", "cpuzz", {"puzzlesolved35"}, {"c4", "c2", "c5", "c1", "c3"}, "puzzlesolved19", 300ms},
        {"zoom33", "puzz33", {"puzzlesolved6"}, {"n1", "n1", "n1", "n1", "n2", "n2", "n2"}, "puzzlesolved33", 700ms},
    };
    for (const Case& board : cases) {
        SCOPED_TRACE(board.closeUp);
        const stage::Clip clip = [&] {
            resume(board.closeUp, board.clue);
            return gameMc[board.clip];
        }();
        for (const char* press : board.presses) tap(std::string(board.clip) + "." + press);
        EXPECT_TRUE(is(board.solved));
        wait(board.delay - 50ms);
        EXPECT_TRUE(gameMc.input());
        EXPECT_EQ(clip.frame(), 1);
        wait(100ms);
        EXPECT_FALSE(gameMc.input()) << "it opens";
        wait();
        EXPECT_TRUE(gameMc.input());
        EXPECT_EQ(clip.frame(), clip.frameCount());

        resume(board.closeUp, board.clue);
        for (const char* press : board.presses) tap(std::string(board.clip) + "." + press);
        tap("downbtn");
        wait();
        EXPECT_NE(screen(), board.closeUp) << "the player may walk away meanwhile";
        EXPECT_TRUE(gameMc.input());
    }
}

TEST_F(Zik14, ABarKeepsUnderTheFingerInWholeStepsHoweverOftenTheCircuitHasBeenStartedOver) {
    resume("zoom24", {"i18_hit"});
    tap("btnrest");
    tap("btnrest");
    const stage::Clip bar = gameMc["puzz24.bc1"];
    const double from = bar.position().x;
    const Point finger = pointOn("puzz24.bc1.hit");
    // Measured on the bar, as it is drawn: it keeps under the finger on the screen.
    const double across = bar.toStage({1, 0}).x - bar.toStage({0, 0}).x;
    const auto leftBy = [&](double units) { return finger - Point{units * across, 0}; };
    stage.pointerPress(finger);
    // A finger's many small moves, over five steps and a bit.
    const Point far = leftBy(5 * BarRules::step + 1);
    for (int move = 1; move <= 40; ++move) stage.pointerMove(finger + (far - finger) * (move / 40.0));
    EXPECT_DOUBLE_EQ(bar.position().x, from - 5 * BarRules::step);
    stage.pointerMove(leftBy(2 * BarRules::step + 1));
    EXPECT_DOUBLE_EQ(bar.position().x, from - 2 * BarRules::step) << "back with the finger";
    stage.pointerMove(leftBy(2 * BarRules::step + 1) + Point{0, -40});
    EXPECT_DOUBLE_EQ(bar.position().x, from - 2 * BarRules::step) << "an upward move slides nothing";
    const double run = BarRules::barTable().at(0).start - BarRules::barTable().at(0).lowest;
    stage.pointerMove(leftBy(run + 3 * BarRules::step));
    EXPECT_DOUBLE_EQ(bar.position().x, from - run) << "it stops at its end";
    stage.pointerRelease(leftBy(run + 3 * BarRules::step));

    tap("downbtn");
    stage.pointerMove(leftBy(run));
    tap("zoom24");
    EXPECT_DOUBLE_EQ(gameMc["puzz24.bc1"].position().x, from) << "the circuit is laid out anew";
}

}  // namespace
}  // namespace vantorels::levels::zik::level14

namespace vantorels::levels::zik::level14 {
namespace {

// A stroke along the side bar scrolls it: the name that the press showed goes, and the slots that pass under the
// finger as the bar comes to rest do not bring one back.
TEST_F(Zik14, AnItemsNameGoesWithASwipeAlongTheSideBar) {
    resume("main1", {},
           {screwdriver.id, accessCard.id, button1.id, button2.id, button3.id, box1.id, box2.id, rod.id, wheel.id});
    const stage::Clip name = gameMc["txtObject"];
    const Point from = slotOf(button1.id);
    stage.pointerPress(from);
    EXPECT_EQ(name.text(), "button");
    for (int step = 1; step <= 6; ++step) {
        stage.pointerMove(from - Point{0, 20.0 * step});
        wait(16ms);
    }
    EXPECT_EQ(name.text(), "") << "swiped";
    const Point lifted = stage.pointer();
    stage.pointerRelease(lifted);
    wait();
    // Where the finger was lifted, the pointer may still stir by a pixel, as a window's does.
    stage.pointerMove(lifted + Point{1, 0});
    EXPECT_EQ(name.text(), "") << "the bar came to rest under the finger";
    stage.pointerMove(slotOf(wheel.id));
    EXPECT_EQ(name.text(), "wheel") << "a pointer that moves on names what it passes over";
}

}  // namespace
}  // namespace vantorels::levels::zik::level14
