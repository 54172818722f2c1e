// The rules of Qo level 7 that its walkthrough does not reach: its three puzzles, played on their rules alone, the
// opera glasses' lasting clue and the mask cabinet's refusal.
#include <fstream>

#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level07/room.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level07 {

movie::Movie draw();

namespace {

using test::puzzleOf;
using test::words;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level07/walkthrough.txt";

// The walkthrough's taps of a puzzle, as the numbers of the places tapped.
std::vector<int> solutionOf(std::string_view label) {
    std::ifstream file(walkthrough);
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> step = words(line);
        if (step.size() > 3 && step[0] == label && step[2] == "tap") {
            std::vector<int> taps;
            for (const std::string& tap : words(line.substr(line.find(':') + 1)))
                taps.push_back(std::stoi(tap.substr(1)));
            return taps;
        }
    }
    return {};
}

TEST(MaskedBallHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

// Each jump of the walkthrough is one the board allows, and they leave one mask, on the tip.
TEST(MaskedBallPuzzles, TheSolitaireIsSolvedFromItsStartByLegalJumps) {
    const PegJumpRules rules = solitaireRules();
    Layout masks = rules.start;
    EXPECT_FALSE(rules.solved(masks));
    const std::vector<int> taps = solutionOf("zoom14");
    ASSERT_EQ(taps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < taps.size(); tap += 2) {
        ASSERT_TRUE(rules.over(masks, taps[tap], taps[tap + 1])) << taps[tap] << " to " << taps[tap + 1];
        masks = rules.jumped(masks, taps[tap], taps[tap + 1]);
    }
    EXPECT_TRUE(rules.solved(masks));
    EXPECT_EQ(std::ranges::count(masks, 1), 1);
}

// The board is a triangle of four rows: a mask jumps along a row or down a slope, and only the tip is the goal.
TEST(MaskedBallPuzzles, TheSolitaireJumpsAlongTheTrianglesLinesAndEndsOnItsTip) {
    const PegJumpRules rules = solitaireRules();
    const Layout& start = rules.start;       // masks on 2, 3, 4, 5, 9 and 10
    EXPECT_EQ(rules.over(start, 4, 1), 2);   // up the left slope
    EXPECT_EQ(rules.over(start, 4, 6), 5);   // along a row
    EXPECT_EQ(rules.over(start, 10, 8), 9);  // along the foot
    EXPECT_FALSE(rules.over(start, 9, 7));   // over the empty 8
    EXPECT_FALSE(rules.over(start, 9, 2));   // onto a mask
    EXPECT_FALSE(rules.over(start, 10, 1));  // not on one line
    EXPECT_FALSE(rules.over(start, 7, 10));  // four apart

    Layout offTip(10, 2);
    offTip[4] = 1;
    EXPECT_FALSE(rules.solved(offTip));
}

struct QoLevel7 : testing::Test, test::LevelRig {
    QoLevel7() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(QoLevel7, TheMaskCabinetRefusesAWrongMaskAndOpensForTheSketchedOrder) {
    resume("zoom16", "clue_saw4");
    tap("m2zoom16.n1");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    for (const char* mask : {"m2zoom16.n3", "m2zoom16.n1", "m2zoom16.n4", "m2zoom16.n2"}) {
        tap(mask);
        wait(400ms);
    }
    EXPECT_TRUE(is("puz5_Corrected"));
}

// A jump that the rules do not allow is refused on the live board too, visibly.
TEST_F(QoLevel7, TheSolitaireRefusesAJumpOverAHole) {
    resume("zoom14", {"i4_hit", "i7_hit"});
    tap("m2zoom14.i9");
    tap("m2zoom14.i7");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_FALSE(is("puz4_Corrected"));
}

}  // namespace
}  // namespace vantorels::levels::qo::level07
