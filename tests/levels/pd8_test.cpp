// The salvage's three puzzles can be solved from their start, every hint asks for a step that can be taken, and the
// ring's cargo laid in the lifting basket ends the level with its closing scene.
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level08/puzzles.h"
#include "levels/pd/level08/room.h"
#include "levels/pd_cut_scenes.h"
#include "source_folder.h"

namespace vantorels::levels::pd::level08 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

TEST(SalvagePuzzles, EachIsSolvedFromItsStartAndOnlyAtItsEnd) {
    const PairRules tags = cargoTags().rules();
    PairRules::Table table;
    for (const int tag : {1, 5, 2, 7, 3, 8, 4, 6}) {
        EXPECT_FALSE(tags.solved(table));
        table = tags.pressed(table, tag);
    }
    EXPECT_TRUE(tags.solved(table));

    // The two rings share the manifold's middle side, so turning one carries heads into the other.
    const RingRules valves = bellValves().rules();
    Layout heads = valves.start;
    for (const int ring : {1, 2, 1, 1, 2}) {
        EXPECT_FALSE(valves.solved(heads));
        heads = valves.turned(heads, ring);
    }
    EXPECT_TRUE(valves.solved(heads));

    // Each tap names the place of a crate beside the gap, which slides into it.
    const GapSlideRules crates = sunkenCrates().rules();
    Layout rack = crates.start;
    for (const int place : {8, 5, 6, 3, 2, 1, 4, 5, 8, 9}) {
        EXPECT_FALSE(crates.solved(rack));
        const std::optional<int> to = crates.destination(rack, place);
        ASSERT_TRUE(to) << "the crate at " << place << " cannot move";
        std::swap(rack[place - 1], rack[*to - 1]);
    }
    EXPECT_TRUE(crates.solved(rack));
}

TEST(SalvageHints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/pd/level08/walkthrough.txt", "main1", true);
}

struct PrandelLevel8 : testing::Test, test::LevelRig {
    PrandelLevel8() : LevelRig(makeLevel, room(), draw()) {}
};

// The basket takes only the ring's cargo; once it is in, the bell's closing scene plays and hands on to the menu.
TEST_F(PrandelLevel8, TheCargoInTheBasketEndsTheLevel) {
    resume("zoom16", {"seabed_lit"}, {crowbar.id, cargo.id});
    use(crowbar.id, "basketmc");
    wait();
    EXPECT_FALSE(is("cargo_lifted"));
    EXPECT_THAT(inventory(), ElementsAre(crowbar.id, cargo.id));

    use(cargo.id, "basketmc");
    wait(5s);
    EXPECT_TRUE(is("cargo_lifted"));
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

// The strongbox's key is seen in its lock, turned, well after the drop, before the dials that it frees come up.
TEST_F(PrandelLevel8, TheKeyIsSeenTurnedBeforeTheDialsCome) {
    resume("zoom15", {"seabed_lit"}, {boxKey.id});
    use(boxKey.id, "boxmc");
    wait(700ms);
    EXPECT_FALSE(gameMc["boxmc"].find("n1")) << "the dials are up while the key should still be seen";
    wait(2s);
    EXPECT_TRUE(gameMc["boxmc"].find("n1"));
}

// Once the net is cut, the crate's planks keep the crowbar's chalked place, on every visit and not only as the ropes
// fall: a place seen once and gone on the way back was taken for a crate that had changed.
TEST_F(PrandelLevel8, TheCratesPlanksShowTheCrowbarsPlaceOnEveryVisit) {
    resume("zoom13", {"seabed_lit", "net_cut"}, {crowbar.id});
    wait();
    EXPECT_THAT(test::showingPlaces(gameMc["casemc"]), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace vantorels::levels::pd::level08
