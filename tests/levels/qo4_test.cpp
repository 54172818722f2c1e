// The rules of Qo level 4 that its walkthrough does not reach: its three puzzles, played on their rules alone, the
// cold frame that gives way to the safe, the blotter's lasting ink and the scent organ's refusal.
#include <fstream>

#include <gtest/gtest.h>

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

using test::puzzleOf;
using test::words;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level04/walkthrough.txt";

// The walkthrough's taps of a puzzle, as the numbers of the places tapped.
std::vector<int> solutionOf(std::string_view label) {
    std::ifstream file(walkthrough);
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> step = words(line);
        if (step.size() > 3 && step[0] == label && step[2] == "tap") {
            std::vector<int> places;
            for (const std::string& tap : words(line.substr(line.find(':') + 1)))
                places.push_back(std::stoi(tap.substr(1)));
            return places;
        }
    }
    return {};
}

TEST(PerfumeryHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

TEST(PerfumeryPuzzles, EachIsSolvedFromItsStartByTheWalkthroughsMoves) {
    const Room perfumery = room();

    // The stopper tray: each jump is one that the tray allows, and a single stopper is left where its card shows.
    const PegJumpRules& tray = puzzleOf<PegJump>(perfumery, "zoom13").rules();
    Layout stoppers = tray.start;
    EXPECT_FALSE(tray.solved(stoppers));
    const std::vector<int> jumps = solutionOf("zoom13");
    ASSERT_EQ(jumps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < jumps.size(); tap += 2) {
        ASSERT_TRUE(tray.over(stoppers, jumps[tap], jumps[tap + 1])) << jumps[tap] << " to " << jumps[tap + 1];
        stoppers = tray.jumped(stoppers, jumps[tap], jumps[tap + 1]);
    }
    EXPECT_TRUE(tray.solved(stoppers));
    // A stopper may not step into a neighbouring hole, nor jump over a hole.
    EXPECT_FALSE(tray.over(tray.start, 2, 3));
    EXPECT_FALSE(tray.over(tray.start, 4, 6));

    const GapSlideRules& frame = puzzleOf<GapSlide>(perfumery, "zoom19").rules();
    Layout panes = frame.start;
    EXPECT_FALSE(frame.solved(panes));
    for (const int position : solutionOf("zoom19")) {
        const std::optional<int> gap = frame.destination(panes, position);
        ASSERT_TRUE(gap) << position;
        panes = exchanged(panes, position, *gap);
    }
    EXPECT_TRUE(frame.solved(panes));

    const PressRules& organ = puzzleOf<PressSequence>(perfumery, "zoom15").rules();
    int entered = 0;
    for (const int bottle : solutionOf("zoom15")) entered = organ.after(entered, bottle);
    EXPECT_TRUE(organ.solved(entered));
}

struct QoLevel4 : testing::Test, test::LevelRig {
    QoLevel4() : LevelRig(makeLevel, room(), draw()) {}
};

// The painted cold frame hides the safe: until its rose is whole the glasshouse shows the frame, and then the safe.
TEST_F(QoLevel4, TheSolvedColdFrameGivesWayToTheSafe) {
    resume("main3");
    tap("zoom19");
    wait();
    EXPECT_EQ(screen(), "zoom19");

    resume("main3", {"i11_hit", "puz7_Corrected"});
    tap("zoom21");
    wait();
    EXPECT_EQ(screen(), "zoom21");
    EXPECT_FALSE(gameMc.find("zoom19"));
}

// The blotter's gems come up under the atomiser's mist, and stay on every later visit.
TEST_F(QoLevel4, TheBlotterKeepsItsInkOnceSprayed) {
    resume("zoom20", {}, {atomiser.id});
    EXPECT_FALSE(gameMc["m3zoom20.clue"].visible());
    use(atomiser.id, "m3zoom20");
    wait();
    EXPECT_TRUE(is("clue_saw6"));
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());

    resume("zoom20", {"i9_hit", "clue_saw6"});
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());
}

TEST_F(QoLevel4, TheScentOrganRefusesAWrongBottleAndOpensForTheCardsOrder) {
    resume("zoom15", "clue_saw4");
    tap("m2zoom15.n1");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    for (const char* bottle : {"m2zoom15.n3", "m2zoom15.n1", "m2zoom15.n4", "m2zoom15.n2"}) {
        tap(bottle);
        wait(400ms);
    }
    EXPECT_TRUE(is("puz5_Corrected"));
}

}  // namespace
}  // namespace vantorels::levels::qo::level04
