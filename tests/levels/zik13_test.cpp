// The star in the crypt's floor, by its rules alone, and Continue once the necklace is found: what the walkthrough
// does not reach.
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level13/room.h"

namespace vantorels::levels::zik::level13 {

movie::Movie draw();

namespace {

struct Zik13 : testing::Test, test::LevelRig {
    Zik13() : LevelRig(makeLevel, room(), draw()) {}
};

// A game saved between taking the necklace and the completion screen goes on into the ending: the case box where it
// lay is not shown again, and neither is any other screen.
TEST_F(Zik13, ContinueWithTheNecklaceTakenGoesStraightToTheEnding) {
    for (const std::string left : {"zoom15", "main2", "zoom9"}) {
        SCOPED_TRACE(left);
        resume(left, {necklace.flag, "puzzlesolved71", "i21_hit", "puzzlesolved35"}, {necklace.id});
        EXPECT_EQ(screen(), "zoom23");
        wait(4s);
        EXPECT_EQ(screen(), "cong");
    }
}

Layout played(Layout layout, const std::vector<std::pair<int, int>>& jumps) {
    const PegJumpRules rules = starRules();
    for (const auto& [from, to] : jumps) {
        if (!rules.over(layout, from, to)) ADD_FAILURE() << from << " to " << to << " is refused";
        layout = rules.jumped(layout, from, to);
    }
    return layout;
}

TEST(Zik13Star, EightJumpsLeaveTheSealAloneAndSolveIt) {
    const PegJumpRules rules = starRules();
    const Layout end = played(rules.start, {{5, 3}, {10, 4}, {1, 7}, {2, 4}, {4, 10}, {9, 3}, {10, 6}, {6, 1}});
    EXPECT_TRUE(rules.solved(end));
    EXPECT_EQ(end[0], Seal);
    // A lone token is not the goal: the seal must be the one left.
    Layout token(10, Empty);
    token[4] = Token;
    EXPECT_FALSE(rules.solved(token));
}

TEST(Zik13Star, AJumpRunsAlongALineOverATokenIntoAnEmptyCell) {
    const PegJumpRules rules = starRules();
    const Layout start = rules.start;  // the seal on 2, cell 3 empty
    EXPECT_EQ(rules.over(start, 5, 3), 4);
    EXPECT_FALSE(rules.over(start, 1, 3));            // a step, not a jump
    EXPECT_FALSE(rules.over(start, 4, 2));            // onto the seal
    EXPECT_FALSE(rules.over(start, 6, 1));            // over the empty cell 3, and onto a token
    EXPECT_FALSE(rules.over(start, 7, 3));            // not on one line
    const Layout afterOne = played(start, {{5, 3}});  // 5 and 4 now empty
    EXPECT_FALSE(rules.over(afterOne, 3, 5));         // over the empty cell 4
    // The seal is never jumped, but jumps itself.
    Layout sealBetween(10, Empty);
    sealBetween[0] = Token;
    sealBetween[2] = Seal;
    EXPECT_FALSE(rules.over(sealBetween, 1, 6));
    EXPECT_EQ(rules.over(played(start, {{5, 3}}), 2, 4), 3);
}

}  // namespace
}  // namespace vantorels::levels::zik::level13
