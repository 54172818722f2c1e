// The sea fort's three puzzles can be solved from their start, every hint asks for a step that can be taken, play
// begins at the gate with no cut-scene, and the handcuffs on the chief end the case's story.
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level12/puzzles.h"
#include "levels/pd/level12/room.h"
#include "levels/pd_cut_scenes.h"
#include "source_folder.h"

namespace vantorels::levels::pd::level12 {

movie::Movie draw();

namespace {

using testing::ElementsAre;
using Way = ShiftRules::Way;

TEST(SeaFortPuzzles, EachIsSolvedFromItsStartAndOnlyAtItsEnd) {
    const RingRules rings = magazineRings().rules();
    Layout crest = rings.start;
    for (const int ring : {1, 2, 2, 1}) {
        EXPECT_FALSE(rings.solved(crest));
        crest = rings.turned(crest, ring);
    }
    EXPECT_TRUE(rings.solved(crest));

    const ShiftRules rack = shotRack().rules();
    Layout shot = rack.start;
    for (const auto& [way, line] : std::vector<std::pair<Way, int>>{{Way::Right, 2}, {Way::Up, 1}, {Way::Left, 0}}) {
        EXPECT_FALSE(rack.solved(shot));
        shot = rack.shifted(shot, way, line);
    }
    EXPECT_TRUE(rack.solved(shot));

    // Each tap names the place of a square beside the gap, which slides into it.
    const GapSlideRules squares = gullPanel().rules();
    Layout gull = squares.start;
    for (const int place : {2, 5, 8, 7, 4, 5, 6, 9}) {
        EXPECT_FALSE(squares.solved(gull));
        const std::optional<int> to = squares.destination(gull, place);
        ASSERT_TRUE(to) << "the square at " << place << " cannot move";
        std::swap(gull[place - 1], gull[*to - 1]);
    }
    EXPECT_TRUE(squares.solved(gull));
}

TEST(SeaFortHints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/pd/level12/walkthrough.txt", "main1", true);
}

struct PrandelLevel12 : testing::Test, test::LevelRig {
    PrandelLevel12() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(PrandelLevel12, PlayBeginsAtTheGateWithNoCutScene) {
    test::expectPlayBeginsWithoutTheMenu(*this);
}

// The desk's feather lock wants the black feather's pattern in the bare third place of the chart, not a guess at it.
TEST_F(PrandelLevel12, TheDeskOpensOnlyToTheChartWithTheBlackFeatherPinned) {
    resume("zoom13", {"feather_pinned"});
    turnDials("deskmc.n", {3, 6, 1, 2});
    tap("deskmc.lock1");
    wait();
    EXPECT_FALSE(is("desk_open"));

    resume("zoom13", {"feather_pinned"});
    turnDials("deskmc.n", {3, 6, 8, 2});
    tap("deskmc.lock1");
    wait();
    EXPECT_TRUE(is("desk_open"));
}

// The handcuffs on the chief play the closing scene, and the menu then counts the level finished.
TEST_F(PrandelLevel12, TheHandcuffsOnTheChiefEndTheCase) {
    resume("zoom16", {"bridge_down", "gull_whole", "panel_open"}, {handcuffs.id});
    use(handcuffs.id, "chiefmc");
    wait(5s);
    EXPECT_TRUE(is("chief_caught"));
    test::expectClosingSceneHandsOnToTheMenu(*this);

    gameMc.gotoAndStop("cong");
    EXPECT_THAT(calls, ElementsAre("add_promo", "More_object"));
}

}  // namespace
}  // namespace vantorels::levels::pd::level12
