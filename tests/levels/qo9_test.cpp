// The rules of Qo level 9 that its walkthrough does not reach: its three puzzles, played on their rules alone, the
// slide cabinet that gives way to the safe, the projector's lasting clue and the organ's refusal.
#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/peg_jump.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level09/reel_rack.h"
#include "levels/qo/level09/room.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level09 {

movie::Movie draw();

namespace {

using test::puzzleOf;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level09/walkthrough.txt";

std::vector<int> solutionOf(std::string_view label) {
    return test::boardTaps(walkthrough, label);
}

TEST(PicturePalaceHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

// None is solved at its start, and the walkthrough's moves, each allowed in its turn, solve it.
TEST(PicturePalacePuzzles, EachIsSolvedFromItsStartByTheWalkthroughsMoves) {
    const Room palace = room();

    const PegJumpRules& rack = puzzleOf<PegJump>(palace, "zoom22").rules();
    Layout reels = rack.start;
    EXPECT_FALSE(rack.solved(reels));
    const std::vector<int> jumps = solutionOf("zoom22");
    ASSERT_EQ(jumps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < jumps.size(); tap += 2) {
        ASSERT_TRUE(rack.over(reels, jumps[tap], jumps[tap + 1])) << jumps[tap] << " to " << jumps[tap + 1];
        reels = rack.jumped(reels, jumps[tap], jumps[tap + 1]);
    }
    EXPECT_TRUE(rack.solved(reels));
    EXPECT_EQ(reels[gildedSpindle - 1], Reel);

    const SwapRules& slide = puzzleOf<Swap>(palace, "zoom19").rules();
    Layout squares = slide.start;
    EXPECT_FALSE(slide.solved(squares));
    const std::vector<int> swaps = solutionOf("zoom19");
    ASSERT_EQ(swaps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < swaps.size(); tap += 2) squares = exchanged(squares, swaps[tap], swaps[tap + 1]);
    EXPECT_TRUE(slide.solved(squares));

    const PressRules& organ = puzzleOf<PressSequence>(palace, "zoom14").rules();
    int entered = 0;
    for (const int stop : solutionOf("zoom14")) entered = organ.after(entered, stop);
    EXPECT_TRUE(organ.solved(entered));
}

// A reel jumps only over a neighbour onto an empty spindle; a lone reel left anywhere but the gilded spindle is not
// the goal, so the rack can be stranded and then wants its Start over.
TEST(PicturePalacePuzzles, TheReelRackRefusesJumpsThatTheRulesDoNotAllow) {
    const PegJumpRules rack = reelRack();
    EXPECT_FALSE(rack.over(rack.start, 2, 4)) << "not along a line over one spindle";
    EXPECT_FALSE(rack.over(rack.start, 9, 11)) << "over an empty spindle";
    EXPECT_FALSE(rack.over(rack.start, 6, 2)) << "onto a reel";
    Layout lone(16, Spindle);
    lone[0] = Reel;
    EXPECT_FALSE(rack.solved(lone));
}

struct QoLevel9 : testing::Test, test::LevelRig {
    QoLevel9() : LevelRig(makeLevel, room(), draw()) {}
};

// The lantern slide hides the safe: until it is solved the booth shows the cabinet, and then the safe in its place.
TEST_F(QoLevel9, TheSolvedSlideCabinetGivesWayToTheSafe) {
    resume("main3");
    tap("zoom19");
    wait();
    EXPECT_EQ(screen(), "zoom19");

    resume("main3", {"i12_hit", "puz7_Corrected"});
    tap("zoom21");
    wait();
    EXPECT_EQ(screen(), "zoom21");
    EXPECT_FALSE(gameMc.find("zoom19"));
}

// The beam throws the safe's symbols onto the test card once the lens is in, and on every later visit too.
TEST_F(QoLevel9, TheProjectorKeepsThrowingTheSymbolsOnceItsLensIsIn) {
    resume("zoom20", {}, {lens.id});
    EXPECT_FALSE(gameMc["m3zoom20.clue"].visible());
    use(lens.id, "m3zoom20");
    wait();
    EXPECT_TRUE(is("clue_saw6"));
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());

    resume("zoom20", {"i10_hit", "clue_saw6"});
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());
}

TEST_F(QoLevel9, TheOrganRefusesAWrongStopAndOpensForTheTuneOnItsStand) {
    resume("zoom14", {"clue_saw4", "i4_hit", "i7_hit"});
    tap("m2zoom14.n1");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    for (const char* stop : {"m2zoom14.n3", "m2zoom14.n1", "m2zoom14.n4", "m2zoom14.n2"}) {
        tap(stop);
        wait(400ms);
    }
    EXPECT_TRUE(is("puz4_Corrected"));
}

}  // namespace
}  // namespace vantorels::levels::qo::level09
