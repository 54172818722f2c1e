// The rules of Qo level 9 that its walkthrough does not reach: the dark hall, the organ's stops that drag their
// neighbours, the reel rack's wheels that share their reels, the projector that wants both lens and reel, and the reel
// that serves twice.
#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level09/room.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level09 {

movie::Movie draw();

namespace {

using test::puzzleOf;
using testing::ElementsAre;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level09/walkthrough.txt";

TEST(PicturePalaceHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main2", true);
}

// None is solved at its start, and the walkthrough's moves solve it.
TEST(PicturePalacePuzzles, EachIsSolvedFromItsStartByTheWalkthroughsMoves) {
    const Room palace = room();

    const CoupledRules& organ = puzzleOf<CoupledDials>(palace, "zoom14").rules();
    Layout stops = organ.start;
    EXPECT_FALSE(organ.solved(stops));
    for (const int stop : test::boardTaps(walkthrough, "zoom14")) stops = organ.pressed(stops, stop);
    EXPECT_TRUE(organ.solved(stops));

    const RingRules& rack = puzzleOf<RingTurn>(palace, "zoom22").rules();
    Layout reels = rack.start;
    EXPECT_FALSE(rack.solved(reels));
    for (const int wheel : test::boardTaps(walkthrough, "zoom22")) reels = rack.turned(reels, wheel);
    EXPECT_TRUE(rack.solved(reels));

    const SwapRules& slide = puzzleOf<Swap>(palace, "zoom19").rules();
    Layout squares = slide.start;
    EXPECT_FALSE(slide.solved(squares));
    const std::vector<int> swaps = test::boardTaps(walkthrough, "zoom19");
    ASSERT_EQ(swaps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < swaps.size(); tap += 2) squares = exchanged(squares, swaps[tap], swaps[tap + 1]);
    EXPECT_TRUE(slide.solved(squares));
}

// An end stop drags one neighbour and a middle one two, so no stop can be set alone; the wheels share the reels at
// their top and bottom, so turning either moves both of those.
TEST(PicturePalacePuzzles, StopsDragTheirNeighboursAndTheWheelsShareTheirMeetingReels) {
    const Room palace = room();
    const CoupledRules& organ = puzzleOf<CoupledDials>(palace, "zoom14").rules();
    EXPECT_EQ(organ.pressed(organ.start, 1), (Layout{2, 2, 1, 1}));
    EXPECT_EQ(organ.pressed(organ.start, 3), (Layout{1, 2, 2, 2}));
    EXPECT_EQ(organ.pressed(organ.start, 4), (Layout{1, 1, 2, 2}));

    // Reels numbered by their places, to follow each one.
    const RingRules& rack = puzzleOf<RingTurn>(palace, "zoom22").rules();
    const Layout reels = inOrder(10);
    const Layout left = rack.turned(reels, 1);
    EXPECT_EQ(left[2], 2) << "the left wheel carries the top shared reel down to the bottom one";
    EXPECT_EQ((Layout{left.begin() + 6, left.end()}), (Layout{7, 8, 9, 10})) << "and leaves the right wheel's own";
    const Layout right = rack.turned(reels, 2);
    EXPECT_EQ(right[1], 3) << "the right wheel carries the bottom shared reel up to the top one";
    EXPECT_EQ((Layout{right[0], right[3], right[4], right[5]}), (Layout{1, 4, 5, 6})) << "and leaves the left's own";
}

struct QoLevel9 : testing::Test, test::LevelRig {
    QoLevel9() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(QoLevel9, TheHallLiesInTheDarkUntilTheOrgansFuseIsIn) {
    resume("main2");
    EXPECT_TRUE(gameMc["dark"].visible());
    resume("main2", "i7_hit");
    EXPECT_FALSE(gameMc.find("dark").visible());
}

// The sheet on the stand shows the marks, but a player who pulls the stops right first is not held back by it.
TEST_F(QoLevel9, TheOrganOpensForItsMarksEvenBeforeItsSheetIsRead) {
    resume("zoom14", "i7_hit");
    for (const int stop : test::boardTaps(walkthrough, "zoom14")) {
        tap("m2zoom14.A" + std::to_string(stop));
        wait(400ms);
    }
    EXPECT_TRUE(is("puz4_Corrected"));
    EXPECT_FALSE(is("clue_saw4"));
}

// The lens alone throws nothing; the reel run through the gate brings the shapes onto the test card, they stay on
// later visits, and the reel is seen to come back to be cut open in the foyer, also where the player has gone on
// meanwhile, and wears no light in its slot once home. Its can shows the scissors' place only once it has run: before,
// the place sent players after scissors while the taped can was what the projector wanted.
TEST_F(QoLevel9, TheProjectorThrowsTheShapesOnlyWithLensAndReelAndGivesTheReelBack) {
    resume("main3", "i10_hit", {filmCan.id});
    tapInView(filmCan.id, {});
    wait();
    const stage::Clip early = gameMc.find("iner2mc.emptyPlace");
    EXPECT_FALSE(early && early.visible()) << "the taped can asks for scissors before it has run";

    resume("zoom20", "i10_hit", {filmCan.id});
    EXPECT_FALSE(gameMc["m3zoom20.clue"].visible());
    use(filmCan.id, "m3zoom20");
    wait(700ms);
    // While the show still plays, as a player taps who has seen enough.
    tap(gameMc["downbtn"].bounds().centre());
    const stage::Clip slot = gameMc["mcContent.mcContainer.i1"];
    std::vector<Pose> seen;
    for (int step = 0; step < 50; ++step) {
        wait(100ms);
        if (slot.visible()) seen.push_back(slot.pose());
        EXPECT_FALSE(slot.glowing()) << "the slot is lit " << step * 100 << " ms after the tap";
    }
    EXPECT_EQ(screen(), "main3");
    ASSERT_FALSE(seen.empty()) << "the reel does not come back";
    const Pose home = slot.pose();
    EXPECT_TRUE(std::ranges::any_of(seen, [&home](const Pose& pose) {
        return pose.position() != home.position() || pose.scaleX != home.scaleX;
    })) << "the reel is not seen to come back";
    EXPECT_TRUE(is("clue_saw6"));
    EXPECT_THAT(inventory(), ElementsAre(filmCan.id));
    tapInView(filmCan.id, {});
    EXPECT_TRUE(gameMc["iner2mc.emptyPlace"].visible());

    resume("zoom20", {"i10_hit", "i8_hit"}, {filmCan.id});
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());

    resume("zoom20", {"i10_hit", "i8_hit", "clue_saw6"});
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());
}

TEST_F(QoLevel9, TheReelIsNotTakenBeforeTheLensIsIn) {
    resume("zoom20", {}, {filmCan.id, lens.id});
    use(filmCan.id, "m3zoom20");
    wait();
    EXPECT_FALSE(is("i8_hit"));
    EXPECT_THAT(inventory(), ElementsAre(filmCan.id, lens.id));
}

// The cloakroom's hatch opens to its key, and only then takes the ticket for the coat that holds the slide.
TEST_F(QoLevel9, TheCloakroomTakesItsTicketOnlyOnceItsKeyHasOpenedIt) {
    resume("zoom7", {}, {stub.id, cloakroomKey.id});
    use(stub.id, "m1zoom7");
    wait();
    EXPECT_FALSE(is("i3_hit"));
    use(cloakroomKey.id, "m1zoom7");
    wait();
    use(stub.id, "m1zoom7");
    wait();
    EXPECT_TRUE(is("i3_hit"));
}

// A player taps one stop again and again at the same spot, faster than a stop turns: every tap counts, and those made
// while the board is still lighting up after the fuse are made once it is lit.
TEST_F(QoLevel9, QuickTapsAtOneSpotOnAStopAllCount) {
    const auto reels = [this] {
        Layout shown;
        for (int reel = 1; reel <= 4; ++reel) shown.push_back(gameMc["m2zoom14.n" + std::to_string(reel)].frame());
        return shown;
    };
    resume("zoom14", "i7_hit");
    const Point stop = pointOn("m2zoom14.A1");
    for (const stage::Millis gap : {0ms, 200ms, 400ms}) {
        SCOPED_TRACE(gap.count());
        resume("zoom14", "i7_hit");
        wait(1s);
        for (int taps = 0; taps < 3; ++taps) {
            tap(stop);
            wait(gap);
        }
        EXPECT_EQ(reels(), (Layout{4, 4, 1, 1}));
    }

    resume("zoom14", {}, {fuse.id});
    use(fuse.id, "m2zoom14");
    for (int taps = 0; taps < 2; ++taps) {
        wait(400ms);
        tap(stop);
    }
    wait();
    EXPECT_EQ(reels(), (Layout{3, 3, 1, 1}));
}

}  // namespace
}  // namespace vantorels::levels::qo::level09
