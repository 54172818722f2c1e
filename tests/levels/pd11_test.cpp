// The tavern's three puzzles can be solved from their start, every hint asks for a step that can be taken, play
// begins in the taproom with no cut-scene, and the informer talks only once both halves of his price are on the table.
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level11/puzzles.h"
#include "levels/pd/level11/room.h"
#include "levels/pd_cut_scenes.h"
#include "source_folder.h"

namespace vantorels::levels::pd::level11 {

movie::Movie draw();

namespace {

TEST(TavernPuzzles, EachIsSolvedFromItsStartAndOnlyAtItsEnd) {
    const PairRules pairs = cardPairs().rules();
    PairRules::Table table;
    for (const int card : {1, 5, 2, 7, 3, 8, 4, 6}) {
        EXPECT_FALSE(pairs.solved(table));
        table = pairs.pressed(table, card);
    }
    EXPECT_TRUE(pairs.solved(table));

    const PressRules bolts = trapdoorBolts().rules();
    int drawn = 0;
    for (const int bolt : {3, 5, 1, 4, 2}) {
        EXPECT_FALSE(bolts.solved(drawn));
        drawn = bolts.after(drawn, bolt);
    }
    EXPECT_TRUE(bolts.solved(drawn));
    EXPECT_EQ(bolts.after(1, 1), 0) << "a bolt out of turn shoots them all back";

    // Each tap names the place of a tile beside the gap, which slides into it.
    const GapSlideRules tiles = signTiles().rules();
    Layout sign = tiles.start;
    for (const int place : {8, 5, 2, 3, 6, 5, 4, 1, 2, 5, 8, 7, 4, 5, 6, 9}) {
        EXPECT_FALSE(tiles.solved(sign));
        const std::optional<int> to = tiles.destination(sign, place);
        ASSERT_TRUE(to) << "the tile at " << place << " cannot move";
        std::swap(sign[place - 1], sign[*to - 1]);
    }
    EXPECT_TRUE(tiles.solved(sign));
}

TEST(TavernHints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/pd/level11/walkthrough.txt", "main1", true);
}

struct PrandelLevel11 : testing::Test, test::LevelRig {
    PrandelLevel11() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(PrandelLevel11, PlayBeginsInTheTaproomWithoutAskingTheMenu) {
    test::expectPlayBeginsWithoutTheMenu(*this);
}

// The rum alone buys nothing; with the purse beside it the closing scene plays and hands on to the menu.
TEST_F(PrandelLevel11, TheInformerTalksOnlyOnceTheRumAndThePurseAreBothLaidDown) {
    resume("zoom16", {}, {rum.id, purse.id});
    use(rum.id, "informermc");
    wait(3s);
    EXPECT_TRUE(is("rum_paid"));
    EXPECT_FALSE(is("price_paid"));
    EXPECT_EQ(screen(), "zoom16");

    use(purse.id, "informermc");
    wait(5s);
    EXPECT_TRUE(is("price_paid"));
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

}  // namespace
}  // namespace vantorels::levels::pd::level11
