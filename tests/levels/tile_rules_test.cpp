#include <gmock/gmock.h>

#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels {
namespace {

using testing::UnorderedElementsAre;

TEST(GridLinks, JoinSideNeighboursAndDoNotWrapRoundARow) {
    const Links links = gridLinks(3, 2);
    EXPECT_THAT(links[1], UnorderedElementsAre(1, 3, 5));
    EXPECT_THAT(links[2], UnorderedElementsAre(2, 6));
    EXPECT_THAT(links[3], UnorderedElementsAre(1, 5));
}

TEST(GapSlideRules, ATileMovesToTheFirstOfItsLinksThatIsEmpty) {
    const GapSlideRules rules{.links = {{2}, {1, 4, 3}, {2, 4}, {2, 3}}, .gap = 9};
    const Layout twoGaps{1, 2, 9, 9};
    EXPECT_EQ(rules.destination(twoGaps, 2), 4);
    EXPECT_EQ(rules.destination(twoGaps, 1), std::nullopt) << "no gap beside it";
    EXPECT_EQ(rules.destination(twoGaps, 3), std::nullopt) << "it is a gap itself";
}

TEST(GapSlideRules, ATileThatMovesOnGoesBackOnlyIfItMust) {
    const GapSlideRules row{.links = gridLinks(3, 1), .gap = 9, .movesOn = true};
    EXPECT_EQ(row.destination({9, 1, 9}, 2, /*vacated=*/1), 3);
    EXPECT_EQ(row.destination({9, 1, 2}, 2, /*vacated=*/1), 1);
}

TEST(SwapRules, TwoDifferentTilesSwapIfLinkedOrIfThereAreNoLinks) {
    const SwapRules row{.links = gridLinks(3, 1)};
    EXPECT_TRUE(row.allows(2, 1));
    EXPECT_FALSE(row.allows(1, 3));
    EXPECT_TRUE(SwapRules{}.allows(1, 3));
    EXPECT_FALSE(SwapRules{}.allows(2, 2));
}

TEST(SwapRules, AnyOfTheGoalsSolvesIt) {
    const SwapRules rules{.goal = {1, 2, 3}, .alsoGoals = {{3, 2, 1}}};
    EXPECT_TRUE(rules.solved({1, 2, 3}));
    EXPECT_TRUE(rules.solved({3, 2, 1}));
    EXPECT_FALSE(rules.solved({2, 1, 3}));
}

TEST(ShiftRules, OneLineMovesByOneCellAndWrapsRound) {
    using enum ShiftRules::Way;
    const ShiftRules rules{.columns = 4, .start = inOrder(12)};
    EXPECT_EQ(rules.shifted(rules.start, Left, 1), (Layout{1, 2, 3, 4, 6, 7, 8, 5, 9, 10, 11, 12}));
    EXPECT_EQ(rules.shifted(rules.start, Right, 2), (Layout{1, 2, 3, 4, 5, 6, 7, 8, 12, 9, 10, 11}));
    EXPECT_EQ(rules.shifted(rules.start, Down, 0), (Layout{9, 2, 3, 4, 1, 6, 7, 8, 5, 10, 11, 12}));
    EXPECT_EQ(rules.shifted(rules.start, Up, 3), (Layout{1, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 4}));

    // A start made by shifting the goal, before the start is set, moves its columns as well as its rows.
    const ShiftRules fromGoal{.columns = 3, .goal = inOrder(9)};
    EXPECT_EQ(fromGoal.shifted(fromGoal.goal, Down, 0), (Layout{7, 2, 3, 1, 5, 6, 4, 8, 9}));
}

TEST(ShiftButtons, ArrowsNameEachLineByItsWayFromOne) {
    using enum ShiftRules::Way;
    const ShiftButtons arrows = ShiftButtons::arrows();
    EXPECT_EQ(arrows.name(Left, 1), "l2");
    EXPECT_EQ(arrows.name(Up, 0), "u1");
    EXPECT_EQ(arrows.name(Right, 2), "r3");
    EXPECT_EQ(arrows.name(Down, 2), "d3");
}

}  // namespace
}  // namespace vantorels::levels
