// What the walkthrough of Zik level 7 does not reach: its three boards solved on their rules alone, the safe that
// waits for both halves of its code, and the honeycomb dials.
#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level07/room.h"
#include "source_folder.h"

namespace vantorels::levels::zik::level07 {

movie::Movie draw();

namespace {

using test::puzzleOf;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/zik/level07/walkthrough.txt";

// The walkthrough's taps of a board, by their numbers.
std::vector<int> solutionOf(std::string_view label) {
    return test::boardTaps(walkthrough, label);
}

TEST(Zik7Hints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

TEST(Zik7Boards, EachIsSolvedFromItsStartByItsOwnRules) {
    const Room apiary = room();

    const SwapRules& shed = puzzleOf<Swap>(apiary, "zoom5").rules();
    Layout squares = shed.start;
    EXPECT_FALSE(shed.solved(squares));
    const std::vector<int> swaps = solutionOf("zoom5");
    ASSERT_EQ(swaps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < swaps.size(); tap += 2) {
        ASSERT_TRUE(shed.allows(swaps[tap], swaps[tap + 1]));
        squares = exchanged(squares, swaps[tap], swaps[tap + 1]);
    }
    EXPECT_TRUE(shed.solved(squares));

    const PressRules& dance = puzzleOf<PressSequence>(apiary, "zoom9").rules();
    int entered = 0;
    for (const int flower : solutionOf("zoom9")) entered = dance.after(entered, flower);
    EXPECT_TRUE(dance.solved(entered));

    // Every tap of the candle moulds moves a candle into the empty mould; none is refused.
    const GapSlideRules& moulds = puzzleOf<GapSlide>(apiary, "zoom17").rules();
    Layout candles = moulds.start;
    EXPECT_FALSE(moulds.solved(candles));
    for (const int mould : solutionOf("zoom17")) {
        const std::optional<int> gap = moulds.destination(candles, mould);
        ASSERT_TRUE(gap) << "mould " << mould;
        candles = exchanged(candles, mould, *gap);
    }
    EXPECT_TRUE(moulds.solved(candles));
}

struct Zik7 : testing::Test, test::LevelRig {
    Zik7() : LevelRig(makeLevel, room(), draw()) {}
};

// The safe's code is half on the note and half under the plate: the right code opens it only once both are seen.
TEST_F(Zik7, TheHoneycombSafeWaitsForBothHalvesOfItsCode) {
    for (const char* seen : {"clue5_saw", "i11_hit"}) {
        resume("zoom20", seen);
        turnDials("m3zm20.n", {2, 6, 1, 4});
        tap("m3zm20.lock1");
        wait();
        EXPECT_FALSE(is("num8_corrected")) << "with only " << seen;
    }
    resume("zoom20", {"clue5_saw", "i11_hit"});
    turnDials("m3zm20.n", {2, 6, 1, 4});
    tap("m3zm20.lock1");
    wait();
    EXPECT_TRUE(is("num8_corrected"));
}

// The dresser's moon phases are on the scroll from the wax chest: once the scroll is held, the hint is offered there,
// and leads to the scroll before it has been read.
TEST_F(Zik7, TheDressersHintIsOfferedOnceTheScrollIsHeld) {
    resume("zoom19");
    EXPECT_FALSE(gameMc[hintButtonName(12)].visible());
    resume("zoom19", scroll.flag, {scroll.id});
    EXPECT_TRUE(gameMc[hintButtonName(12)].visible());
}

// A honeycomb dial turns through its symbols and comes round to the first again, as a drum does.
// The shed's board is won by what its tiles show, so no two of its pieces may look alike: bare sky on three of them
// left a player guessing which was which.
TEST_F(Zik7, NoTwoPiecesOfTheShedBoardLookAlike) {
    resume("zoom5");
    wait();
    expectNoTwoPicturesAlike("m1zm5.n1", 9);
}

TEST_F(Zik7, AHoneycombDialComesRoundToItsFirstSymbol) {
    resume("zoom4", "clue1_saw");
    for (int turn = 0; turn < 6; ++turn) {
        tap("m1zm4.n1");
        wait(500ms);
    }
    EXPECT_EQ(gameMc["m1zm4.n1"].frame(), 1);
}

}  // namespace
}  // namespace vantorels::levels::zik::level07
