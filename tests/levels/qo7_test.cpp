// The rules of Qo level 7 that its walkthrough does not reach: the opera glasses that serve twice, in either order,
// the wall safe whose shapes they gather from two places, and the refusals of its solitaire and its mask cabinet.
#include <gtest/gtest.h>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level07/room.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level07 {

movie::Movie draw();

namespace {

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level07/walkthrough.txt";

TEST(MaskedBallHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

// Each jump of the walkthrough is one the board allows, and they leave one mask, on the tip.
TEST(MaskedBallPuzzles, TheSolitaireIsSolvedFromItsStartByLegalJumps) {
    const PegJumpRules rules = solitaireRules();
    Layout masks = rules.start;
    EXPECT_FALSE(rules.solved(masks));
    const std::vector<int> taps = test::boardTaps(walkthrough, "zoom19");
    ASSERT_FALSE(taps.empty());
    ASSERT_EQ(taps.size() % 2, 0U);
    for (std::size_t tap = 0; tap < taps.size(); tap += 2) {
        ASSERT_TRUE(rules.over(masks, taps[tap], taps[tap + 1])) << taps[tap] << " to " << taps[tap + 1];
        masks = rules.jumped(masks, taps[tap], taps[tap + 1]);
    }
    EXPECT_TRUE(rules.solved(masks));
    EXPECT_EQ(std::ranges::count(masks, 1), 1);
}

// The board is a triangle of four rows: a mask jumps along a row or down a slope, and only the tip is the goal.
TEST(MaskedBallPuzzles, TheSolitaireJumpsAlongTheTrianglesLinesAndEndsOnItsTip) {
    const PegJumpRules rules = solitaireRules();
    const Layout& start = rules.start;       // masks on 2, 3, 4, 5, 9 and 10
    EXPECT_EQ(rules.over(start, 4, 1), 2);   // up the left slope
    EXPECT_EQ(rules.over(start, 4, 6), 5);   // along a row
    EXPECT_EQ(rules.over(start, 10, 8), 9);  // along the foot
    EXPECT_FALSE(rules.over(start, 9, 7));   // over the empty 8
    EXPECT_FALSE(rules.over(start, 9, 2));   // onto a mask
    EXPECT_FALSE(rules.over(start, 10, 1));  // not on one line
    EXPECT_FALSE(rules.over(start, 7, 10));  // four apart

    Layout offTip(10, 2);
    offTip[4] = 1;
    EXPECT_FALSE(rules.solved(offTip));
}

struct QoLevel7 : testing::Test, test::LevelRig {
    QoLevel7() : LevelRig(makeLevel, room(), draw()) {}

    bool holdsGlasses() const { return std::ranges::count(inventory(), operaGlasses.id) == 1; }
};

// The glasses come back from whichever of the sign and the poster's mask they read first, and are put away after the
// other; each keeps what it showed.
TEST_F(QoLevel7, TheOperaGlassesServeTheSignAndTheMaskInEitherOrderAndThenAreSpent) {
    struct Use {
        std::string screen, place, read;
    };
    const Use sign{"zoom6", "m1zoom6", "i4_hit"};
    const Use mask{"zoom9", "m2zoom9", "i4_hit2"};
    for (const auto& [first, second] : {std::pair{sign, mask}, std::pair{mask, sign}}) {
        SCOPED_TRACE(first.screen + " first");
        resume(first.screen, {operaGlasses.flag}, {operaGlasses.id});
        use(operaGlasses.id, first.place);
        wait();
        EXPECT_TRUE(is(first.read));
        EXPECT_TRUE(holdsGlasses());

        resume(second.screen, {operaGlasses.flag, first.read}, {operaGlasses.id});
        use(operaGlasses.id, second.place);
        wait();
        EXPECT_TRUE(is({first.read, second.read}));
        EXPECT_FALSE(holdsGlasses());
    }
}

// The safe's four shapes are half on the sign across the canal and half on the mask: either half alone opens nothing.
TEST_F(QoLevel7, TheWallSafeOpensOnlyOnceBothHalvesOfItsShapesAreRead) {
    const std::vector<int> answer{6, 2, 4, 1};
    for (const char* half : {"i4_hit", "i4_hit2"}) {
        resume("zoom21", {half});
        turnDials("m3zoom21.n", answer);
        tap("m3zoom21.lock5");
        wait();
        EXPECT_FALSE(is("puz8_Corrected")) << half;
    }
    resume("zoom21", {"i4_hit", "i4_hit2"});
    turnDials("m3zoom21.n", answer);
    tap("m3zoom21.lock5");
    wait();
    EXPECT_TRUE(is("puz8_Corrected"));
}

TEST_F(QoLevel7, TheMaskCabinetRefusesAWrongMaskAndOpensForTheSketchedOrder) {
    resume("zoom20", "i8_hit");
    tap("m3zoom20.n1");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    for (const char* mask : {"m3zoom20.n3", "m3zoom20.n1", "m3zoom20.n4", "m3zoom20.n2"}) {
        tap(mask);
        wait(400ms);
    }
    EXPECT_TRUE(is("puz7_Corrected"));
}

// The fresco and the solitaire each take their missing piece and are ready at once: well within a second of the drop,
// the board is at rest with its Start over up, which comes with its card of its goal and rule.
TEST_F(QoLevel7, ABoardShowsItsCardAndStartOverJustAfterItsPieceGoesIn) {
    const struct {
        const char* label;
        const char* board;
        Item piece;
    } boards[] = {{"zoom2", "m1zoom2", frescoTile}, {"zoom19", "m3zoom19", maskPeg}};
    for (const auto& [label, board, piece] : boards) {
        resume(label, {}, {piece.id});
        use(piece.id, board);
        wait(700ms);
        const stage::Clip startOver = gameMc.find("btnrest");
        EXPECT_TRUE(startOver && startOver.showing()) << label;
    }
}

// A jump that the rules do not allow is refused on the live board too, visibly.
TEST_F(QoLevel7, TheSolitaireRefusesAJumpOverAHole) {
    resume("zoom19", {"i10_hit"});
    tap("m3zoom19.i9");
    tap("m3zoom19.i7");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_FALSE(is("puz6_Corrected"));
}

// A tap on another mask, while one is chosen, chooses that one: the next tap on a hole jumps it.
TEST_F(QoLevel7, ATapOnAnotherMaskChoosesIt) {
    resume("zoom19", {"i10_hit"});
    const int hole = solitaireRules().hole;
    const auto place = [this](int at) { return gameMc["m3zoom19.i" + std::to_string(at)].frame(); };
    tap("m3zoom19.i9");
    tap("m3zoom19.i4");
    tap("m3zoom19.i1");
    wait(1s);
    EXPECT_NE(place(1), hole);
    EXPECT_EQ(place(2), hole);
    EXPECT_EQ(place(4), hole);
    EXPECT_NE(place(9), hole) << "the first chosen stays where it was";
    EXPECT_EQ(timesPlayed("refused"), 0);
}

// The knife cuts the mould open in its view, and from that moment its slot shows it cut, with the sketch inside.
TEST_F(QoLevel7, TheMouldShowsInItsSlotAsCutOnceTheKnifeHasCutIt) {
    resume("main3", {mould.flag, cakeKnife.flag}, {mould.id, cakeKnife.id});
    const stage::Clip slot = gameMc["mcContent.mcContainer.i1"];
    EXPECT_EQ(slot.frame(), mould.id);
    tapInView(mould.id, {});
    use(cakeKnife.id, "iner3mc");
    wait();
    EXPECT_TRUE(is("i8_hit"));
    EXPECT_EQ(slot.frame(), room().laterFrame(0));
}

}  // namespace
}  // namespace vantorels::levels::qo::level07
