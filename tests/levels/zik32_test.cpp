// What the walkthrough of Zik level 32 does not reach: the track board's rules and refusals, the studio panel's
// refusals, the rings' two waits, the hints through their stages, the gallery panel's quiet buttons, the Magnifier
// that comes back, and the ending that can be stepped out of.
#include <deque>
#include <map>

#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level32/room.h"
#include "levels/zik/level32/track_board.h"

namespace vantorels::levels::zik::level32 {

movie::Movie draw();

namespace {

struct Zik32 : testing::Test, test::LevelRig {
    Zik32() : LevelRig(makeLevel, room(), draw()) {}
};

// The fewest presses from the start to the goal, found by trying every press in turn.
int fewestPresses() {
    std::map<TrackRules::Positions, int> seen{{TrackRules::start(), 0}};
    std::deque<TrackRules::Positions> waiting{TrackRules::start()};
    while (!waiting.empty()) {
        const TrackRules::Positions at = waiting.front();
        waiting.pop_front();
        if (TrackRules::solved(at)) return seen[at];
        for (int piece = 0; piece < TrackRules::pieces; ++piece) {
            for (const bool forward : {false, true}) {
                const int to = TrackRules::step(at, piece, forward);
                if (to == 0) continue;
                TrackRules::Positions next = at;
                next[piece] = to;
                if (seen.emplace(next, seen[at] + 1).second) waiting.push_back(next);
            }
        }
    }
    return -1;
}

TEST(TrackRules, StartCoversItsNineteenCellsAndIsSolvedInEightPresses) {
    const TrackRules::Occupancy taken = TrackRules::occupancy(TrackRules::start());
    const TrackRules::Occupancy expected{1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1,
                                         0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0};
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(fewestPresses(), 8);
}

TEST(TrackRules, PiecesStopAtTheEndsOfTheirTracksAndAgainstEachOther) {
    const TrackRules::Positions start = TrackRules::start();
    EXPECT_EQ(TrackRules::step(start, 0, false), 0);  // at the start of its track
    EXPECT_EQ(TrackRules::step(start, 1, true), 0);   // the one-cell pieces of the top row touch
    EXPECT_EQ(TrackRules::step(start, 2, true), 5);
    EXPECT_EQ(TrackRules::step(start, 11, true), 0);  // the bar waits for the piece of row 3
    // Row 5 and column 2 cross at cell 32: whichever is there first keeps the other out.
    EXPECT_EQ(TrackRules::step(start, 8, true), 2);
    TrackRules::Positions lowered = start;
    lowered[6] = TrackRules::step(start, 6, false);
    EXPECT_EQ(lowered[6], 1);
    EXPECT_EQ(TrackRules::step(lowered, 8, true), 0);
}

// The winning push shows the solved board at once, with input on.
TEST_F(Zik32, WinningPushShowsTheSolvedBoardAtOnce) {
    resume("zoom29", {"obj19_taken", "obj19_hit"});
    wait(1s);
    for (const char* push : {"mcNode2.Rbtn", "mcNode4.Lbtn", "mcNode6.Lbtn", "mcNode7.Lbtn", "mcNode11.Rbtn",
                             "mcNode11.Rbtn", "mcNode11.Rbtn", "mcNode11.Rbtn"})
        tap(std::string("zm29_mc.") + push);
    EXPECT_TRUE(is({"puzzlesolved37"}));
    EXPECT_EQ(gameMc["zm29_mc"].frame(), gameMc["zm29_mc"].frameCount());
    EXPECT_TRUE(gameMc.input());
}

// A block goes the way it is dragged, wherever the finger takes hold of it: on either arrow or between them.
TEST_F(Zik32, BlocksFollowTheDrag) {
    struct Case {
        int piece;
        const char* grip;  // a button of the piece, or "" for the middle of the block
        Point way;         // a cell's worth, as a fraction of the block's length along its track
        int expected;
    };
    // mcNode2 may go right, mcNode4 left and mcNode6 down; each is dragged from the end that its arrow would refuse.
    for (const Case& drag : {Case{2, "Lbtn", {1, 0}, 5}, Case{4, "Rbtn", {-1, 0}, 3}, Case{6, "Rbtn", {0, 0.5}, 1},
                             Case{6, "", {0, 0.5}, 1}, Case{2, "", {0.6, 0}, 5}}) {
        SCOPED_TRACE(std::to_string(drag.piece) + " " + drag.grip);
        resume("zoom29", {"obj19_taken", "obj19_hit"});
        wait(1s);
        const std::string block = "zm29_mc." + TrackBoard::pieceName(drag.piece);
        const Rect bounds = gameMc[block].bounds();
        const Point from = *drag.grip ? pointOn(block + "." + drag.grip) : bounds.centre();
        const Point to = from + Point{drag.way.x * bounds.w, drag.way.y * bounds.h};
        stage.pointerMove(from);
        stage.pointerPress(from);
        for (int move = 1; move <= 10; ++move) stage.pointerMove(from + (to - from) * (move / 10.0));
        stage.pointerRelease(to);
        EXPECT_EQ(gameMc[block].frame(), drag.expected);
    }
}

// A block dragged past where it can go stops there without a word; only a push that cannot move it at all says no.
TEST_F(Zik32, OnlyABlockThatCannotMoveIsRefused) {
    resume("zoom29", {"obj19_taken", "obj19_hit"});
    wait(1s);
    const std::string block = "zm29_mc." + TrackBoard::pieceName(2);
    const int before = timesPlayed("refused");
    tap(block + ".Lbtn");
    EXPECT_EQ(timesPlayed("refused"), before + 1);
    const Rect bounds = gameMc[block].bounds();
    const Point from = bounds.centre();
    const Point to = from + Point{bounds.w * 4, 0};
    stage.pointerMove(from);
    stage.pointerPress(from);
    for (int move = 1; move <= 20; ++move) stage.pointerMove(from + (to - from) * (move / 20.0));
    stage.pointerRelease(to);
    EXPECT_GE(gameMc[block].frame(), 5);
    EXPECT_EQ(timesPlayed("refused"), before + 1);
}

// A key whose arrows are not all satisfied says no, and the panel keeps nothing once it is left.
TEST_F(Zik32, StudioPanelRefusesOutOfTurnAndForgetsOnLeaving) {
    resume("zoom6");
    for (const char* early : {"zm6_mc.n2", "zm6_mc.n5", "zm6_mc.n4"}) tap(early);
    wait();
    EXPECT_EQ(gameMc["zm6_mc.n2"].frame(), 1);
    EXPECT_EQ(gameMc["zm6_mc.n5"].frame(), 1);
    for (const char* key : {"zm6_mc.n1", "zm6_mc.n3", "zm6_mc.n5"}) tap(key);
    wait();
    tap("downbtn");
    tap("zoom6");
    wait();
    EXPECT_EQ(gameMc["zm6_mc.n1"].frame(), 1);
    for (const char* key : {"zm6_mc.n3", "zm6_mc.n2", "zm6_mc.n1", "zm6_mc.n5"}) tap(key);
    wait();
    // The last key opens the panel with the studio still live.
    tap("zm6_mc.n4");
    EXPECT_TRUE(is({"puzzlesolved30"}));
    wait(300ms);
    EXPECT_GT(gameMc["zm6_mc"].frame(), 1);
    EXPECT_TRUE(gameMc.input());
    EXPECT_TRUE(gameMc["downbtn"].input());
}

// A handle keeps its frame as it is pressed: the lock itself swings open at once, and the handle shows itself turned
// once it has.
TEST_F(Zik32, ALockOpensWithItsHandleAsItWas) {
    resume("zoom3", {"puzzlesolved7"});
    turnDials("zm3_mc.n", {2, 1, 4, 3});
    tap("zm3_mc.lock1");
    EXPECT_TRUE(is({"puzzlesolved1"}));
    EXPECT_EQ(gameMc["zm3_mc.lock1"].frame(), 1);
    wait(100ms);
    EXPECT_GT(gameMc["zm3_mc"].frame(), 1);
    wait();
    EXPECT_EQ(gameMc["zm3_mc"].frame(), gameMc["zm3_mc"].frameCount());
    EXPECT_EQ(gameMc["zm3_mc.lock1"].frame(), 2);
}

// The skull that held the other keeps its slot while it is looked into, and goes as its view is closed.
TEST_F(Zik32, TheEmptiedSkullLeavesAsItsViewCloses) {
    resume("main4", {"obj18_taken", "obj12_taken"}, {skull18.id, skull12.id});
    tap(slotOf(skull18.id));
    EXPECT_EQ(screen(), "iner3");
    use(skull12.id, "in3_mc");
    wait();
    tap("in3_mc.oc");
    wait();
    EXPECT_EQ(screen(), "iner3");
    EXPECT_EQ(inventory(), (std::vector<int>{skull18.id, skull23.id}));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main4");
    EXPECT_EQ(inventory(), (std::vector<int>{skull23.id}));
}

// The pair of rings plays on 300 ms after the second drop when the garden's Ring comes last, 500 ms when the vault's
// does.
TEST_F(Zik32, RingsPlayOnSoonerWhenTheGardensRingIsLast) {
    struct Case {
        Item first, last;
        Millis delay;
    };
    for (const Case& ring : {Case{ring4, ring11, 300ms}, Case{ring11, ring4, 500ms}}) {
        SCOPED_TRACE(ring.last.id);
        resume("zoom9", {"obj4_taken", "obj11_taken", ring.first.id == ring4.id ? "obj4_hit" : "obj11_hit"},
               {ring.last.id});
        use(ring.last.id, "zm9_mc");
        wait(ring.delay - 20ms);
        EXPECT_EQ(gameMc["zm9_mc"].frame(), 1);
        wait(40ms);
        EXPECT_GT(gameMc["zm9_mc"].frame(), 1);
    }
}

// A close-up's hint stays through all its stages; the strongbox finds its code on the first visit after the steps and
// shows its hint only from the next.
TEST_F(Zik32, HintsFollowTheirCloseUpsStages) {
    resume("zoom11", {"obj20_taken", "obj20_hit", "puzzlesolved6"});
    EXPECT_TRUE(gameMc["mcHint_07"].showing());
    resume("zoom15", {"obj8_hit", "obj22_hit", "puzzlesolved15"});
    EXPECT_TRUE(gameMc["mcHint_23"].showing());

    resume("main2", {"puzzlesolved31", "puzzlesolved32", "puzzlesolved33", "puzzlesolved34"});
    EXPECT_FALSE(is({"puzzlesolved35"}));
    tap("zoom16");
    wait(1s);
    EXPECT_TRUE(is({"puzzlesolved35"}));
    EXPECT_FALSE(gameMc["mcHint_10"].showing());
    tap("downbtn");
    tap("zoom16");
    wait(1s);
    EXPECT_TRUE(gameMc["mcHint_10"].showing());
}

// The gallery panel's buttons go down silently and leave input on; the last one opens the panel at once.
TEST_F(Zik32, GalleryPanelIsSilentAndImmediate) {
    resume("zoom14");
    wait(1s);
    for (const char* button : {"zm14_mc.n2", "zm14_mc.n1"}) {
        tap(button);
        EXPECT_TRUE(gameMc.input());
    }
    tap("zm14_mc.n3");
    EXPECT_EQ(timesPlayed("zik_click"), 0);
    wait(40ms);
    EXPECT_GT(gameMc["zm14_mc"].frame(), 1);
}

// The Magnifier reads the plate as often as it is held there and comes back each time; the safe uses it up.
TEST_F(Zik32, MagnifierComesBackUntilTheSafeTakesIt) {
    resume("zoom2", {"obj20_taken"}, {magnifier.id});
    use(magnifier.id, "zm2_mc");
    wait(6s);
    EXPECT_TRUE(is({"obj20_hit"}));
    EXPECT_EQ(inventory(), (std::vector<int>{magnifier.id}));
    use(magnifier.id, "zm2_mc");
    wait(6s);
    EXPECT_EQ(inventory(), (std::vector<int>{magnifier.id}));

    resume("zoom11", {"obj20_taken", "obj20_hit"}, {magnifier.id});
    turnDials("zm11_mc.n", {4, 2});
    tap("zm11_mc.lock1");
    wait();
    EXPECT_TRUE(is({"puzzlesolved6"}));
    EXPECT_TRUE(inventory().empty());
}

// Continue with the Chain held and the prints brought out goes to the ending, which takes the Chain and the Knife.
// The player may step out of it, and the foundry then leads back in.
TEST_F(Zik32, EndingCanBeLeftAndEnteredAgain) {
    resume("main2", {"obj24_taken", "obj21_hit", "obj3_taken"}, {knife.id, chain.id});
    EXPECT_EQ(screen(), "zoom34");
    wait(1s);
    EXPECT_TRUE(inventory().empty());
    tap("downbtn");
    wait(2s);
    EXPECT_EQ(screen(), "main4");
    tap("zoom34");
    wait(10s);
    EXPECT_EQ(screen(), "cong");
}

// The Chain taken last, or the Brush drawn last over the Knife, leads on to the ending by itself; the Chain and the
// Knife stay where they are until the ending takes them, so the Knife's view plays to its end.
TEST_F(Zik32, TheLastConditionLeadsToTheEndingWhichTakesTheChainAndTheKnife) {
    resume("zoom33", {"obj9_taken", "obj9_hit", "obj21_hit", "obj3_taken"}, {knife.id});
    tap("zm33_mc.oc");
    wait(1s);
    EXPECT_THAT(inventory(), testing::Contains(chain.id)) << "landed, and not yet taken";
    wait(1s);
    EXPECT_EQ(screen(), "zoom34");
    EXPECT_TRUE(inventory().empty());

    resume("main4", {"obj24_taken", "obj16_hit", "obj21_taken", "obj3_taken"}, {knife.id, chain.id, brush.id});
    tap(slotOf(knife.id));
    wait(1s);
    use(brush.id, "in2_mc");
    wait(300ms);
    EXPECT_EQ(screen(), "iner2");
    EXPECT_THAT(inventory(), testing::Contains(knife.id));
    wait(3s);
    EXPECT_EQ(screen(), "zoom34");
    EXPECT_TRUE(inventory().empty());
}

}  // namespace
}  // namespace vantorels::levels::zik::level32
