// The rules of Qo level 12's own mechanisms, played without a screen.
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level12/cabin_puzzles.h"
#include "levels/qo/level12/room.h"

namespace vantorels::levels::qo::level12 {

movie::Movie draw();

namespace {

using test::puzzleOf;
using test::words;

struct Cabin : testing::Test {
    Room cabin = room();
    const BridgeRules& bridges = puzzleOf<WheelBridges>(cabin, "zoom22").rules();
    const DiskRules& disks = puzzleOf<TwinDisks>(cabin, "zoom33").rules();
};

TEST_F(Cabin, ACartCarriesOnlyWhileOneEndIsEmptyAndTravelsEmptyFromAnEmptyEnd) {
    Layout layout = bridges.start;
    BridgeRules::Carts carts(4, false);
    // Both ends of the third and fourth bridges hold pieces.
    EXPECT_FALSE(bridges.cross(layout, carts, 3));
    EXPECT_FALSE(bridges.cross(layout, carts, 4));
    EXPECT_EQ(layout, bridges.start);

    // The first bridge's outer end is empty: its cart brings the hub's piece out.
    ASSERT_TRUE(bridges.cross(layout, carts, 1));
    EXPECT_EQ(layout[3 - 1], bridges.start[17 - 1]);
    EXPECT_EQ(layout[17 - 1], bridges.empty);
    // The hub's empty place turns to the second bridge, and the second wheel's piece to that bridge's outer end.
    layout = bridges.turned(bridges.turned(layout, 5), 2);
    ASSERT_EQ(layout[18 - 1], bridges.empty);
    const Layout before = layout;
    // Its cart rests at the empty hub end: it goes over empty, and comes back with the piece.
    ASSERT_TRUE(bridges.cross(layout, carts, 2));
    EXPECT_EQ(layout, before);
    EXPECT_TRUE(carts[1]);
    ASSERT_TRUE(bridges.cross(layout, carts, 2));
    EXPECT_EQ(layout[18 - 1], before[8 - 1]);
    EXPECT_EQ(layout[8 - 1], bridges.empty);
}

TEST_F(Cabin, DiskPiecesSlideAlongTheirArmAndNotBackWhereTheyCameFrom) {
    DiskRules::State state = disks.begin();
    EXPECT_EQ(disks.turned(state, 1).disks[0], (Layout{1, 1, 1, 2, 3, 4, 8, 8, 8, 8, 1, 1}));
    EXPECT_EQ(disks.slideTarget(state, 1, 3), 0);  // its one neighbour is full
    EXPECT_EQ(disks.slideTarget(state, 1, 8), 7);
    EXPECT_EQ(disks.slideTarget(disks.turned(state, 1), 1, 6), 0);  // the empty cell 7 is on another arm

    ASSERT_TRUE(disks.canPass(state));
    state = disks.passed(state);
    EXPECT_EQ(state.disks[0][5 - 1], 1);
    EXPECT_EQ(state.disks[1][11 - 1], disks.empty);
    state = disks.slid(state, 1, 5);
    EXPECT_EQ(state.disks[0][4 - 1], 1);
    state = disks.slid(state, 1, 4);
    EXPECT_EQ(state.disks[0][5 - 1], 1);
    // Both its neighbours are empty, and it has just come from cell 4.
    state = disks.slid(state, 1, 5);
    EXPECT_EQ(state.disks[0][6 - 1], 1);
}

// The walkthrough's solutions, on the rules alone.
TEST_F(Cabin, EachPuzzleIsSolvedFromItsStart) {
    const GapSlideRules& rings = puzzleOf<GapSlide>(cabin, "zoom12").rules();
    Layout slide = rings.start;
    for (const std::string& tap : words("m22 m14 m13 m12 m20 m21 m13 m5 m6 m14 m15 m23 m24 m16 m9 m17 m18 m10 m9 m1 m2 "
                                        "m10 m9 m17 m25 m21 m13 m14 m15 m23 m25")) {
        const int position = std::stoi(tap.substr(1));
        const auto gap = rings.destination(slide, position);
        ASSERT_TRUE(gap) << tap;
        slide = exchanged(slide, position, *gap);
    }
    EXPECT_TRUE(rings.solved(slide));

    Layout wheels = bridges.start;
    BridgeRules::Carts carts(4, false);
    for (const std::string& tap : words(
             "S5 a2 S5 S3 S3 a3 a4 a4 S5 a4 S3 S5 a3 S5 a1 S5 S5 a3 S3 S4 a4 a3 S5 S5 S5 a4 S5 S5 S5 S2 S2 a2 S5 a2 S2 "
             "a2 S5 a2 S4 S4 a4 a4 S1 S1 a1 S5 a1 S1 a1 S5 S5 S5 a3 S4 S4 S4 a4 S5 S5 a1 a4")) {
        const int number = std::stoi(tap.substr(1));
        if (tap[0] == 'S')
            wheels = bridges.turned(wheels, number);
        else
            ASSERT_TRUE(bridges.cross(wheels, carts, number)) << tap;
    }
    EXPECT_TRUE(bridges.solved(wheels));

    DiskRules::State state = disks.begin();
    for (const std::string& tap :
         words("R2 R2 R2 swapmc M1.a5 M2.a10 swapmc R1 R1 R1 M1.a2 R1 R1 M2.a12 M2.a11 swapmc R1 "
               "R1 R2 M2.a2 R1 R1 R2 R2 M1.a4 M2.a7 swapmc R2 swapmc R1 R1 R2 M1.a11 R1 R1 R2 R2 "
               "R2 M1.a6 swapmc R1 R1 R2 M2.a2 M1.a5 M1.a4 M2.a5")) {
        if (tap == "swapmc") {
            ASSERT_TRUE(disks.canPass(state));
            state = disks.passed(state);
        } else if (tap[0] == 'R') {
            state = disks.turned(state, tap[1] - '0');
        } else {
            const int disk = tap[1] - '0';
            const int cell = std::stoi(tap.substr(4));
            ASSERT_NE(disks.slideTarget(state, disk, cell), 0) << tap;
            state = disks.slid(state, disk, cell);
        }
    }
    EXPECT_TRUE(disks.solved(state));
    EXPECT_EQ(state.disks, disks.finish) << "the goal card shows where this play leaves every piece";
}

struct QoLevel12 : testing::Test, test::LevelRig {
    QoLevel12() : LevelRig(makeLevel, room(), draw()) {}

    void openMenuAndTap(const std::string& button) {
        tap("menuclip.mc1");
        wait(1200ms);
        tap("menuclip." + button);
        wait(1200ms);
    }
};

// The board of wheels and bridges open, with its clue seen, and the rules' own account of what its moves leave.
struct QoLevel12Bridges : QoLevel12 {
    void SetUp() override { reopen(); }

    // The board as it starts, on the screen and in the account.
    void reopen() {
        resume("zoom22", "Clue6_Saw");
        layout = rules.start;
        carts.assign(4, false);
    }

    // A move, as "S5" for the fifth wheel's turn or "a2" for the second cart's trip, made in the account.
    void follow(const std::string& move) {
        const int number = std::stoi(move.substr(1));
        if (move[0] == 'S')
            layout = rules.turned(layout, number);
        else
            rules.cross(layout, carts, number);
    }

    // A move tapped on the board, and made in the account once the board has had time to make it.
    void play(const std::string& move) {
        tap("fzoom22_swap." + move);
        wait(2s);
        follow(move);
    }

    const Room level = room();
    const BridgeRules& rules = puzzleOf<WheelBridges>(level, "zoom22").rules();
    Layout layout;
    BridgeRules::Carts carts;
};

TEST_F(QoLevel12, TheMenuShutsAsItsInfoOrSoundButtonOpensItsPanel) {
    resume("main1");
    const stage::Clip info = gameMc["infrm"];
    openMenuAndTap("infrm_btn");
    EXPECT_EQ(gameMc["menuclip"].label(), "s1");
    EXPECT_EQ(info.frame(), 2);
    // Asked again while it is out, the panel stays out, and a tap on it puts it away.
    openMenuAndTap("infrm_btn");
    EXPECT_EQ(info.frame(), 2);
    tap("infrm");
    EXPECT_EQ(info.frame(), 1);

    openMenuAndTap("btnMute");
    EXPECT_EQ(gameMc["menuclip"].label(), "s1");
    EXPECT_TRUE(gameMc["_soundmc"].visible());
}

TEST_F(QoLevel12, ADrawerWaitsForItsClueAndItsHandleKeepsItsPlaceAsItOpens) {
    resume("zoom11", "Clue2_Saw");
    tap("fzoom11_cup1.puz");
    wait();
    // Left shut, the box has its shutter down over the reels when it is come back to, until a tap raises it again.
    tap("downbtn");
    wait();
    tap("zoom11");
    wait();
    ASSERT_EQ(screen(), "zoom11");
    EXPECT_EQ(gameMc["fzoom11_cup1"].frame(), 1);
    tap("fzoom11_cup1.puz");
    wait();
    turnDials("fzoom11_cup1.N", {4, 3, 2, 1});
    tap("fzoom11_cup1.lock1");
    EXPECT_TRUE(is("num2_Corrected"));
    EXPECT_EQ(gameMc["fzoom11_cup1.lock1"].frame(), 1);

    // The cup's hint and the brick panel's are only given once their clue is known.
    resume("zoom11");
    EXPECT_FALSE(gameMc["mcHint_07"].visible());
    resume("zoom38");
    EXPECT_FALSE(gameMc["mcHint_27"].visible());
    resume("zoom38", "Clue5_Saw");
    EXPECT_TRUE(gameMc["mcHint_27"].visible());
}

TEST_F(QoLevel12, TheRingsCanBeSortedBeforeTheMirrorIsSeenThoughTheirHelpWaitsForIt) {
    resume("main2");
    tap("zoom12");
    ASSERT_EQ(screen(), "zoom12");
    for (const char* help : {"skip_btn", "btn1", "mcVideo_01", "mcHint_08"})
        EXPECT_FALSE(gameMc[help].visible()) << help;
    for (const std::string& piece : words("m22 m14 m13 m12 m20 m21 m13 m5 m6 m14 m15 m23 m24 m16 m9 m17 m18 m10 m9 "
                                          "m1 m2 m10 m9 m17 m25 m21 m13 m14 m15 m23 m25")) {
        tap("fzoom12_rotpuz." + piece);
        wait(1s);
    }
    EXPECT_TRUE(is("swape_done12"));
}

TEST_F(QoLevel12, TapsMadeFasterThanTheRingsMoveAreAllMadeInTurn) {
    resume("zoom12");
    std::map<std::string, Point> places;
    for (int piece = 1; piece <= 25; ++piece)
        places["m" + std::to_string(piece)] = pointOn("fzoom12_rotpuz.m" + std::to_string(piece));
    // Each move holds input off for longer than the player waits between taps.
    for (const std::string& piece : words("m22 m14 m13 m12 m20 m21 m13 m5 m6 m14 m15 m23 m24 m16 m9 m17 m18 m10 m9 "
                                          "m1 m2 m10 m9 m17 m25 m21 m13 m14 m15 m23 m25")) {
        tap(places.at(piece));
        wait(450ms);
    }
    wait(3s);
    EXPECT_TRUE(is("swape_done12"));
}

// A tap on a tile on its way is made on that tile once it has arrived, not on whatever the finger was over, and a
// tile that cannot move says no.
TEST_F(QoLevel12, ATapOnATileOnItsWayIsMadeWhereItArrives) {
    resume("zoom12");
    const Room level = room();
    const GapSlideRules& rings = puzzleOf<GapSlide>(level, "zoom12").rules();
    const stage::Clip board = gameMc["fzoom12_rotpuz"];
    const Point from = pointOn("fzoom12_rotpuz.m22");
    const Point to = pointOn("fzoom12_rotpuz.m25");
    // The tile leaves the ring for the empty hub, and is tapped a third of the way there, off its own place.
    tap(from);
    wait(100ms);
    tap(from + (to - from) * 0.3);
    wait(2s);
    EXPECT_EQ(board["m22"].frame(), rings.start[22 - 1]) << "tapped again, it goes back";
    EXPECT_EQ(board["m25"].frame(), rings.gap);

    tap("fzoom12_rotpuz.m1");
    EXPECT_TRUE(board["m1"].glowing());
    wait(2s);
    EXPECT_EQ(board["m1"].frame(), rings.start[1 - 1]);
    EXPECT_EQ(timesPlayed("refused"), 1);
}

// Turns and trips tapped while a wheel turns or a cart rolls are made in turn once it has stopped. A piece on its
// cart rides over the bridge's button: a tap on the button meanwhile is for the button, and is made there once the
// trip is over, not carried along to where the piece was heading.
TEST_F(QoLevel12Bridges, TapsMadeWhileTheWheelsMoveAreMadeOnceTheyStop) {
    struct Case {
        const char* before;  // tapped one at a time, each once the last has stopped
        const char* taps;
        stage::Millis apart;
    };
    for (const Case& one : {Case{"", "S5 S5 a2 S2 a2", 100ms}, Case{"S5 a2 S5 S3 S3 a3", "a4 a4 S5 a4", 300ms}}) {
        reopen();
        const stage::Clip board = gameMc["fzoom22_swap"];
        std::map<std::string, Point> buttons;
        for (const std::string& button : words("S2 S3 S5 a2 a3 a4"))
            buttons[button] = pointOn("fzoom22_swap." + button);
        const auto press = [&](const std::string& button, stage::Millis pause) {
            tap(buttons.at(button));
            wait(pause);
            follow(button);
        };
        for (const std::string& button : words(one.before)) press(button, 1s);
        for (const std::string& button : words(one.taps)) press(button, one.apart);
        wait(4s);
        Layout shown;
        for (int place = 1; place <= 20; ++place) shown.push_back(board["i" + std::to_string(place)].frame());
        EXPECT_EQ(shown, layout) << one.taps;
    }
}

// A finger that comes down just as a wheel stops, before the board has taken input again, and lifts after, is a tap
// like any other: whenever in the last moments of the turn it comes down, the second turn is made.
TEST_F(QoLevel12, AFingerThatComesDownAsAWheelStopsIsNotLost) {
    const Room level = room();
    const BridgeRules& bridges = puzzleOf<WheelBridges>(level, "zoom22").rules();
    const Layout twice = bridges.turned(bridges.turned(bridges.start, 5), 5);
    for (int late = 250; late <= 340; late += 6) {
        resume("zoom22", "Clue6_Saw");
        const Point button = pointOn("fzoom22_swap.S5");
        tap(button);
        wait(stage::Millis{late});
        stage.pointerPress(button);
        wait(60ms);
        stage.pointerRelease(button);
        wait(2s);
        Layout shown;
        for (int place = 1; place <= 20; ++place)
            shown.push_back(gameMc["fzoom22_swap.i" + std::to_string(place)].frame());
        EXPECT_EQ(shown, twice) << "pressed " << late << " ms into the turn";
    }
}

// A wheel's empty place is drawn as a hollow, as much a place as one with a piece on it: drawn as nothing, it could
// not be told from no place at all until a turn showed the pattern.
TEST_F(QoLevel12, AWheelsEmptyPlaceIsDrawnAsAHollow) {
    resume("zoom22", "Clue6_Saw");
    const Room level = room();
    const BridgeRules& bridges = puzzleOf<WheelBridges>(level, "zoom22").rules();
    const auto empty = std::ranges::find(bridges.start, bridges.empty) - bridges.start.begin() + 1;
    const auto piece = std::ranges::find_if(bridges.start, [&](int shown) { return shown != bridges.empty; }) -
                       bridges.start.begin() + 1;
    const stage::Clip hollow = gameMc["fzoom22_swap.i" + std::to_string(empty)];
    const stage::Clip counter = gameMc["fzoom22_swap.i" + std::to_string(piece)];
    ASSERT_EQ(hollow.frame(), bridges.empty);
    const double drawn = paintedShare(hollow, hollow.bounds());
    EXPECT_GT(drawn, 0.3 * paintedShare(counter, counter.bounds()))
        << "the empty place paints " << drawn << " of " << paintedShare(counter, counter.bounds());
}

// A cart that cannot go says why: the place its arrow points to is taken, or the one it comes from is bare.
TEST_F(QoLevel12Bridges, AStuckCartFlashesThePlaceThatStopsIt) {
    const stage::Clip board = gameMc["fzoom22_swap"];
    // Both ends of the third bridge are full; its cart rests at the hub and would go to the outer end, place 9.
    tap("fzoom22_swap.a3");
    EXPECT_TRUE(board["i9"].glowing());
    EXPECT_FALSE(board["i20"].glowing());
    EXPECT_EQ(timesPlayed("refused"), 1);
    wait(2s);
    // The first bridge carries its hub piece out, and the hub wheel turns the bare place to the second bridge, whose
    // outer end is bare too.
    tap("fzoom22_swap.a1");
    wait(2s);
    tap("fzoom22_swap.S5");
    wait(2s);
    tap("fzoom22_swap.a2");
    EXPECT_TRUE(board["i18"].glowing()) << "its cart rests at the hub, whose place has nothing to give";
    EXPECT_EQ(timesPlayed("refused"), 2);
}

// The cup, once its plate and symbol are out, stays in view and in its slot, empty, until the player closes its view.
TEST_F(QoLevel12, TheEmptiedCupStaysUntilItsViewIsClosed) {
    resume("main4", moldingCup.flag, {moldingCup.id});
    tap(slotOf(moldingCup.id));
    wait(1s);
    ASSERT_EQ(screen(), "iner6");
    tap("finer6_circle.oc1");
    wait();
    tap("finer6_circle.oc2");
    wait();
    ASSERT_TRUE(is(cupSymbol.flag));
    EXPECT_EQ(screen(), "iner6");
    EXPECT_EQ(inventory(), (std::vector<int>{moldingCup.id, plate.id, cupSymbol.id}));
    tap("closeBtn");
    wait();
    EXPECT_EQ(inventory(), (std::vector<int>{plate.id, cupSymbol.id}));
}

// The chain weight and the box are emptied, not made into what comes out of them: what is found flies to a slot of
// its own, and the container stays in its slot, empty in its view, until the player closes the view.
TEST_F(QoLevel12, TheChainWeightAndTheBoxStayInTheirSlotsUntilTheirViewIsClosed) {
    struct Case {
        Item container;
        std::string view;
        Needs flags;
        std::vector<std::string> taps;
        std::vector<Item> found;
    };
    for (const Case& c : std::vector<Case>{
             {chainWeight,
              "iner5",
              {"i25_Hit"},
              {"finer5_chainweight.oc1", "finer5_chainweight.oc2"},
              {chainKey, weight}},
             {woodBox, "iner10", {"i40_Hit", "i27_Hit", "i29_Hit"}, {"finer10_box.oc"}, {lever}},
         }) {
        Needs flags = c.flags;
        flags.flags.emplace_back(c.container.flag);
        resume("main4", flags, {netGun.id, c.container.id, pot.id});
        tapInView(c.container.id, c.taps);
        ASSERT_TRUE(is(c.found.back().flag)) << c.view;
        EXPECT_EQ(screen(), c.view);
        std::vector<int> held{netGun.id, c.container.id, pot.id};
        for (const Item& item : c.found) held.push_back(item.id);
        EXPECT_EQ(inventory(), held) << c.view;
        tap("closeBtn");
        wait();
        EXPECT_EQ(screen(), "main4");
        held.erase(held.begin() + 1);
        EXPECT_EQ(inventory(), held) << c.view;
    }
}

// What a one-click opens slides open with its sound; the taps that only show a thing up close, the recorder's, the
// shutter's and the brick panel's, make none and leave the player free; the dials alone click.
TEST_F(QoLevel12, OneClicksOpenWithTheSlideAndPlainTapsAreSilent) {
    struct Case {
        std::string label;
        Needs flags;
        std::string path;
        int slides;
    };
    for (const Case& c : std::vector<Case>{
             {"zoom25", "i6_Hit1", "fzoom25_cup.f", 1},
             {"zoom36", {}, "fzoom36_player.f", 1},
             {"zoom36", {"ccupb_click2", "i30_Hit", "i41_Hit"}, "fzoom36_player.g", 1},
             {"zoom37", {}, "fzoom37_slidecup.f", 1},
             {"zoom41", {}, "fzoom41_car.f", 1},
             {"zoom11", {}, "fzoom11_cup1.puz", 0},
             {"zoom24", {}, "fzoom24_taperecord", 0},
             {"zoom38", {}, "fzoom38_bricks.puz", 0},
         }) {
        SCOPED_TRACE(c.path);
        resume(c.label, c.flags);
        wait(1s);
        const int slides = timesPlayed("Level1_slide");
        const int clicks = timesPlayed("Level1_Click");
        tap(c.path);
        wait(50ms);
        if (c.slides == 0) {
            EXPECT_TRUE(gameMc.input());
        }
        wait(2s);
        EXPECT_EQ(timesPlayed("Level1_slide") - slides, c.slides);
        EXPECT_EQ(timesPlayed("Level1_Click") - clicks, 0);
    }
}

// The boards' own moves make no sound: the paper's spots as they catch fire, the wheels, the carts, the disks, their
// gate and the recorder's keys.
TEST_F(QoLevel12, TheBoardsMoveWithoutASound) {
    const std::vector<std::string> sounds{"Level1_Click", "Level1_slide"};
    expectSilentTaps("zoom6", {}, {"fzoom6_paperanim.m1", "fzoom6_paperanim.m2"}, sounds);
    expectSilentTaps("zoom22", "Clue6_Saw", {"fzoom22_swap.S5", "fzoom22_swap.a1"}, sounds);
    expectSilentTaps("zoom33", "twopuz_solvd_clue", {"twopuz.R1", "twopuz.swapmc"}, sounds);
    expectSilentTaps("zoom24", {"i19_Hit", "order_saw"}, {"fzoom24_taperecord.S1", "fzoom24_taperecord.S2"}, sounds);
}

// The paper burns with the player free, and a spot that burnt on an earlier visit burns once more at a tap, to no
// further end.
TEST_F(QoLevel12, APaperSpotBurnsWithThePlayerFreeAndABurntOneBurnsAgain) {
    resume("zoom6", "fire_click1");
    const stage::Clip burnt = gameMc["fzoom6_paperanim.m1"];
    ASSERT_EQ(burnt.frame(), burnt.frameCount());
    tap("fzoom6_paperanim.m1");
    wait(100ms);
    EXPECT_LT(burnt.frame(), burnt.frameCount()) << "it burns again";
    wait(1s);
    EXPECT_EQ(burnt.frame(), burnt.frameCount());
    tap("fzoom6_paperanim.m2");
    wait(50ms);
    EXPECT_TRUE(gameMc.input());
    EXPECT_TRUE(is("fire_click2"));
    EXPECT_FALSE(is("Clue1_Saw"));
}

// The first three symbols go into their sockets with the player free; the fourth holds input until the board opens.
TEST_F(QoLevel12, TheSymbolBoardHoldsInputOnlyForItsLastSymbol) {
    resume("zoom23", {}, {bowlSymbol.id});
    use(bowlSymbol.id, "fzoom23_symbolhit");
    wait(50ms);
    EXPECT_TRUE(is("winkhit1"));
    EXPECT_TRUE(gameMc.input());

    resume("zoom23", {"winkhit1", "winkhit2", "winkhit3"}, {wheelSymbol.id});
    use(wheelSymbol.id, "fzoom23_symbolhit");
    wait(900ms);
    EXPECT_TRUE(is("winksolved1"));
    EXPECT_FALSE(gameMc.input());
    wait(3s);
    EXPECT_TRUE(gameMc.input());
}

// A solved or skipped board waits 200 ms before it opens, and neither the wait nor the opening holds the player.
TEST_F(QoLevel12, ASolvedBoardOpensAfterAMomentWithThePlayerFree) {
    struct Case {
        std::string label;
        std::string clue;
        std::string clip;
    };
    for (const Case& c : std::vector<Case>{{"zoom12", "mirror_color", "fzoom12_rotpuz"},
                                           {"zoom22", "Clue6_Saw", "fzoom22_swap"},
                                           {"zoom33", "twopuz_solvd_clue", "twopuz"}}) {
        SCOPED_TRACE(c.label);
        resume(c.label, c.clue);
        wait(1s);
        const stage::Clip board = gameMc[c.clip];
        const int frame = board.frame();
        tap("skip_btn");
        wait(150ms);
        EXPECT_EQ(board.frame(), frame) << "it waits";
        EXPECT_TRUE(gameMc.input());
        wait(200ms);
        EXPECT_GT(board.frame(), frame) << "and then opens";
        EXPECT_TRUE(gameMc.input());
    }
}

TEST_F(QoLevel12, TheShutInnerDoorLeadsToItsLock) {
    resume("main2");
    tap("main2_door");
    wait(1s);
    EXPECT_EQ(screen(), "zoom15");
}

TEST_F(QoLevel12, TheVentLightsTheRodsOutlineOnceTheHammerHasKnockedItsPlateLoose) {
    resume("zoom14", {"hammer_taken1", "fishingrod_taken1"}, {36, 10});
    use(36, "fzoom14_ventilator");
    for (int step = 0; step < 200 && !gameMc.input(); ++step) wait(30ms);
    wait(100ms);
    const stage::Clip outline = gameMc["fzoom14_ventilator"].find("emptyPlace");
    ASSERT_TRUE(outline);
    EXPECT_TRUE(outline.glowing());
    EXPECT_FALSE(gameMc["fzoom14_ventilator"].glowing()) << "the light falls on the outline, not the whole vent";
}

// The pot comes after the key: let go first, it goes back, its slot in the blue of "this first", never red, while the
// key's place lights.
TEST_F(QoLevel12, AnItemThatComesAfterAnotherIsRefusedWhileTheFirstPlaceLights) {
    resume("zoom42", {}, {35, 42});
    const stage::Clip slot = gameMc["mcContent.mcContainer.i1"];
    const Point rest = slot.position();
    use(35, "fzoom42_carkey");
    EXPECT_EQ(timesPlayed("refused"), 1) << "the pot comes after the key";
    ASSERT_TRUE(gameMc["fzoom42_carkey"].glowing());
    EXPECT_NE(gameMc["fzoom42_carkey"].glow()->color, refusalColour);
    wait(1s);
    EXPECT_EQ(slot.position(), rest);
    EXPECT_TRUE(slot.visible());
    EXPECT_TRUE(slot.glowing() && slot.glow()->color == wantColour);
}

// A thing to take says no as plainly as a place does when an item is let go on it: the lighter is not for the candle
// while it stands in its dish.
TEST_F(QoLevel12, AnItemLetGoOnAThingToTakeFlashesThatThingRed) {
    resume("zoom31", {}, {lighter.id});
    use(lighter.id, "fzoom31_candle");
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(gameMc["fzoom31_candle"].glowing());
    EXPECT_EQ(inventory(), std::vector<int>{lighter.id});
}

// Held as the rings come right, the mirror goes; taken only after, it stays and can still be looked into, also once
// the game has been saved and started again.
TEST_F(QoLevel12, TheMirrorGoesWithTheRingsOnlyIfItIsHeldThen) {
    resume("zoom12", {}, {mirror.id});
    for (const std::string& piece : words("m22 m14 m13 m12 m20 m21 m13 m5 m6 m14 m15 m23 m24 m16 m9 m17 m18 m10 m9 "
                                          "m1 m2 m10 m9 m17 m25 m21 m13 m14 m15 m23 m25")) {
        tap("fzoom12_rotpuz." + piece);
        wait(1s);
    }
    ASSERT_TRUE(is("swape_done12"));
    EXPECT_EQ(inventory(), std::vector<int>{}) << "held then, it is spent";

    resume("zoom11", {"swape_done12", "Clue2_Saw", "num2_Corrected"});
    tap("fzoom11_cup1.oc");
    wait(3s);
    EXPECT_EQ(inventory(), std::vector<int>{mirror.id}) << "taken after, it stays";
    resume("main2", {"swape_done12", "Clue2_Saw", "num2_Corrected", mirror.flag}, {mirror.id});
    wait(1s);
    EXPECT_EQ(inventory(), std::vector<int>{mirror.id});
}

// The stool's place is drawn on the floor before the door, under the ventilator that it is for, and takes the stool.
// Till then the ventilator is out of reach: a tap on it lights the stool's place.
TEST_F(QoLevel12, TheStoolIsSetDownOnTheFloorUnderTheVentilator) {
    resume("main2", stool.flag, {stool.id});
    wait(1s);
    const stage::Clip place = gameMc["main2_door"].find("emptyPlace");
    ASSERT_TRUE(place);
    const Rect spot = place.bounds();
    EXPECT_GT(spot.bottom(), gameMc["main2_door"].bounds().bottom() - spot.h * 0.3) << "it stands on the floor";
    tap(std::string(ventOutOfReach));
    EXPECT_EQ(screen(), "main2");
    EXPECT_TRUE(place.glowing()) << "the vent asks for the stool";
    wait(2s);
    use(stool.id, "main2_door.emptyPlace");
    EXPECT_TRUE(is("i11_Hit"));
    wait(2s);
    EXPECT_FALSE(gameMc[std::string(ventOutOfReach)].visible()) << "the vent's close-up takes its place";
    const Rect vent = gameMc["zoom14"].bounds();
    EXPECT_GT(spot.centre().x, vent.x);
    EXPECT_LT(spot.centre().x, vent.right());
    EXPECT_GT(spot.y, vent.bottom());
}

// A cart whose own end is bare rides over empty to fetch the piece at the far end: its trip is lit unlike one that
// carries a piece, or the player cannot tell what a tap on it does.
TEST_F(QoLevel12Bridges, ACartsTripToFetchAPieceIsLitUnlikeOneThatCarries) {
    wait(1s);
    for (int bridge = 1; bridge <= 4; ++bridge) {
        const stage::Clip way = gameMc["fzoom22_swap"][WheelBridges::wayName(bridge)];
        for (const int carries : {2, 3}) {
            way.gotoAndStop(carries);
            const Rect area = way.bounds();
            const render::Image carried = paintedArea(area);
            way.gotoAndStop(carries + 2);
            EXPECT_GT(test::apart(carried, paintedArea(area)), 0.02) << "bridge " << bridge << ", frame " << carries;
        }
    }
}

// The button of a cart whose next trip is bare, to fetch the piece at the far end, shows it where the finger is: once
// the hub wheel has brought a bare place to a cart that rests there, its button points out unlike one that would
// carry a piece out.
TEST_F(QoLevel12Bridges, ABridgesButtonShowsATripMadeBareUnlikeOneThatCarries) {
    wait(1s);
    for (const std::string& move : words("a1 S5 S5")) play(move);
    int bare = 0;
    for (int bridge = 2; bridge <= 4; ++bridge) {
        const BridgeRules::Bridge& way = rules.bridges[bridge - 1];
        if (!carts[bridge - 1] && layout[way.hub - 1] == rules.empty && layout[way.outer - 1] != rules.empty) {
            bare = bridge;
        }
    }
    ASSERT_NE(bare, 0);
    const stage::Clip button = gameMc["fzoom22_swap." + WheelBridges::bridgeName(bare)][WheelBridges::button];
    const Rect area = button.bounds();
    const render::Image shown = paintedArea(area);
    button.gotoAndStop(1);  // the same way out, carrying
    EXPECT_GT(test::apart(shown, paintedArea(area)), 0.02);
}

// A bridge's button is barred only while its cart cannot go, and says which of the two it is: both ends full, or both
// bare; at every other time it points the way its cart goes. Checked at rest after each move of an opening.
TEST_F(QoLevel12Bridges, ABridgesButtonIsBarredOnlyWhileBothItsEndsAreAlike) {
    wait(1s);
    std::set<int> barred;
    for (const std::string& move : words("a1 S5 a2 S1 a1 S5 S5 a3 S3 a3 a4 S4 a4 S5 a1")) {
        play(move);
        for (int bridge = 1; bridge <= 4; ++bridge) {
            const BridgeRules::Bridge& way = rules.bridges[bridge - 1];
            const bool outerFull = layout[way.outer - 1] != rules.empty;
            const bool hubFull = layout[way.hub - 1] != rules.empty;
            const int frame = gameMc["fzoom22_swap." + WheelBridges::bridgeName(bridge)][WheelBridges::button].frame();
            const int expected = outerFull != hubFull ? 0 : outerFull ? 3 : 4;
            if (expected == 0)
                EXPECT_TRUE(frame != 3 && frame != 4) << "bridge " << bridge << " after " << move;
            else
                EXPECT_EQ(frame, expected) << "bridge " << bridge << " after " << move;
            if (expected != 0) barred.insert(expected);
        }
    }
    EXPECT_TRUE(barred.contains(3)) << "a bridge with both ends full is met";
}

// A tap made while a wheel turns is made once it stops, so a bridge's button tells from the turn's start what a tap on
// it will do: the first wheel's turn brings a piece to the first bridge's bare outer end, and its button is barred
// at once, not only once the pieces have come to rest.
TEST_F(QoLevel12Bridges, ABridgesButtonShowsTheBoardThatAWheelsTurnLeaves) {
    wait(1s);
    const stage::Clip button = gameMc["fzoom22_swap." + WheelBridges::bridgeName(1)][WheelBridges::button];
    ASSERT_EQ(button.frame(), 1);
    tap("fzoom22_swap.S1");
    wait(50ms);
    EXPECT_EQ(button.frame(), 3);
    wait(1s);
    EXPECT_EQ(button.frame(), 3);
}

// The gate's button points to the end that its piece would go to, and is barred while it can pass none: at every
// step of the first moves of a solve.
TEST_F(QoLevel12, TheGatesButtonShowsWhichWayItWouldPass) {
    resume("zoom33", "twopuz_solvd_clue");
    wait(1s);
    const Room level = room();
    const DiskRules& rules = puzzleOf<TwinDisks>(level, "zoom33").rules();
    const stage::Clip button = gameMc["twopuz.swapmc"];
    DiskRules::State state = rules.begin();
    std::set<int> shown;
    for (const std::string& move :
         words("R2 R2 R2 swapmc M1.a5 M2.a10 swapmc R1 R1 R1 M1.a2 R1 R1 M2.a12 M2.a11 swapmc R1 R1 R2")) {
        const bool leftEmpty = state.disks[0][rules.gate[0] - 1] == rules.empty;
        const int expected = !rules.canPass(state) ? 3 : leftEmpty ? 1 : 2;
        EXPECT_EQ(button.frame(), expected) << "before " << move;
        shown.insert(button.frame());
        tap("twopuz." + move);
        wait(1500ms);
        if (move == "swapmc")
            state = rules.passed(state);
        else if (move[0] == 'R')
            state = rules.turned(state, move[1] - '0');
        else
            state = rules.slid(state, move[1] - '0', std::stoi(move.substr(4)));
    }
    EXPECT_EQ(shown, (std::set<int>{1, 2, 3})) << "each sign is met";
}

// A disk's turn is over within half a second, and while it lasts, arrows round the disk say that it turns: a still
// frame caught a cross half way round, and it read as stuck there. At rest no arrows show.
TEST_F(QoLevel12, ADiskShowsItTurnsWhileItTurnsAndRestsSquareSoonAfter) {
    resume("zoom33", "twopuz_solvd_clue");
    wait(1s);
    const stage::Clip turning = gameMc["twopuz." + TwinDisks::turningName(1)];
    const stage::Clip disk = gameMc["twopuz." + TwinDisks::diskName(1)];
    EXPECT_EQ(turning.frame(), 1);
    tap("twopuz.R1");
    wait(150ms);
    EXPECT_EQ(turning.frame(), 2) << "under way";
    EXPECT_NE(disk.pose().rotation, 0);
    wait(350ms);
    EXPECT_EQ(turning.frame(), 1) << "at rest";
    EXPECT_EQ(disk.pose().rotation, 0);
}

}  // namespace
}  // namespace vantorels::levels::qo::level12
