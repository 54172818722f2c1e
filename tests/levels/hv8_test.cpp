// The rules of Holvane level 8 that its walkthrough does not reach, and its boards solved on their rules alone.
#include <gtest/gtest.h>

#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/hint_reach.h"
#include "levels/hv/framework/level.h"
#include "levels/hv/level08/room.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/shift.h"
#include "source_folder.h"

namespace vantorels::levels::hv::level08 {

movie::Movie draw();

namespace {

using test::words;

struct HolvaneLevel8 : testing::Test, test::LevelRig {
    HolvaneLevel8() : LevelRig(makeLevel, room(), draw()) {}

    bool chestOpensWith(const Needs& seen) {
        resume("zoom3", seen);
        turnDials("chest.n", {7, 3, 8, 9});
        tap("chest.lock1");
        wait();
        return is("chest_open");
    }
};

// Both picture boards are won by what their tiles show, so no two of their pictures may look alike.
// The niches say how many make a family, show a family being found as it grows, and answer a stranger in red with
// every plaque of the turn face up, before they turn back; a family found stays in sight, out of play.
TEST_F(HolvaneLevel8, TheNichesCountEachFamilyAndAnswerEveryTurn) {
    resume("zoom14");
    wait();
    const auto at = [this](const std::string& clip) { return (*this)["niches." + clip]; };
    EXPECT_EQ(at("tally1").frameCount(), 4) << "three plaques to a family";
    EXPECT_EQ(at("tally1").frame(), 1);
    tap("niches.n1");
    tap("niches.n6");
    EXPECT_EQ(at("tally1").frame(), 3);
    for (const std::string card : {"n1", "n6"}) {
        ASSERT_TRUE(at(card).glowing()) << card;
        EXPECT_NE(at(card).glow()->color, refusalColour) << card;
    }
    tap("niches.n2");
    wait(700ms);
    for (const std::string card : {"n1", "n6", "n2"}) {
        EXPECT_EQ(at(card).frame(), 2) << card;
        ASSERT_TRUE(at(card).glowing()) << card;
        EXPECT_EQ(at(card).glow()->color, refusalColour) << card;
    }
    wait(1s);
    EXPECT_EQ(at("n2").frame(), 1);
    EXPECT_FALSE(at("n2").glowing());
    EXPECT_EQ(at("tally1").frame(), 1);

    // A stranger is a miss at once, though the turn is not yet three.
    tap("niches.n3");
    tap("niches.n4");
    EXPECT_EQ(at("n4").frame(), 2);
    wait(1s);
    EXPECT_EQ(at("n3").frame(), 1);

    for (const std::string card : {"n1", "n6", "n11"}) tap("niches." + card);
    wait(1s);
    EXPECT_EQ(at("n11").frame(), 3);
    EXPECT_TRUE(at("n11").visible());
    EXPECT_EQ(at("tally1").frame(), 4);
    EXPECT_EQ(at("s1").frame(), 2);
    tap("niches.n1");
    tap("niches.n2");
    tap("niches.n8");
    EXPECT_EQ(at("tally2").frame(), 3) << "a found plaque tapped again takes no part in the turn";
}

TEST_F(HolvaneLevel8, NoTwoPicturesOfABoardLookAlike) {
    resume("zoom15");
    wait();
    expectNoTwoPicturesAlike("plan.i1", 8);
    resume("zoom12");
    wait();
    expectNoTwoPicturesAlike("tomb.i1", 9);
    expectNoPictureATurnOfAnother("tomb.i1", 9);
}

// The word is spread over four graves, and the chest takes it only once every one of them has been read.
TEST_F(HolvaneLevel8, TheSextonsChestWaitsForAllFourEpitaphs) {
    EXPECT_FALSE(chestOpensWith({"epitaph1_read", "epitaph2_read", "epitaph3_read"}));
    EXPECT_TRUE(chestOpensWith(numbered("epitaph", 1, 4, "_read")));
}

// The lantern from the ossuary is cold: the stair's bracket refuses it until it has been lit at the eternal flame.
TEST_F(HolvaneLevel8, TheStairTakesOnlyTheLitLantern) {
    resume("zoom11", {"ossuary_open", "lantern_taken"}, {darkLantern.id});
    use(darkLantern.id, "stair");
    wait();
    EXPECT_FALSE(is("stair_lit"));
    EXPECT_EQ(inventory(), std::vector<int>{darkLantern.id});

    resume("zoom11", {"lantern_lit", "litlantern_taken"}, {litLantern.id});
    use(litLantern.id, "stair");
    wait();
    EXPECT_TRUE(is("stair_lit"));
}

// Each seal has its own place on the crypt door, the one chalked with its emblem.
TEST_F(HolvaneLevel8, EachSealGoesOnlyToItsOwnPlace) {
    resume("zoom13", {}, {moonSeal.id, ravenSeal.id});
    use(moonSeal.id, "door.s4");
    wait();
    EXPECT_FALSE(is("seal4_set"));
    EXPECT_FALSE(is("seal1_set")) << "a seal let go over another's hollow is refused, not sent to its own";
    use(ravenSeal.id, "door.s4");
    wait();
    EXPECT_TRUE(is("seal4_set"));
}

TEST(HolvaneLevel8Boards, EachIsSolvedFromItsStartByTheWalkthroughsMoves) {
    const Room level = room();

    const PairRules& niches = test::puzzleOf<PairMatch>(level, "zoom14").rules();
    PairRules::Table table;
    for (const std::string& card : words("n1 n6 n11 n2 n8 n9 n3 n7 n12 n4 n5 n10"))
        table = niches.pressed(table, std::stoi(card.substr(1)));
    EXPECT_TRUE(niches.solved(table));
    // Two of a family and a stranger are a miss: the family is not found, and the three turn back.
    PairRules::Table miss;
    for (const int card : {1, 6, 2}) miss = niches.pressed(miss, card);
    EXPECT_TRUE(miss.found.empty());

    const GapSlideRules& plan = test::puzzleOf<GapSlide>(level, "zoom15").rules();
    Layout tiles = plan.start;
    for (const std::string& tap : words("i8 i5 i2 i3 i6 i5 i4 i7 i8 i9")) {
        const int from = std::stoi(tap.substr(1));
        const std::optional<int> to = plan.destination(tiles, from);
        ASSERT_TRUE(to) << tap;
        std::swap(tiles.at(from - 1), tiles.at(*to - 1));
    }
    EXPECT_TRUE(plan.solved(tiles));

    const ShiftRules& lid = test::puzzleOf<Shift>(level, "zoom12").rules();
    Layout squares = lid.start;
    for (const std::string& tap : words("d1 r3 r2 r1 r1"))
        squares = lid.shifted(squares, tap[0] == 'd' ? ShiftRules::Way::Down : ShiftRules::Way::Right, tap[1] - '1');
    EXPECT_TRUE(lid.solved(squares));
}

TEST(HolvaneLevel8Hints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/hv/level08/walkthrough.txt", "main1", true);
}

}  // namespace
}  // namespace vantorels::levels::hv::level08
