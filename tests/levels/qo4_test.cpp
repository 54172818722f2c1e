// The rules of Qo level 4 that its walkthrough does not reach: the still that runs only in its order, the secateurs
// that cut twice, the stopper tray's answers before and after its stopper, and the necklace that waits for the ledger.
#include <gtest/gtest.h>

#include "levels/common/tasks.h"
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/peg_jump.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level04/room.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level04 {

movie::Movie draw();

namespace {

using test::boardTaps;
using test::puzzleOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level04/walkthrough.txt";

TEST(PerfumeryHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

TEST(PerfumeryPuzzles, EachIsSolvedFromItsStartByTheWalkthroughsMoves) {
    const Room perfumery = room();

    // The stopper tray: each pair of taps is a jump that the tray allows, and a single stopper is left.
    const PegJumpRules& tray = puzzleOf<PegJump>(perfumery, "zoom13").rules();
    Layout stoppers = tray.start;
    const std::vector<int> jumps = boardTaps(walkthrough, "zoom13");
    ASSERT_EQ(jumps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < jumps.size(); tap += 2) {
        ASSERT_TRUE(tray.over(stoppers, jumps[tap], jumps[tap + 1])) << jumps[tap] << " to " << jumps[tap + 1];
        stoppers = tray.jumped(stoppers, jumps[tap], jumps[tap + 1]);
    }
    EXPECT_TRUE(tray.solved(stoppers));

    const GapSlideRules& frame = puzzleOf<GapSlide>(perfumery, "zoom19").rules();
    Layout panes = frame.start;
    for (const int position : boardTaps(walkthrough, "zoom19")) {
        const std::optional<int> gap = frame.destination(panes, position);
        ASSERT_TRUE(gap) << position;
        panes = exchanged(panes, position, *gap);
    }
    EXPECT_TRUE(frame.solved(panes));

    const PressRules& organ = puzzleOf<PressSequence>(perfumery, "zoom15").rules();
    int entered = 0;
    for (const int bottle : boardTaps(walkthrough, "zoom15")) entered = organ.after(entered, bottle);
    EXPECT_TRUE(organ.solved(entered));
}

struct QoLevel4 : testing::Test, test::LevelRig {
    QoLevel4() : LevelRig(makeLevel, room(), draw()) {}

    void drag(std::string_view from, std::string_view to) {
        const Point start = pointOn(from);
        const Point end = pointOn(to);
        stage.pointerMove(start);
        stage.pointerPress(start);
        stage.pointerMove((start + end) * 0.5);
        stage.pointerMove(end);
        stage.pointerRelease(end);
    }
};

// Roses first, then fire, then the atomiser at the spout: a thing brought out of turn is refused and kept.
TEST_F(QoLevel4, TheStillRunsOnlyFilledThenLitThenDrawn) {
    resume("zoom12", {}, {roses.id, matches.id, atomiser.id});
    use(matches.id, "m2zoom12");
    wait();
    EXPECT_FALSE(is("i8_hit"));
    EXPECT_THAT(inventory(), Contains(matches.id));

    use(roses.id, "m2zoom12");
    wait();
    EXPECT_TRUE(is("i7_hit"));
    EXPECT_FALSE(gameMc["m2zoom12.fire"].visible());
    use(matches.id, "m2zoom12");
    wait();
    EXPECT_TRUE(is("i8_hit"));
    EXPECT_TRUE(gameMc["m2zoom12.fire"].visible());

    use(atomiser.id, "m2zoom12");
    wait();
    tap("m2zoom12.oc");
    wait();
    EXPECT_THAT(inventory(), Contains(scent.id));
    EXPECT_THAT(inventory(), Not(Contains(atomiser.id)));

    // The fire still burns when the still is seen again.
    resume("zoom12", {"i7_hit", "i8_hit", "i3_hit", scent.flag});
    EXPECT_TRUE(gameMc["m2zoom12.fire"].visible());
}

// The matches let go on the still's firebox before its roses are in: they go back with the soft no, but nothing of the
// answer is red, which would say "not here": the ring where they were let go and their slot light in the blue of
// "this first", as the roses' place, which comes first, does. On the scene's copy of the still, the same.
TEST_F(QoLevel4, MatchesBeforeTheRosesAreRefusedWhileTheRosesPlaceLights) {
    for (const std::string at : {"zoom12", "main2"}) {
        SCOPED_TRACE(at);
        resume(at, {roses.flag, matches.flag}, {roses.id, matches.id});
        const stage::Clip still = gameMc["m2zoom12"];
        const Rect box = still.bounds();
        const Point firebox{box.x + 0.82 * box.w, box.y + 0.7 * box.h};
        const stage::Clip slot = gameMc["mcContent.mcContainer.i2"];
        const int refused = timesPlayed("refused");
        stage.pointerPress(slotOf(matches.id));
        stage.pointerMove(firebox);
        stage.pointerRelease(firebox);
        std::set<std::string> red = glowingOver(refusalColour, 100ms);
        EXPECT_EQ(screen(), at);
        EXPECT_EQ(timesPlayed("refused"), refused + 1);
        EXPECT_TRUE(slot.glowing() && slot.glow()->color == wantColour);
        EXPECT_FALSE(gameMc[refusedSignName].visible());
        const stage::Clip ring = gameMc[firstSignName];
        EXPECT_TRUE(ring.visible() && ring.glowing() && ring.glow()->color == wantColour);
        EXPECT_LT(distance(ring.bounds().centre(), firebox), 4) << "this first, where the matches were let go";
        const stage::Clip place = still.find(emptyPlaceName);
        ASSERT_TRUE(place && place.showing());
        EXPECT_TRUE(place.glowing() && place.glow()->color == placeLightColour) << "the roses come first";
        EXPECT_FALSE(still.glowing());
        red.merge(glowingOver(refusalColour, 1500ms));
        EXPECT_THAT(red, IsEmpty()) << "no red, which says not here";
        wait(3s);
        EXPECT_FALSE(is("i8_hit"));
        EXPECT_EQ(inventory(), (std::vector<int>{roses.id, matches.id}));
    }
}

// The secateurs come back from their first cut, whichever it is, and are spent by the second.
TEST_F(QoLevel4, TheSecateursCutTheWreathAndTheRosesInEitherOrder) {
    const struct {
        const char *first, *firstClip, *firstFlag, *second, *secondClip, *secondFlag;
    } orders[]{{"zoom7", "m1zoom7", "i4_hit", "zoom22", "m3zoom22", "i4_hit2"},
               {"zoom22", "m3zoom22", "i4_hit2", "zoom7", "m1zoom7", "i4_hit"}};
    for (const auto& order : orders) {
        resume(order.first, {}, {secateurs.id});
        use(secateurs.id, order.firstClip);
        wait();
        EXPECT_TRUE(is(order.firstFlag)) << order.first;
        EXPECT_THAT(inventory(), Contains(secateurs.id)) << order.first;

        resume(order.second, order.firstFlag, {secateurs.id});
        use(secateurs.id, order.secondClip);
        wait();
        EXPECT_TRUE(is(order.secondFlag)) << order.second;
        EXPECT_THAT(inventory(), Not(Contains(secateurs.id))) << order.second;
    }
}

// Before its stopper is in, a tap on the tray's lid says not yet: it shakes and lights, with no red; once the stopper
// is in, a stopper dragged onto a hole jumps.
TEST_F(QoLevel4, TheStopperTrayAnswersATapBeforeItsStopperAndTakesADragAfter) {
    resume("zoom13", {}, {stopper.id});
    const int refused = timesPlayed("refused");
    const stage::Clip lid = gameMc["m2zoom13.lid"];
    const Point rest = lid.position();
    tap("m2zoom13.lid");
    wait(60ms);
    EXPECT_NE(lid.position(), rest);
    EXPECT_TRUE(lid.glowing() && lid.glow()->color == wantColour);
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), refused);
    EXPECT_EQ(lid.position(), rest);

    resume("zoom13", "i5_hit");
    EXPECT_FALSE(gameMc.find("m2zoom13.lid"));
    const int hole = puzzleOf<PegJump>(room(), "zoom13").rules().hole;
    drag("m2zoom13.i1", "m2zoom13.i3");
    wait(1s);
    EXPECT_EQ(gameMc["m2zoom13.i1"].frame(), hole);
    EXPECT_EQ(gameMc["m2zoom13.i2"].frame(), hole);
    EXPECT_NE(gameMc["m2zoom13.i3"].frame(), hole);
}

// The necklace's setting wears the ledger's badge veiled, and refuses the emerald, until the ledger has been read.
TEST_F(QoLevel4, TheEmeraldIsSetOnlyOnceTheLedgerHasBeenRead) {
    resume("zoom10", {}, {emerald.id});
    EXPECT_EQ(gameMc["m1zoom10.mcClue"].frame(), 1);
    use(emerald.id, "m1zoom10");
    wait();
    EXPECT_FALSE(is("i14_hit"));
    EXPECT_THAT(inventory(), Contains(emerald.id));

    resume("zoom10", "ledger_saw", {emerald.id});
    EXPECT_EQ(gameMc["m1zoom10.mcClue"].frame(), 2);
    use(emerald.id, "m1zoom10");
    wait();
    EXPECT_TRUE(is("i14_hit"));
}

// The blotter's gems come up under the scent's mist, and stay on every later visit.
TEST_F(QoLevel4, TheBlotterKeepsItsInkOnceSprayed) {
    resume("zoom20", {}, {scent.id});
    EXPECT_FALSE(gameMc["m3zoom20.clue"].visible());
    use(scent.id, "m3zoom20");
    wait();
    EXPECT_TRUE(is("clue_saw6"));

    resume("zoom20", {"i9_hit", "clue_saw6"});
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());
}

// The painted cold frame, once whole, gives way to the ledger behind it.
TEST_F(QoLevel4, TheSolvedColdFrameGivesWayToTheLedger) {
    resume("main3", {"i11_hit", "puz7_Corrected"});
    tap("zoom21");
    wait();
    EXPECT_EQ(screen(), "zoom21");
    EXPECT_FALSE(gameMc.find("zoom19"));
}

}  // namespace
}  // namespace vantorels::levels::qo::level04
