// The freighter's three puzzles can be solved from their start, the crane moves a container only onto a neighbour,
// every hint asks for a step that can be taken, the opening hands on to play on deck, and the reefer opens only to the
// manifest's codes, which ends the level.
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level10/puzzles.h"
#include "levels/pd/level10/room.h"
#include "levels/pd_cut_scenes.h"
#include "source_folder.h"

namespace vantorels::levels::pd::level10 {

movie::Movie draw();

namespace {

TEST(FreighterPuzzles, EachIsSolvedFromItsStartAndOnlyAtItsEnd) {
    const PairRules pairs = portCards().rules();
    PairRules::Table table;
    for (const int card : {1, 5, 2, 7, 3, 8, 4, 6}) {
        EXPECT_FALSE(pairs.solved(table));
        table = pairs.pressed(table, card);
    }
    EXPECT_TRUE(pairs.solved(table));

    const SwapRules stack = containerStack().rules();
    Layout bays = stack.start;
    for (const auto& [first, second] : std::vector<std::pair<int, int>>{{1, 2}, {5, 6}, {4, 7}, {8, 9}}) {
        EXPECT_FALSE(stack.solved(bays));
        ASSERT_TRUE(stack.allows(first, second)) << first << " and " << second;
        bays = exchanged(bays, first, second);
    }
    EXPECT_TRUE(stack.solved(bays));

    const PressRules power = reeferPower().rules();
    int entered = 0;
    for (const int key : {3, 1, 4, 2}) {
        EXPECT_FALSE(power.solved(entered));
        entered = power.after(entered, key);
    }
    EXPECT_TRUE(power.solved(entered));
    EXPECT_EQ(power.after(2, 1), 0) << "a wrong switch empties the entry";
}

// The crane sets a container down beside or above its own place, never across the stack or corner to corner.
TEST(FreighterPuzzles, TheCraneSwapsOnlyNeighbours) {
    const SwapRules stack = containerStack().rules();
    EXPECT_TRUE(stack.allows(2, 5));
    EXPECT_FALSE(stack.allows(1, 3));
    EXPECT_FALSE(stack.allows(1, 5));
    EXPECT_FALSE(stack.allows(3, 7));
}

TEST(FreighterHints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/pd/level10/walkthrough.txt", "main3", true);
}

struct PrandelLevel10 : testing::Test, test::LevelRig {
    PrandelLevel10() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(PrandelLevel10, TheOpeningHandsOnToTheMenuWhichBeginsPlayOnDeck) {
    test::expectOpeningHandsOnTo(*this, "main3");
}

TEST_F(PrandelLevel10, TheReeferOpensToTheManifestsCodesAndEndsTheLevel) {
    resume("zoom15", {"power_on", "manifest_read"}, {reeferHandle.id});
    use(reeferHandle.id, "reefermc");
    wait();
    ASSERT_TRUE(is("handle_fitted"));
    turnDials("reefermc.n", {5, 2, 7, 4});
    tap("reefermc.lock1");
    wait();
    EXPECT_FALSE(is("reefer_open"));

    resume("zoom15", {"power_on", "manifest_read", "handle_fitted"});
    turnDials("reefermc.n", {5, 2, 7, 3});
    tap("reefermc.lock1");
    wait(5s);
    EXPECT_TRUE(is("reefer_open"));
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

// The stowage plan let go on the stack's card is put with its own clue, whether or not it has been read: it is
// refused, as the stack never takes it, but the card lights as the plan's own place, and the plan is not spent. The
// logbook, another lock's clue, is refused there with no card lit.
TEST_F(PrandelLevel10, ThePlanLetGoOnTheStacksCardLightsTheCard) {
    for (const auto& [read, card] : {std::pair{true, "stackmc.mcGoal"}, std::pair{false, "stackmc.mcAsked"}}) {
        SCOPED_TRACE(card);
        Needs flags{"crane_ready", stowagePlan.flag, logbook.flag};
        if (read) flags.flags.emplace_back("plan_read");
        resume("zoom6", flags, {stowagePlan.id, logbook.id});
        const int refusals = timesPlayed("refused");
        // The card takes no touch of its own: it is aimed at where it is drawn, beside the stack.
        const auto letGoOnCard = [this](int item) {
            const Point on{(*this)["stackmc"].bounds().right() + 90, 200};
            stage.pointerPress(slotOf(item));
            stage.pointerMove(on);
            stage.pointerRelease(on);
        };
        letGoOnCard(stowagePlan.id);
        wait(300ms);
        EXPECT_TRUE((*this)[card].glow().has_value()) << "the card does not answer";
        wait(3s);
        EXPECT_EQ(timesPlayed("refused"), refusals + 1);
        EXPECT_THAT(inventory(), testing::ElementsAre(stowagePlan.id, logbook.id));
        letGoOnCard(logbook.id);
        wait(300ms);
        EXPECT_EQ(timesPlayed("refused"), refusals + 2);
        EXPECT_FALSE((*this)[card].glow().has_value());
        wait();
    }
}

}  // namespace
}  // namespace vantorels::levels::pd::level10
