// What the walkthrough of Zik level 20 does not reach: its three boards solved on their rules alone, the wardrobe that
// waits for both halves of its code, and the button dials.
#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level20/room.h"
#include "source_folder.h"

namespace vantorels::levels::zik::level20 {

movie::Movie draw();

namespace {

using test::puzzleOf;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/zik/level20/walkthrough.txt";

// The walkthrough's taps of a board, by their numbers.
std::vector<int> solutionOf(std::string_view label) {
    return test::boardTaps(walkthrough, label);
}

TEST(Zik20Hints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

TEST(Zik20Boards, EachIsSolvedFromItsStartByItsOwnRules) {
    const Room shop = room();

    const SwapRules& plate = puzzleOf<Swap>(shop, "zoom5").rules();
    Layout squares = plate.start;
    EXPECT_FALSE(plate.solved(squares));
    const std::vector<int> swaps = solutionOf("zoom5");
    ASSERT_EQ(swaps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < swaps.size(); tap += 2) {
        ASSERT_TRUE(plate.allows(swaps[tap], swaps[tap + 1]));
        squares = exchanged(squares, swaps[tap], swaps[tap + 1]);
    }
    EXPECT_TRUE(plate.solved(squares));

    const PressRules& spools = puzzleOf<PressSequence>(shop, "zoom9").rules();
    int entered = 0;
    for (const int spool : solutionOf("zoom9")) entered = spools.after(entered, spool);
    EXPECT_TRUE(spools.solved(entered));

    // Every tap of the spool tray moves a spool onto the empty peg; none is refused.
    const GapSlideRules& tray = puzzleOf<GapSlide>(shop, "zoom17").rules();
    Layout pegs = tray.start;
    EXPECT_FALSE(tray.solved(pegs));
    for (const int peg : solutionOf("zoom17")) {
        const std::optional<int> gap = tray.destination(pegs, peg);
        ASSERT_TRUE(gap) << "peg " << peg;
        pegs = exchanged(pegs, peg, *gap);
    }
    EXPECT_TRUE(tray.solved(pegs));
}

struct Zik20 : testing::Test, test::LevelRig {
    Zik20() : LevelRig(makeLevel, room(), draw()) {}
};

// The wardrobe's code is half on the note and half under the plate: the right code opens it only once both are seen.
TEST_F(Zik20, TheWardrobeWaitsForBothHalvesOfItsCode) {
    for (const char* seen : {"clue5_saw", "i11_hit"}) {
        resume("zoom20", seen);
        turnDials("m3zm20.n", {6, 3, 1, 5});
        tap("m3zm20.lock1");
        wait();
        EXPECT_FALSE(is("num8_corrected")) << "with only " << seen;
    }
    resume("zoom20", {"clue5_saw", "i11_hit"});
    turnDials("m3zm20.n", {6, 3, 1, 5});
    tap("m3zm20.lock1");
    wait();
    EXPECT_TRUE(is("num8_corrected"));
}

// A button dial turns through its symbols and comes round to the first again, as a drum does.
TEST_F(Zik20, AButtonDialComesRoundToItsFirstSymbol) {
    resume("zoom4", "clue1_saw");
    for (int turn = 0; turn < 6; ++turn) {
        tap("m1zm4.n1");
        wait(500ms);
    }
    EXPECT_EQ(gameMc["m1zm4.n1"].frame(), 1);
}

}  // namespace
}  // namespace vantorels::levels::zik::level20
