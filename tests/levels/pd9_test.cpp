// Prandel 9 begins in the burnt warehouse with no cut-scene; its three puzzles can be solved from their start, every
// hint asks for a step that can be taken, and the ring's book chest opens only to the word of the burnt page.
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level09/puzzles.h"
#include "levels/pd/level09/room.h"
#include "levels/pd_cut_scenes.h"
#include "source_folder.h"

namespace vantorels::levels::pd::level09 {

movie::Movie draw();

namespace {

using Way = ShiftRules::Way;

TEST(WarehousePuzzles, EachIsSolvedFromItsStartAndOnlyAtItsEnd) {
    const PairRules tags = keyTags().rules();
    PairRules::Table board;
    for (const int tag : {1, 5, 2, 7, 3, 8, 4, 6}) {
        EXPECT_FALSE(tags.solved(board));
        board = tags.pressed(board, tag);
    }
    EXPECT_TRUE(tags.solved(board));

    const SwapRules pieces = burntPage().rules();
    EXPECT_FALSE(pieces.allows(1, 5)) << "only pieces side by side or one above the other change places";
    Layout page = pieces.start;
    for (const auto& [first, second] : std::vector<std::pair<int, int>>{{1, 4}, {5, 6}, {8, 9}, {2, 5}}) {
        EXPECT_FALSE(pieces.solved(page));
        ASSERT_TRUE(pieces.allows(first, second));
        std::swap(page[first - 1], page[second - 1]);
    }
    EXPECT_TRUE(pieces.solved(page));

    const ShiftRules stencils = crateStencils().rules();
    Layout ends = stencils.start;
    for (const auto& [way, line] : std::vector<std::pair<Way, int>>{{Way::Right, 2}, {Way::Up, 0}, {Way::Left, 1}}) {
        EXPECT_FALSE(stencils.solved(ends));
        ends = stencils.shifted(ends, way, line);
    }
    EXPECT_TRUE(stencils.solved(ends));
}

TEST(WarehouseHints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/pd/level09/walkthrough.txt", "main1", true);
}

struct PrandelLevel9 : testing::Test, test::LevelRig {
    PrandelLevel9() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(PrandelLevel9, PlayBeginsInTheWarehouseWithoutAskingTheMenu) {
    test::expectPlayBeginsWithoutTheMenu(*this);
}

// The crate ends that the gull misses are plain but for the frame's edge, which runs along one side or round one
// corner: each bears a mark of its own, so that no end is another turned.
TEST_F(PrandelLevel9, NoCrateEndIsAnotherTurned) {
    resume("zoom16", {"cellar_lit", "crank_fitted"});
    wait();
    expectNoTwoPicturesAlike("rackmc.q1", 9);
    expectNoPictureATurnOfAnother("rackmc.q1", 9);
}

TEST_F(PrandelLevel9, TheBookChestOpensToTheWordOfTheBurntPageAndEndsTheLevel) {
    resume("zoom17", {"cellar_lit", "pages_whole", "chest_unlocked"});
    turnDials("bookchestmc.n", {3, 9, 4, 3});
    tap("bookchestmc.lock1");
    wait();
    EXPECT_FALSE(is("books_found"));

    resume("zoom17", {"cellar_lit", "pages_whole", "chest_unlocked"});
    turnDials("bookchestmc.n", {3, 9, 4, 4});
    tap("bookchestmc.lock1");
    wait(5s);
    EXPECT_TRUE(is("books_found"));
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

}  // namespace
}  // namespace vantorels::levels::pd::level09
