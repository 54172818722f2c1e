// Zik level 20's own rules: its three boards solved from their starts, the hook pole that comes back from the hatch,
// and the locks whose clues are only found elsewhere.
#include <algorithm>

#include <gtest/gtest.h>

#include "levels/common/tasks.h"
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level20/room.h"
#include "source_folder.h"

namespace vantorels::levels::zik::level20 {

movie::Movie draw();

namespace {

using test::puzzleOf;

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/zik/level20/walkthrough.txt";

TEST(Zik20Hints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), walkthrough, "main1", true);
}

// The walkthrough's moves reach each goal by the board's own rules, and none of the boards starts solved.
TEST(Zik20Boards, TheWalkthroughSolvesEachBoardByItsRules) {
    const Room shop = room();

    const SwapRules& plate = puzzleOf<Swap>(shop, "zoom5").rules();
    const std::vector<int> swaps = test::boardTaps(walkthrough, "zoom5");
    ASSERT_EQ(swaps.size() % 2, 0U);
    Layout squares = plate.start;
    EXPECT_FALSE(plate.solved(squares));
    for (std::size_t tap = 0; tap < swaps.size(); tap += 2) {
        ASSERT_TRUE(plate.allows(swaps[tap], swaps[tap + 1]));
        squares = exchanged(squares, swaps[tap], swaps[tap + 1]);
    }
    EXPECT_TRUE(plate.solved(squares));

    const RingRules& carousel = puzzleOf<RingTurn>(shop, "zoom17").rules();
    Layout spools = carousel.start;
    EXPECT_FALSE(carousel.solved(spools));
    for (const int ring : test::boardTaps(walkthrough, "zoom17")) spools = carousel.turned(spools, ring);
    EXPECT_TRUE(carousel.solved(spools));

    const CoupledRules& clasp = puzzleOf<CoupledDials>(shop, "zoom25").rules();
    Layout buttons = clasp.start;
    EXPECT_FALSE(clasp.solved(buttons));
    // Its dice are kept as they were left, so the walkthrough sets them by the board's rules from where they stand.
    for (const int button : {2, 2, 3, 3, 3, 4, 4}) buttons = clasp.pressed(buttons, button);
    EXPECT_TRUE(clasp.solved(buttons));
}

struct Zik20 : testing::Test, test::LevelRig {
    Zik20() : LevelRig(makeLevel, room(), draw()) {}

    bool holds(const Item& item) const { return std::ranges::count(inventory(), item.id) > 0; }
};

// The hook pole pulls the hatch's ladder down and is kept for the top shelf upstairs, where it is left.
TEST_F(Zik20, TheHookPoleComesBackFromTheHatchForTheTopShelf) {
    resume("zoom24", hookPole.flag, {hookPole.id});
    use(hookPole.id, "m1zm24");
    wait();
    EXPECT_TRUE(is("i1_hit"));
    EXPECT_TRUE(holds(hookPole));

    resume("zoom21", {hookPole.flag, "i1_hit"}, {hookPole.id});
    use(hookPole.id, "m3zm21");
    wait();
    EXPECT_TRUE(is("i1_hit2"));
    EXPECT_FALSE(holds(hookPole));
}

// A lock whose clue lies elsewhere takes its right code only once that clue has been seen: the drawers want both
// halves of the measures, the till the carousel set in order, the wardrobe the slip with the chalk rubbed over it.
TEST_F(Zik20, EachLockWaitsForItsClueToBeFound) {
    struct Case {
        const char* screen;
        const char* clip;
        std::vector<int> answer;
        std::vector<Needs> tooSoon;
        Needs seen;
        const char* opened;
    };
    const std::vector<Case> cases{
        {"zoom19",
         "m3zm19",
         {2, 7, 4, 9},
         {"clue1a_saw", "clue1b_saw"},
         {"clue1a_saw", "clue1b_saw"},
         "num1_corrected"},
        {"zoom4", "m1zm4", {3, 5, 1, 6}, {Needs{}}, "num2_corrected", "num3_corrected"},
        {"zoom20", "m3zm20", {6, 3, 1, 5}, {Needs{}}, "i6_hit", "num4_corrected"},
    };
    for (const Case& lock : cases) {
        for (const Needs& partly : lock.tooSoon) {
            resume(lock.screen, partly);
            turnDials(std::string(lock.clip) + ".n", lock.answer);
            tap(std::string(lock.clip) + ".lock1");
            wait();
            EXPECT_FALSE(is(lock.opened)) << lock.screen;
        }
        resume(lock.screen, lock.seen);
        turnDials(std::string(lock.clip) + ".n", lock.answer);
        tap(std::string(lock.clip) + ".lock1");
        wait();
        EXPECT_TRUE(is(lock.opened)) << lock.screen;
    }
}

// The clasp's dice hold four faces of the six a die has, and go back to one after four: its close-up lists the four in
// the order a press turns them, so that a player who counts presses does not plan on a five or a six.
TEST_F(Zik20, TheClaspListsTheFacesItsDiceTurnThrough) {
    resume("zoom25", {"button_hit1", "button_hit2"});
    const stage::Clip strip = (*this)["m1zm25"].find(Lock::listing(1));
    ASSERT_TRUE(strip) << "the clasp's dice do not list their faces";
    EXPECT_TRUE(strip.showing());
    const int values = puzzleOf<CoupledDials>(room(), "zoom25").rules().values.front();
    EXPECT_TRUE(strip.find("face" + std::to_string(values)));
    EXPECT_FALSE(strip.find("face" + std::to_string(values + 1)));
}

// The clasp's dice are found as they were left, on the shop floor's copy and on coming back, as a lock's dials are,
// so that a press is never lost without a sign; and it still opens on the right setting.
TEST_F(Zik20, TheClaspKeepsItsDiceAsTheyWereLeft) {
    resume("zoom25", {"button_hit1", "button_hit2", "clue3_saw"});
    wait();
    tap("m1zm25.b2");
    wait();
    const auto dice = [this] {
        std::vector<int> faces;
        for (int die = 1; die <= 4; ++die) faces.push_back((*this)["m1zm25"].find("c" + std::to_string(die)).frame());
        return faces;
    };
    const std::vector<int> pressed{2, 2, 2, 1};
    ASSERT_EQ(dice(), pressed);
    tap("downbtn");
    wait();
    ASSERT_EQ(screen(), "main1");
    EXPECT_EQ(dice(), pressed) << "the shop floor's copy";
    tap("zoom25");
    wait();
    ASSERT_EQ(screen(), "zoom25");
    EXPECT_EQ(dice(), pressed);
    for (const char* button : {"b2", "b3", "b3", "b3", "b4", "b4"}) {
        tap(std::string("m1zm25.") + button);
        wait(500ms);
    }
    wait();
    EXPECT_TRUE(is("num9_corrected"));
}

// The hook's outline on the stockroom's hat box stands above the shelf that opens its close-up, where a tap meets no
// hotspot: it still answers as the place that waits for the hook, and never with the ring of a tap that met nothing.
TEST_F(Zik20, TheHooksOutlineOnTheStockroomAnswersAsAPlace) {
    resume("main3", {hookPole.flag, "i1_hit"}, {hookPole.id});
    wait();
    const stage::Clip place = (*this)["m3zm21"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    const Point at = place.bounds().centre();
    ASSERT_TRUE(place.touchableAt(at));
    ASSERT_FALSE(stage.handCursorAt(at)) << "the outline lies beyond the shelf's hotspot";
    tap(at);
    wait(50ms);
    EXPECT_FALSE((*this)[tapRingName].showing());
    ASSERT_TRUE(place.glow());
    EXPECT_TRUE(place.glow()->inner);
    EXPECT_EQ(place.glow()->color, placeTapColour);
    EXPECT_EQ(screen(), "main3");
}

// The way back from each room stands where it does on every other screen, at the foot of the view in its middle: a
// player who taps there out of habit is not led into a prop.
TEST_F(Zik20, TheWayBackStandsAtTheFootOfEveryRoom) {
    resume("zoom12");
    const Point back = (*this)["downbtn"].bounds().centre();
    for (const char* scene : {"main2", "main3"}) {
        resume(scene);
        const stage::Clip way = (*this)["main1"];
        ASSERT_TRUE(way) << scene;
        const Point at = way.bounds().centre();
        EXPECT_NEAR(at.x, back.x, 2) << scene;
        EXPECT_NEAR(at.y, back.y, 2) << scene;
    }
}

}  // namespace
}  // namespace vantorels::levels::zik::level20
