// The rules of Qo level 1 that its walkthrough does not reach: its three puzzles, played on their rules alone, the
// cabinet that gives way to the safe, the lens's lasting clue and the locker's refusal.
#include <fstream>

#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level01/room.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level01 {

movie::Movie draw();

namespace {

using test::puzzleOf;
using test::words;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level01/walkthrough.txt";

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

TEST(AuctionHouseHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

// The case's first puzzles are short: none is solved at its start, and each walkthrough solution takes a few moves.
TEST(AuctionHousePuzzles, EachIsSolvedFromItsStartInAFewMoves) {
    const Room house = room();

    const ShiftRules& rack = puzzleOf<Shift>(house, "zoom14").rules();
    Layout crates = rack.start;
    EXPECT_FALSE(rack.solved(crates));
    const std::vector<std::string> shifts = solutionOf("zoom14");
    for (const std::string& tap : shifts)
        crates =
            rack.shifted(crates, tap[0] == 'r' ? ShiftRules::Way::Right : ShiftRules::Way::Down, numberOf(tap) - 1);
    EXPECT_TRUE(rack.solved(crates));
    EXPECT_LE(shifts.size(), 3U);

    const SwapRules& glass = puzzleOf<Swap>(house, "zoom19").rules();
    Layout panes = glass.start;
    EXPECT_FALSE(glass.solved(panes));
    const std::vector<std::string> swaps = solutionOf("zoom19");
    ASSERT_EQ(swaps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < swaps.size(); tap += 2) {
        const int first = numberOf(swaps[tap]);
        const int second = numberOf(swaps[tap + 1]);
        ASSERT_TRUE(glass.allows(first, second)) << swaps[tap] << " " << swaps[tap + 1];
        panes = exchanged(panes, first, second);
    }
    EXPECT_TRUE(glass.solved(panes));
    EXPECT_LE(swaps.size(), 6U);

    const PressRules& paddles = puzzleOf<PressSequence>(house, "zoom16").rules();
    int entered = 0;
    for (const std::string& tap : solutionOf("zoom16")) entered = paddles.after(entered, numberOf(tap));
    EXPECT_TRUE(paddles.solved(entered));
    // A wrong paddle empties what was entered.
    EXPECT_EQ(paddles.after(paddles.after(0, paddles.answer[0]), paddles.answer[0]), 0);
}

struct QoLevel1 : testing::Test, test::LevelRig {
    QoLevel1() : LevelRig(makeLevel, room(), draw()) {}
};

// The stained glass hides the safe: until it is solved the office shows the cabinet, and then the safe in its place.
TEST_F(QoLevel1, TheSolvedCabinetGivesWayToTheSafe) {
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

// The plate's gems stand out once the lens has been held over it, on every later visit too.
TEST_F(QoLevel1, TheDeskPlateKeepsItsGemsOnceTheLensHasShownThem) {
    resume("zoom20", {}, {lens.id});
    EXPECT_FALSE(gameMc["m3zoom20.clue"].visible());
    use(lens.id, "m3zoom20");
    wait();
    EXPECT_TRUE(is("clue_saw6"));
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());

    resume("zoom20", {"i10_hit", "clue_saw6"});
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());
}

// What a deed tells is recorded as its show ends. A game that ended during the show still knows it when it is
// continued elsewhere, or the safe would wait for a clue that the plate already shows.
TEST_F(QoLevel1, AGameLeftDuringTheLensShowKnowsItsClueOnEveryScreen) {
    resume("main1", {"i10_hit"});
    EXPECT_TRUE(is("clue_saw6"));
}

// The fuse fitted beside the rack stays in its box once the crates are in order and the rack's front gives way.
TEST_F(QoLevel1, TheFittedFuseStaysInItsBoxOnceTheRackOpens) {
    resume("zoom14", {"i4_hit", "i7_hit", "puz4_Corrected"});
    wait();
    const stage::Clip fuse = gameMc["m2zoom14"].find(levels::fittedName);
    ASSERT_TRUE(fuse);
    EXPECT_GT(paintedShare(fuse, fuse.bounds()), 0.05);
}

TEST_F(QoLevel1, TheLockerRefusesAWrongPaddleAndOpensForTheChalkedOrder) {
    resume("zoom16", "clue_saw4");
    tap("m2zoom16.n1");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    for (const char* paddle : {"m2zoom16.n2", "m2zoom16.n4", "m2zoom16.n1", "m2zoom16.n3"}) {
        tap(paddle);
        wait(400ms);
    }
    EXPECT_TRUE(is("puz5_Corrected"));
}

// The gavel's place on the bust is met with the magnifying glass in hand: small on the plinth's dark face, its head
// and handle read as the glass's ring and handle. It lies on the bust's pale chest, large enough for its head to show
// its length.
TEST_F(QoLevel1, TheGavelsPlaceOnTheBustIsLargeAndOnItsPaleChest) {
    resume("main2", {"bust_taken"}, {bust.id, gavel.id, lens.id});
    tap(slotOf(bust.id));
    wait();
    ASSERT_EQ(screen(), "iner2");
    const stage::Clip place = gameMc["iner2mc"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    const Rect seen = place.bounds();
    EXPECT_GE(std::max(seen.w, seen.h), 110) << seen.w << " by " << seen.h;
    place.hide();
    EXPECT_GT(test::meanLightness(paintedArea(around(seen.centre(), seen.w * 0.5, seen.h * 0.5))), 118)
        << "the ground under the place's middle";
}

}  // namespace
}  // namespace vantorels::levels::qo::level01
