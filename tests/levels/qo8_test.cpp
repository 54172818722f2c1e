// The rules of Qo level 8 that its walkthrough does not reach: its three puzzles, played on their rules alone, the
// cage that gives way to the safe, the loupe's lasting clue, and the tray's refusal of a coin that cannot jump.
#include <fstream>

#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/shift.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level08/room.h"
#include "levels/qo/level08/tray.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level08 {

movie::Movie draw();

namespace {

using test::puzzleOf;
using test::words;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level08/walkthrough.txt";

// The walkthrough's taps of a puzzle.
std::vector<std::string> solutionOf(std::string_view label) {
    std::ifstream file(walkthrough);
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> step = words(line);
        if (step.size() > 3 && step[0] == label && step[2] == "tap") return words(line.substr(line.find(':') + 1));
    }
    return {};
}

int numberOf(const std::string& tap) {
    return std::stoi(tap.substr(1));
}

TEST(MintHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

TEST(MintPuzzles, EachIsSolvedFromItsStartByTheWalkthroughsMoves) {
    const Room mint = room();

    // The tray: every jump of the walkthrough is one the rules allow, and one coin is left.
    const PegJumpRules& tray = puzzleOf<PegJump>(mint, "zoom14").rules();
    Layout coins = tray.start;
    EXPECT_FALSE(tray.solved(coins));
    const std::vector<std::string> jumps = solutionOf("zoom14");
    ASSERT_EQ(jumps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < jumps.size(); tap += 2) {
        const int from = numberOf(jumps[tap]);
        const int to = numberOf(jumps[tap + 1]);
        ASSERT_TRUE(tray.over(coins, from, to)) << jumps[tap] << " " << jumps[tap + 1];
        coins = tray.jumped(coins, from, to);
    }
    EXPECT_TRUE(tray.solved(coins));
    EXPECT_EQ(std::ranges::count(coins, Coin), 1);

    const ShiftRules& rack = puzzleOf<Shift>(mint, "zoom11").rules();
    Layout dies = rack.start;
    EXPECT_FALSE(rack.solved(dies));
    const std::vector<std::string> shifts = solutionOf("zoom11");
    for (const std::string& tap : shifts)
        dies = rack.shifted(dies, tap[0] == 'r' ? ShiftRules::Way::Right : ShiftRules::Way::Down, numberOf(tap) - 1);
    EXPECT_TRUE(rack.solved(dies));
    EXPECT_LE(shifts.size(), 3U);

    const PressRules& weights = puzzleOf<PressSequence>(mint, "zoom16").rules();
    int entered = 0;
    for (const std::string& tap : solutionOf("zoom16")) entered = weights.after(entered, numberOf(tap));
    EXPECT_TRUE(weights.solved(entered));
}

// Jumps run along rows and columns only, over a coin into a hollow: never across a corner, nor off the tray's edge
// onto the next row.
TEST(MintPuzzles, TheTrayJumpsOnlyAlongItsLines) {
    const PegJumpRules tray = assayTray();
    const Layout start = tray.start;
    EXPECT_TRUE(tray.over(start, 1, 9));    // down the first column, over 5
    EXPECT_FALSE(tray.over(start, 6, 12));  // across a corner
    EXPECT_FALSE(tray.over(start, 3, 5));   // off the end of the top row
    EXPECT_FALSE(tray.over(start, 1, 3));   // onto a coin
}

struct QoLevel8 : testing::Test, test::LevelRig {
    QoLevel8() : LevelRig(makeLevel, room(), draw()) {}
};

// The cage hides the safe: until its key has turned the strongroom shows the cage, and then the safe in its place.
TEST_F(QoLevel8, TheOpenedCageGivesWayToTheSafe) {
    resume("main3");
    tap("zoom19");
    wait();
    EXPECT_EQ(screen(), "zoom19");

    resume("main3", {"i12_hit"});
    tap("zoom21");
    wait();
    EXPECT_EQ(screen(), "zoom21");
    EXPECT_FALSE(gameMc.find("zoom19"));
}

// The bar's hallmarks stand out once the loupe has been held over it, on every later visit too.
TEST_F(QoLevel8, TheBarKeepsItsHallmarksOnceTheLoupeHasShownThem) {
    resume("zoom20", {}, {loupe.id});
    EXPECT_FALSE(gameMc["m3zoom20.clue"].visible());
    use(loupe.id, "m3zoom20");
    wait();
    EXPECT_TRUE(is("clue_saw6"));
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());

    resume("zoom20", {"i10_hit", "clue_saw6"});
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());
}

TEST_F(QoLevel8, TheTrayRefusesACoinThatHasNothingToJump) {
    resume("zoom14");
    tap("m2zoom14.i1");
    wait(400ms);
    tap("m2zoom14.i12");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_FALSE(is("puz5_Corrected"));
}

}  // namespace
}  // namespace vantorels::levels::qo::level08
