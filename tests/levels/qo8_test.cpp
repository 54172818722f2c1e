// The rules of Qo level 8 that its walkthrough does not reach: the feed plate and the weighing case on their rules
// alone, the loupe that serves two clues in either order, and the cage and the hatch that keep their ways shut.
#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level08/room.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level08 {

movie::Movie draw();

namespace {

using test::puzzleOf;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level08/walkthrough.txt";

TEST(MintHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

// The gate lever only trades the two coins under the gate, and the plate lever carries every coin a place on, so
// that six turns bring the plate back to where it was.
TEST(MintPuzzles, TheFeedPlateTurnsWholeAndTradesOnlyAtItsGate) {
    const Room mint = room();
    const RingRules& plate = puzzleOf<RingTurn>(mint, "zoom14").rules();
    const Layout start = plate.start;
    EXPECT_EQ(plate.turned(start, 2), (Layout{2, 1, 4, 3, 5, 6}));
    Layout turned = start;
    for (int turn = 0; turn < 6; ++turn) {
        turned = plate.turned(turned, 1);
        EXPECT_EQ(turned == start, turn == 5);
    }
    // The two coins out of place are not under the gate: the plate has to carry them there and back.
    EXPECT_FALSE(plate.solved(plate.turned(start, 2)));
}

// Every weight moves its gauges a step, round past the last mark to the first; no single weight sets all three.
TEST(MintPuzzles, TheWeighingCaseNeedsAllThreeWeights) {
    const Room mint = room();
    const CoupledRules& weights = puzzleOf<CoupledDials>(mint, "zoom16").rules();
    EXPECT_EQ(weights.pressed(weights.start, 2), (Layout{2, 2, 2}));
    Layout wrapped = weights.start;
    for (int press = 0; press < 6; ++press) wrapped = weights.pressed(wrapped, 1);
    EXPECT_EQ(wrapped, weights.start);
    for (int weight = 1; weight <= 3; ++weight) {
        Layout only = weights.start;
        for (int press = 0; press < 6; ++press) {
            only = weights.pressed(only, weight);
            EXPECT_FALSE(weights.solved(only)) << "weight " << weight;
        }
    }
}

struct QoLevel8 : testing::Test, test::LevelRig {
    QoLevel8() : LevelRig(makeLevel, room(), draw()) {}
};

// The loupe brings out the card's hours and the bar's hallmarks, in either order, and is spent only after both.
TEST_F(QoLevel8, TheLoupeServesBothCluesInEitherOrder) {
    resume("zoom20", {clockCard.flag}, {loupe.id});
    EXPECT_FALSE(gameMc["m3zoom20.clue"].visible());
    use(loupe.id, "m3zoom20");
    wait();
    EXPECT_TRUE(is("clue_saw6"));
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());
    EXPECT_EQ(inventory(), (std::vector<int>{loupe.id}));

    resume("main4", {"i3_hit2", "clue_saw6", clockCard.flag}, {loupe.id, clockCard.id});
    tap(slotOf(clockCard.id));
    wait();
    ASSERT_EQ(screen(), "iner3");
    use(loupe.id, "iner3mc");
    wait();
    EXPECT_TRUE(is("clue_saw2"));
    EXPECT_EQ(inventory(), (std::vector<int>{clockCard.id}));

    // Once seen, the hallmarks stay on the bar.
    resume("zoom20", {"i3_hit1", "i3_hit2", "clue_saw6"});
    EXPECT_TRUE(gameMc["m3zoom20.clue"].visible());
}

// The cage hides the balance and the hatch the laboratory: neither way opens before its deed.
TEST_F(QoLevel8, TheStrongroomKeepsItsWaysShutUntilTheirDeeds) {
    resume("main3", {}, {goldBar.id});
    tap("zoom19");
    wait();
    EXPECT_EQ(screen(), "zoom19");

    resume("main3", {"i5_hit"});
    tap("zoom7");
    wait();
    EXPECT_EQ(screen(), "zoom7");

    resume("main3", {"i5_hit", "i6_hit", "i11_hit"});
    tap("zoom10");
    wait();
    EXPECT_EQ(screen(), "zoom10");
    EXPECT_FALSE(gameMc.find("zoom19"));
}

}  // namespace
}  // namespace vantorels::levels::qo::level08
