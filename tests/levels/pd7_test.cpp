// The customs house's three puzzles can be solved from their start, every hint asks for a step that can be taken, and
// the ring's ledger opens only to the word of the clerks' ledger, which ends the level.
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level07/puzzles.h"
#include "levels/pd/level07/room.h"
#include "levels/pd_cut_scenes.h"
#include "source_folder.h"

namespace vantorels::levels::pd::level07 {

movie::Movie draw();

namespace {

TEST(CustomsPuzzles, EachIsSolvedFromItsStartAndOnlyAtItsEnd) {
    const PairRules pairs = dockets().rules();
    PairRules::Table table;
    for (const int card : {1, 6, 2, 4, 3, 8, 5, 7}) {
        EXPECT_FALSE(pairs.solved(table));
        table = pairs.pressed(table, card);
    }
    EXPECT_TRUE(pairs.solved(table));

    const PressRules keys = vaultKeys().rules();
    int entered = 0;
    for (const int key : {4, 2, 5, 1, 3}) {
        EXPECT_FALSE(keys.solved(entered));
        entered = keys.after(entered, key);
    }
    EXPECT_TRUE(keys.solved(entered));
    EXPECT_EQ(keys.after(2, 1), 0) << "a wrong key empties the entry";

    // Each tap names the place of a tile beside the gap, which slides into it.
    const GapSlideRules tiles = crestTiles().rules();
    Layout crest = tiles.start;
    for (const int place : {6, 9, 8, 5, 2, 1, 4, 5, 2, 1, 4, 5, 8, 9}) {
        EXPECT_FALSE(tiles.solved(crest));
        const std::optional<int> to = tiles.destination(crest, place);
        ASSERT_TRUE(to) << "the tile at " << place << " cannot move";
        std::swap(crest[place - 1], crest[*to - 1]);
    }
    EXPECT_TRUE(tiles.solved(crest));
}

TEST(CustomsHints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/pd/level07/walkthrough.txt", "main1", true);
}

struct PrandelLevel7 : testing::Test, test::LevelRig {
    PrandelLevel7() : LevelRig(makeLevel, room(), draw()) {}
};

// The ring's ledger, laid on the stand, opens only to the letters of the clerks' ledger, and the closing scene plays.
TEST_F(PrandelLevel7, TheOpeningHandsOnToTheMenuWhichBeginsPlayInTheHall) {
    test::expectOpeningHandsOnTo(*this, "main1");
}

TEST_F(PrandelLevel7, TheRingsLedgerOpensToItsWordAndEndsTheLevel) {
    resume("zoom15", {"vault_lit", "ledger_read"}, {ringLedger.id});
    use(ringLedger.id, "standmc");
    wait();
    ASSERT_TRUE(is("ledger_laid"));
    turnDials("standmc.n", {3, 7, 4, 5});
    tap("standmc.lock1");
    wait();
    EXPECT_FALSE(is("ledger_open"));

    resume("zoom15", {"vault_lit", "ledger_read", "ledger_laid"});
    turnDials("standmc.n", {3, 7, 4, 4});
    tap("standmc.lock1");
    wait(5s);
    EXPECT_TRUE(is("ledger_open"));
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

}  // namespace
}  // namespace vantorels::levels::pd::level07
