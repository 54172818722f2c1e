// The rules of Qo level 10's own mechanisms, played without a screen.
#include <tuple>

#include <gtest/gtest.h>

#include "levels/common/tasks.h"
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level10/room.h"
#include "levels/qo/level10/studio_puzzles.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level10 {

movie::Movie draw();

namespace {

using test::puzzleOf;
using test::words;

struct Studio : testing::Test {
    Room studio = room();
    const ChuteRules& chutes = puzzleOf<ChuteMachine>(studio, "zoom16").rules();

    // Taps as the walkthrough names them.
    bool play(ChuteRules::State& state, const std::string& tap) const {
        if (tap == "hole") return chutes.fillFromHole(state);
        if (tap == "r1") return chutes.turnRing(state), true;
        if (tap[0] == 'w') return chutes.drop(state);
        return chutes.turnSegment(state, std::stoi(tap.substr(1)));
    }
};

TEST_F(Studio, APieceFallsOnlyInItsSettingOnlyOnceAndFillsOnlyItsOwnSocket) {
    ChuteRules::State state = chutes.start();
    // Nothing falls while every segment stands at 1, nor in the fill setting.
    EXPECT_FALSE(chutes.drop(state));
    state.segments = chutes.fill;
    EXPECT_FALSE(chutes.drop(state));

    state.segments = {2, 1, 1, 1};
    ASSERT_TRUE(chutes.drop(state));
    EXPECT_EQ(state.hole, 7);
    // The hole is full: nothing more falls, and off the fill setting it does not empty.
    EXPECT_FALSE(chutes.drop(state));
    EXPECT_FALSE(chutes.fillFromHole(state));
    // In the fill setting it empties only into an empty socket of its kind at the fed place.
    state.segments = chutes.fill;
    EXPECT_FALSE(chutes.fillFromHole(state));
    chutes.turnRing(state);
    chutes.turnRing(state);
    ASSERT_EQ(state.ring[5], 4);
    ASSERT_TRUE(chutes.fillFromHole(state));
    EXPECT_EQ(state.ring[5], 10);

    // Its chute is empty now: the same setting lets nothing fall a second time and jam the hole.
    state.segments = {2, 1, 1, 1};
    EXPECT_FALSE(chutes.drop(state));
    EXPECT_EQ(state.hole, ChuteRules::emptyHole);
}

// The machine's hint follows it: each piece's fall and then its putting away, in turn, and a piece in the hole first.
TEST_F(Studio, TheSortingHintShowsTheNextStepFromHowTheMachineStands) {
    ChuteRules::State state = chutes.start();
    std::vector<int> shown{chutes.hintStep(state)};
    for (const std::string& tap :
         words("b1 w1 b1 b1 b1 b2 b2 b3 b3 b3 b3 b4 b4 r1 r1 hole b2 b2 w1 b2 b2 b2 b2 r1 r1 r1 r1 hole b2 b2 b2 w1 b2 "
               "b2 b2 r1 r1 r1 r1 hole b3 b3 b3 b3 w1 b3 b3 r1 r1 r1 r1 r1 hole b3 w1 b3 b3 b3 b3 b3 r1 r1 r1 r1 hole "
               "b4 w1 b4 b4")) {
        ASSERT_TRUE(play(state, tap)) << tap;
        if (chutes.hintStep(state) != shown.back()) shown.push_back(chutes.hintStep(state));
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // The last chute's piece let fall first is put away before any other falls.
    state = chutes.start();
    state.segments = {5, 3, 5, 1};
    ASSERT_TRUE(chutes.drop(state));
    EXPECT_EQ(chutes.hintStep(state), 12);
}

TEST(StudioHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/qo/level10/walkthrough.txt", "main1", true);
}

// The walkthrough's solutions, on the rules alone.
TEST_F(Studio, EachBoardIsSolvedFromItsStart) {
    ChuteRules::State state = chutes.start();
    for (const std::string& tap :
         words("b1 w1 b1 b1 b1 b2 b2 b3 b3 b3 b3 b4 b4 r1 r1 hole b2 b2 w1 b2 b2 b2 b2 r1 r1 r1 r1 hole b2 b2 b2 w1 b2 "
               "b2 b2 r1 r1 r1 r1 hole b3 b3 b3 b3 w1 b3 b3 r1 r1 r1 r1 r1 hole b3 w1 b3 b3 b3 b3 b3 r1 r1 r1 r1 hole "
               "b4 w1 b4 b4 r1 r1 r1 r1 hole"))
        ASSERT_TRUE(play(state, tap)) << tap;
    EXPECT_TRUE(chutes.solved(state));

    const GapSlideRules& fuses = puzzleOf<GapSlide>(studio, "zoom52").rules();
    Layout slide = fuses.start;
    for (const std::string& tap : words("i2 i1 i4 i7 i8 i9 i6 i5 i2 i3 i6 i5 i4 i1 i2 i3 i6")) {
        const int position = std::stoi(tap.substr(1));
        const auto gap = fuses.destination(slide, position);
        ASSERT_TRUE(gap) << tap;
        std::swap(slide[position - 1], slide[*gap - 1]);
    }
    EXPECT_TRUE(fuses.solved(slide));
    // Only the top row counts: with the gap anywhere below it, the board is solved.
    EXPECT_TRUE(fuses.solved({2, 3, 4, 5, 5, 5, 5, 1, 5}));
    EXPECT_FALSE(fuses.solved({2, 4, 3, 5, 5, 5, 5, 1, 5}));

    // One press of the first ring button moves every reel one place on.
    const RingRules& reels = puzzleOf<RingTurn>(studio, "zoom2").rules();
    EXPECT_EQ(reels.turned(reels.start, 1), (Layout{4, 11, 12, 1, 2, 3, 6, 9, 8, 7, 10, 5}));
    EXPECT_EQ(reels.turned(reels.start, 3), (Layout{11, 12, 1, 2, 9, 6, 3, 8, 7, 10, 5, 4}));
}

struct StudioLevel : testing::Test, test::LevelRig {
    StudioLevel() : LevelRig(makeLevel, room(), draw()) {}

    void leaveAndReturn(const std::string& closeUp, const std::string& by = {}) {
        tap("downbtn");
        wait(1s);
        if (!by.empty()) {
            tap(by);
            wait(1s);
            tap("downbtn");
            wait(1s);
        }
        tap(closeUp);
        wait(1s);
        ASSERT_EQ(screen(), closeUp);
    }
};

// The patch bay takes no tap before the four notes that show its patches are read, and says so without red, as a tap
// may well be right: the bay lights in chalk, and the notes that come first are shown.
TEST_F(StudioLevel, ThePatchBayBeforeItsNotesAnswersWithWhatComesFirstAndNeverRed) {
    resume("zoom30");
    wait(1s);
    ASSERT_FALSE(is("puzzlesolved52"));
    tap("puzz30.n13");
    EXPECT_TRUE(glowingOver(refusalColour, 1s).empty());
    tap("puzz30.n3");
    EXPECT_TRUE(glowingOver(wantColour, 400ms).contains(gameMc["puzz30"].path()));
    EXPECT_FALSE(is("puzzlesolved18"));
}

// A lever counts as pulled at its tap, and goes down a moment later, with the studio live meanwhile; each is pulled
// once, in any order.
TEST_F(StudioLevel, ALeverGoesDownAMomentAfterItsTap) {
    resume("zoom40");
    wait(1s);
    for (const std::string& lever : words("l3 l1 l4 l2")) {
        SCOPED_TRACE(lever);
        const int clicks = timesPlayed("tvclick");
        tap("puzz40." + lever);
        EXPECT_EQ(timesPlayed("tvclick"), clicks + 1);
        wait(100ms);
        EXPECT_EQ(gameMc["puzz40." + lever].frame(), 1);
        EXPECT_TRUE(gameMc.input());
        EXPECT_TRUE(gameMc["downbtn"].input());
        tap("puzz40." + lever);
        EXPECT_EQ(timesPlayed("tvclick"), clicks + 1);
        wait(200ms);
        EXPECT_GT(gameMc["puzz40." + lever].frame(), 1);
        wait(2s);
    }
    EXPECT_TRUE(is({"puzzlesolved23", "puzzlesolved24", "puzzlesolved25", "puzzlesolved26"}));
}

TEST_F(StudioLevel, AKeyedCodeOutlastsItsCloseUpWhileTheDialsStartAfresh) {
    resume("zoom9");
    for (const std::string& key : words("n1 n2 n1 n1 n2")) tap("puzz9." + key);
    // Seeing the clue in between, and coming back, the last key alone finishes the code.
    leaveAndReturn("zoom9", "zoom8");
    tap("puzz9.n2");
    wait();
    EXPECT_TRUE(is("puzzlesolved5"));

    resume("zoom10");
    turnDials("puzz10.n", {8, 4});
    leaveAndReturn("zoom10");
    EXPECT_EQ(gameMc["puzz10.n1"].frame(), 1);
}

// A skipped sorting machine leaves the player free while it waits and opens; only its own controls are dead.
TEST_F(StudioLevel, ASkippedSortingMachineOpensWithThePlayerFree) {
    resume("zoom16");
    wait();
    tap("skip_btn");
    EXPECT_TRUE(is("puzzlesolved64"));
    for (int step = 0; step < 10; ++step) {
        EXPECT_TRUE(gameMc.input()) << step * 100 << " ms";
        wait(100ms);
    }
    EXPECT_GT(gameMc["puzz16"].frame(), 1);
}

// The ring turns as one in half a second, with input off; only then does each place show what the one before held.
TEST_F(StudioLevel, TheSortingMachinesRingSlidesRoundBeforeItsSocketsMoveOn) {
    resume("zoom16");
    wait(1s);
    const Point home = gameMc["puzz16.n1"].position();
    tap("puzz16.r1");
    wait(250ms);
    EXPECT_FALSE(gameMc.input());
    EXPECT_NE(gameMc["puzz16.n1"].position(), home);
    EXPECT_EQ(gameMc["puzz16.n1"].frame(), 1);
    wait(350ms);
    EXPECT_TRUE(gameMc.input());
    EXPECT_EQ(gameMc["puzz16.n1"].position(), home);
    EXPECT_EQ(gameMc["puzz16.n1"].frame(), 6);
    EXPECT_EQ(gameMc["puzz16.n2"].frame(), 1);
}

// While the film ring turns, only its own buttons are dead: the way back and the rest of the studio stay live, and a
// player who leaves mid-turn finds the reels in their places.
TEST_F(StudioLevel, TheFilmRingTurnsWithTheStudioLive) {
    resume("zoom2");
    wait(1s);
    const Point home = gameMc["puzz2.i1"].position();
    tap("puzz2.n1");
    wait(150ms);
    EXPECT_TRUE(gameMc.input());
    EXPECT_FALSE(gameMc["puzz2"].input());
    EXPECT_NE(gameMc["puzz2.i1"].position(), home);
    wait(1s);
    EXPECT_TRUE(gameMc["puzz2"].input());
    EXPECT_EQ(gameMc["puzz2.i1"].position(), home);

    tap("puzz2.n1");
    wait(150ms);
    tap("downbtn");
    wait(1s);
    EXPECT_EQ(screen(), "main1");
    tap("zoom2");
    wait(1s);
    ASSERT_EQ(screen(), "zoom2");
    EXPECT_EQ(gameMc["puzz2.i1"].position(), home);
    EXPECT_TRUE(gameMc["puzz2"].input());
}

// A way on that is not open yet answers a tap by showing what opens it, and once open it is a way through.
// The machine starts afresh at each showing; the scene's copy shows it as it was left, and the close-up is seen
// turning back from there.
TEST_F(StudioLevel, TheSortingMachineIsSeenAsItWasLeftAndTurningBack) {
    resume("zoom16");
    for (const std::string& press : words("b1 w1 b1 b1 b1")) tap("puzz16." + press);
    tap("downbtn");
    wait(1s);
    ASSERT_EQ(screen(), "main2");
    EXPECT_EQ(gameMc["puzz16.w1"].frame(), 5);
    EXPECT_EQ(gameMc["puzz16.hole"].frame(), 7);
    EXPECT_FALSE(gameMc["puzz16.h1"].visible());

    tap("zoom16");
    while (screen() != "zoom16") wait(10ms);
    wait(100ms);
    // The piece is on its way up from the hole, and the segment is counting down.
    EXPECT_GT(gameMc["puzz16.w1"].frame(), 1);
    EXPECT_TRUE(gameMc["puzz16.h1"].visible());
    EXPECT_EQ(gameMc["puzz16.hole"].frame(), ChuteRules::emptyHole);
    const Point rising = gameMc["puzz16.h1"].position();
    wait(1s);
    EXPECT_EQ(gameMc["puzz16.w1"].frame(), 1);
    EXPECT_NE(gameMc["puzz16.h1"].position(), rising);
    // Back at the start, the piece falls again.
    tap("puzz16.b1");
    tap("puzz16.w1");
    EXPECT_EQ(gameMc["puzz16.hole"].frame(), 7);
}

// The machine's board rides on its panel's door, so it lies within it: across the middle of the board, its dark
// ground ends on either side at the door's rim and the panel's green metal, where a board wider than its door hung
// past the door's edges and met the wall.
TEST_F(StudioLevel, TheSortingBoardLiesWithinItsPanelsDoor) {
    resume("zoom16");
    wait(1s);
    const Rect chart = gameMc["puzz16.rule4"].bounds();
    const int y = int(chart.centre().y);
    const render::Image row = paintedArea({0, double(y), 800, 1});
    const auto channel = [&](int x, int shift) { return int(row.row(0)[std::clamp(x, 0, 799)] >> shift & 255); };
    const auto dark = [&](int x) { return std::max({channel(x, 16), channel(x, 8), channel(x, 0)}) < 60; };
    const auto green = [&](int x) {
        return channel(x, 8) > channel(x, 16) + 20 && channel(x, 0) > channel(x, 16) + 20;
    };
    // Going out from a point beside the ground, past the ground, and a little further: the green of the panel.
    const auto panelPastTheGround = [&](int x, int step) {
        for (int skipped = 0; !dark(x) && skipped < 12; ++skipped) x += step;
        while (dark(x) && x > 0 && x < 799) x += step;
        for (int further = 0; further < 24; ++further, x += step)
            if (green(x)) return true;
        return false;
    };
    EXPECT_TRUE(panelPastTheGround(int(chart.right()) + 1, 1)) << "on the right";
    EXPECT_TRUE(panelPastTheGround(int(gameMc["puzz16.b1"].bounds().x) - 2, -1)) << "on the left";
}

TEST_F(StudioLevel, TheSortingMachineLightsWhatAPressWouldWork) {
    resume("zoom16");
    const auto lit = [this] {
        std::string shown;
        for (int at = 1; at <= 4; ++at)
            if (gameMc["puzz16." + ChuteMachine::segmentReady(at)].visible()) shown += "w" + std::to_string(at) + " ";
        for (int at = 1; at <= 6; ++at)
            if (gameMc["puzz16." + ChuteMachine::pieceReady(at)].visible()) shown += "h" + std::to_string(at) + " ";
        if (gameMc["puzz16." + std::string(ChuteMachine::holeReady)].visible()) shown += "hole";
        return shown;
    };
    EXPECT_EQ(lit(), "");
    for (const auto& [presses, shown] :
         {std::pair{"b1", "w1 h1 "}, std::pair{"w1", ""}, std::pair{"b1 b1 b1", ""},
          std::pair{"b2 b2 b3 b3 b3 b3 b4 b4", ""}, std::pair{"r1", ""}, std::pair{"r1", "hole"}, std::pair{"hole", ""},
          std::pair{"b2 b2", "w2 h2 "}}) {
        for (const std::string& press : words(presses)) tap("puzz16." + press);
        wait(600ms);  // the ring turns
        EXPECT_EQ(lit(), shown) << presses;
    }
}

// The letter keys take a code before the radio has shown it, but open nothing and tell no key wrong: a wrong key and
// the whole code alike are answered by the veiled badge of what is missing, which jerks, while no key glows red.
TEST_F(StudioLevel, TheLetterKeysAnswerAnEntryBeforeTheirClueWithItsBadge) {
    for (const auto& [keys, settles] : {std::pair{"n1 n3", 100ms}, std::pair{"n1 n2 n3 n4 n5", 450ms}}) {
        resume("zoom18");
        const Point home = gameMc["puzz18.mcClue"].position();
        for (const std::string& key : words(keys)) tap("puzz18." + key);
        wait(settles);
        EXPECT_NE(gameMc["puzz18.mcClue"].position(), home) << keys;
        for (int key = 1; key <= 5; ++key) EXPECT_FALSE(gameMc["puzz18.n" + std::to_string(key)].glowing()) << keys;
        wait(1s);
        EXPECT_EQ(gameMc["puzz18.mcClue"].position(), home) << keys;
        EXPECT_EQ(gameMc["puzz18.mcClue"].frame(), 1) << keys;
        EXPECT_FALSE(is("puzzlesolved12"));
    }
    resume("zoom18", "puzzlesolved11");
    for (const std::string& key : words("n1 n2 n3 n4 n5")) tap("puzz18." + key);
    wait();
    EXPECT_TRUE(is("puzzlesolved12"));
}

TEST_F(StudioLevel, AShutWayShowsWhatOpensIt) {
    for (const auto& [scene, way, opener, through] :
         {std::tuple{"main3", corridorDoorway, "zoom25", "main4"}, std::tuple{"main4", storeDoor, "zoom39", "main5"}}) {
        resume(scene, {"puzzlesolved71"});
        tap(way);
        wait(1s);
        EXPECT_EQ(screen(), opener);
    }
    resume("main3", {"puzzlesolved71", "puzzlesolved67"});
    EXPECT_FALSE(gameMc[corridorDoorway].visible());
    tap("main4");
    wait(1s);
    EXPECT_EQ(screen(), "main4");
}

// The tool chest's tag says what it still waits for: it comes with the note, and goes once the triangle is in.
TEST_F(StudioLevel, TheToolChestsTagShowsOnlyBetweenTheNoteAndTheTriangle) {
    for (const auto& [flags, tag] :
         {std::pair{Needs{}, false}, std::pair{Needs{"puzzlesolved62"}, true},
          std::pair{Needs{"puzzlesolved62", "trianglesymbol_hit", "puzzlesolved63"}, false}}) {
        resume("zoom55", flags);
        const stage::Clip wanted = gameMc["puzz55.noteRead.wanted"];
        ASSERT_TRUE(wanted);
        EXPECT_EQ(gameMc["puzz55.noteRead"].visible() && wanted.visible(), tag) << flags.flags.size();
    }
}

TEST_F(StudioLevel, TheKeyOrderPanelIsDeadUntilTheCdIsInAndThenKeepsItsLitKeys) {
    resume("zoom21");
    tap("puzz21.n16");
    EXPECT_EQ(gameMc["puzz21.n16"].frame(), 1);

    resume("zoom21", "cd_hit");
    for (const std::string& key : words("n16 n11 n15")) tap("puzz21." + key);
    leaveAndReturn("zoom21");
    EXPECT_EQ(gameMc["puzz21.n11"].frame(), 2);
    for (const std::string& key : words("n14 n10 n5 n2 n6 n7 n3 n8 n12")) tap("puzz21." + key);
    wait();
    EXPECT_TRUE(is("puzzlesolved15"));
}

TEST_F(StudioLevel, TheCountersAreReadAMomentAfterEachPress) {
    resume("zoom34");
    for (const std::string& press : words("s1 s1 s1 s2 s2 s2 s3 s5 s5")) tap("puzz34." + press);
    // Stepped past its mark before the reading, the last counter leaves the goal unread.
    tap("puzz34.s5");
    wait(400ms);
    EXPECT_EQ(gameMc["puzz34.stage2"].frame(), 1);
    tap("puzz34.btn1");
    EXPECT_FALSE(is("puzzlesolved44"));

    for (int press = 0; press < 5; ++press) tap("puzz34.s5");
    wait(400ms);
    EXPECT_EQ(gameMc["puzz34.stage2"].frame(), 2);
    tap("puzz34.btn2");
    tap("puzz34.btn1");
    wait();
    EXPECT_TRUE(is("puzzlesolved456"));
}

// The second stage's buttons count a whole tap, not the finger coming down; the pair opens the panel a second later,
// with input off, where a skip opens it at once.
TEST_F(StudioLevel, TheCounterPanelOpensASecondAfterItsButtonPairAndAtOnceOnASkip) {
    resume("zoom34");
    const int resting = gameMc["puzz34"].frame();
    for (const std::string& press : words("s1 s1 s1 s2 s2 s2 s3 s5 s5")) tap("puzz34." + press);
    wait(400ms);
    ASSERT_EQ(gameMc["puzz34.stage2"].frame(), 2);
    const Point button = pointOn("puzz34.btn1");
    stage.pointerPress(button);
    EXPECT_FALSE(is("puzzlesolved44"));
    stage.pointerRelease(button);
    EXPECT_TRUE(is("puzzlesolved44"));
    tap("puzz34.btn2");
    wait(900ms);
    EXPECT_FALSE(gameMc.input());
    EXPECT_EQ(gameMc["puzz34"].frame(), resting);
    wait(200ms);
    EXPECT_GT(gameMc["puzz34"].frame(), resting);

    resume("zoom34");
    tap("skip_btn");
    wait(100ms);
    EXPECT_GT(gameMc["puzz34"].frame(), resting);
}

// Two swapped tiles lie still marked for half a second after their slide, with input off, before they settle.
TEST_F(StudioLevel, TheLightingDesksSwappedTilesRestMarkedBeforeTheySettle) {
    resume("zoom51");
    wait(1s);
    ASSERT_NE(gameMc["puzz51.i1"].frame(), gameMc["puzz51.i2"].frame());
    const int first = gameMc["puzz51.i1"].frame();
    tap("puzz51.i1");
    tap("puzz51.i2");
    wait(800ms);
    EXPECT_FALSE(gameMc.input());
    EXPECT_TRUE(gameMc["puzz51.i1"].glowing());
    EXPECT_EQ(gameMc["puzz51.i1"].frame(), first);
    wait(300ms);
    EXPECT_TRUE(gameMc.input());
    EXPECT_FALSE(gameMc["puzz51.i1"].glowing());
    EXPECT_EQ(gameMc["puzz51.i2"].frame(), first);
}

TEST_F(StudioLevel, TheSelectorConfirmsTheSymbolShownAndItsLastStepWaitsForTheRodPlate) {
    const auto press = [this](const std::string& buttons) {
        for (const std::string& button : words(buttons)) tap("puzz46." + button);
    };
    const std::string answer =
        "fwdbtn fwdbtn okbtn fwdbtn fwdbtn okbtn bwdbtn bwdbtn bwdbtn bwdbtn okbtn "
        "fwdbtn fwdbtn fwdbtn fwdbtn fwdbtn okbtn bwdbtn bwdbtn bwdbtn bwdbtn okbtn fwdbtn "
        "fwdbtn okbtn";
    resume("zoom46");
    press("fwdbtn fwdbtn okbtn");
    EXPECT_EQ(gameMc["puzz46.l3"].frame(), 2);
    // The same symbol confirmed twice is wrong, and puts every lamp out; the window stops at its first symbol.
    press("okbtn bwdbtn bwdbtn bwdbtn");
    EXPECT_EQ(gameMc["puzz46.l3"].frame(), 1);
    EXPECT_EQ(gameMc["puzz46.glass"].frame(), 1);

    // Without the rod plate read, its badge is veiled, the whole answer leaves its last lamp dark, and the next OK
    // starts again.
    EXPECT_EQ(gameMc["puzz46.mcClue"].frame(), 1);
    press(answer);
    EXPECT_EQ(gameMc["puzz46.l2"].frame(), 2);
    EXPECT_EQ(gameMc["puzz46.l4"].frame(), 1);
    EXPECT_FALSE(is("puzzlesolved41"));
    press("okbtn");
    EXPECT_EQ(gameMc["puzz46.l2"].frame(), 1);

    resume("zoom46", "puzzlesolved60");
    EXPECT_EQ(gameMc["puzz46.mcClue"].frame(), 2);
    // Once it is read, a wrong symbol flashes the row of lamps that it puts out.
    press("okbtn");
    EXPECT_TRUE(gameMc["puzz46.l1"].glowing());
    EXPECT_TRUE(gameMc["puzz46.l6"].glowing());
    wait();
    press(answer);
    wait();
    EXPECT_TRUE(is("puzzlesolved41"));
}

// Each container keeps its slot while what it held flies to the first free one, and its view stays open, empty, until
// the player closes it; only then does it leave, the side bar closing up behind it.
TEST_F(StudioLevel, AnEmptiedContainerStaysInViewAndInItsSlotUntilItsViewIsClosed) {
    struct Case {
        Item container;
        std::string view;
        Needs flags;
        std::vector<int> others;
        std::vector<std::string> taps;
        Item found;
    };
    for (const Case& c : std::vector<Case>{
             {woodBox, "iner1", {}, {}, {"inpuz1"}, yellowCoin},
             {mobile, "iner6", {"puzzlesolved38"}, {}, {}, mobilePaper},
         }) {
        Needs flags = c.flags;
        flags.flags.emplace_back(c.container.flag);
        resume("main1", flags, {greenCoin.id, c.container.id, redCoin.id});
        tap(slotOf(c.container.id));
        wait(1s);
        ASSERT_EQ(screen(), c.view);
        for (const std::string& part : c.taps) {
            tap(part);
            wait();
        }
        tap(c.view == "iner1" ? "inpuz1.mc" : "inpuz" + c.view.substr(4) + ".mc");
        wait();
        ASSERT_TRUE(is(c.found.flag)) << c.view;
        EXPECT_EQ(screen(), c.view);
        EXPECT_EQ(inventory(), (std::vector<int>{greenCoin.id, c.container.id, redCoin.id, c.found.id})) << c.view;
        tap("closeBtn");
        wait();
        EXPECT_EQ(screen(), "main1");
        EXPECT_EQ(inventory(), (std::vector<int>{greenCoin.id, redCoin.id, c.found.id})) << c.view;
    }
}

// What a view makes of its item is the player's at once: closed without a tap on it, the view leaves the made item
// in the item's slot, and the item itself is gone.
TEST_F(StudioLevel, AnItemMadeInItsViewIsTakenAlongWhenTheViewIsClosed) {
    struct Case {
        Item item;
        std::string view;
        Needs flags;
        Item tool;
        Item made;
        std::vector<int> after;
    };
    for (const Case& c : std::vector<Case>{
             {emptyRemote,
              "iner2",
              {"puzzlesolved32"},
              batteries,
              fullRemote,
              {greenCoin.id, fullRemote.id, redCoin.id}},
             {wire, "iner10", {}, cutter, copperWire, {greenCoin.id, copperWire.id, redCoin.id, cutter.id}},
             {rope, "iner11", {}, hook, ropeWithHook, {greenCoin.id, ropeWithHook.id, redCoin.id}},
         }) {
        Needs flags = c.flags;
        flags.flags.emplace_back(c.item.flag);
        flags.flags.emplace_back(c.tool.flag);
        resume("main1", flags, {greenCoin.id, c.item.id, redCoin.id, c.tool.id});
        tap(slotOf(c.item.id));
        wait(1s);
        ASSERT_EQ(screen(), c.view);
        use(c.tool.id, "inpuz" + c.view.substr(4));
        wait();
        ASSERT_FALSE(is(c.made.flag)) << c.view;
        tap("closeBtn");
        wait();
        EXPECT_EQ(screen(), "main1") << c.view;
        EXPECT_EQ(inventory(), c.after) << c.view;
        EXPECT_TRUE(is(c.made.flag)) << c.view;
    }
}

// One tap on the roof's rope ends the level there and then.
TEST_F(StudioLevel, OneTapOnTheRopeEndsTheLevelAtOnce) {
    resume("main6", {"hookwithrope_hit", "puzzlesolved50"});
    wait(1s);
    tap("puzzm6");
    wait(100ms);
    EXPECT_EQ(screen(), "cong");
    EXPECT_EQ(timesPlayed("tvclick"), 1);
}

// The small screwdriver and the large one are told apart in the side bar by their shapes, and not by their handles'
// colours alone: fitted to their slots alike, the stubby small one fills much more of its length than the long one.
TEST_F(StudioLevel, TheTwoScrewdriversAreToldApartInTheirSlotsByTheirShapes) {
    resume("main1", {}, {smallScrewdriver.id, bigScrewdriver.id});
    wait();
    const auto stoutness = [this](int item) {
        const render::Image image = paintedArea(around(slotOf(item), 56, 56));
        int left = image.width, right = -1, top = image.height, bottom = -1, drawn = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint32_t pixel = image.row(y)[x];
                const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
                if (std::max({r, g, b}) - std::min({r, g, b}) < 70 && std::max({r, g, b}) < 150) continue;
                ++drawn;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        }
        const double length = std::hypot(right - left, bottom - top);
        return drawn / (length * length);
    };
    EXPECT_GT(stoutness(smallScrewdriver.id), stoutness(bigScrewdriver.id) * 1.5);
}

// The fire button waits on the kit's wired seat, its flame chalked in the socket, not in its own outline of a disc
// over a stub and two wires.
TEST_F(StudioLevel, TheFireButtonWaitsOnAWiredSeat) {
    resume("zoom48", {}, {fireButton.id});
    wait();
    EXPECT_TRUE(waitsOnAWiredSeat("puzz48"));
}

}  // namespace
}  // namespace vantorels::levels::qo::level10
