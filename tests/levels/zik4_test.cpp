// What the walkthrough of Zik level 4 does not reach: the token board's proof, ways that open once, and refusals.
#include <algorithm>
#include <cmath>

#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level04/room.h"

namespace vantorels::levels::zik::level04 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

// The clicks that take the tokens from their start to their goal, each onto the empty node beside it.
constexpr std::array tokenMoves{2, 5, 9, 11, 8,  7, 4, 2, 1, 3, 5, 8, 7, 4, 2, 5, 9, 11, 8, 7, 4,
                                2, 5, 3, 6,  10, 9, 8, 7, 4, 2, 1, 3, 5, 2, 1, 3, 6, 10, 9, 11};

const GapSlide& tokenBoard(const Room& room) {
    const Solve& solve = std::get<Solve>(room.find("zoom30")->fixtures.front().phases.front().task);
    return dynamic_cast<const GapSlide&>(*solve.puzzle);
}

TEST(Zik4Rules, TheTokenBoardIsSolvedFromItsStartInFortyOneMoves) {
    const Room level = room();
    const GapSlideRules& rules = tokenBoard(level).rules();
    Layout layout = rules.start;
    for (const int node : tokenMoves) {
        const std::optional<int> gap = rules.destination(layout, node);
        ASSERT_TRUE(gap) << "node " << node << " has no empty neighbour";
        layout = exchanged(layout, node, *gap);
    }
    EXPECT_TRUE(rules.solved(layout));
    // A token away from the empty node stays put, and so does the empty node itself.
    EXPECT_FALSE(rules.destination(rules.start, 11));
    EXPECT_FALSE(rules.destination(rules.start, 1));
}

struct Zik4 : testing::Test, test::LevelRig {
    Zik4() : LevelRig(makeLevel, room(), draw()) {}

    void moveTokens() {
        for (const int node : tokenMoves) {
            tap("box16.n" + std::to_string(node));
            wait(600ms);
        }
    }
};

TEST_F(Zik4, TheDoorLeadsThroughAsItOpensAndIsAWayOfItsOwnAfterwards) {
    resume("zoom7", "open_1", {coin.id});
    use(coin.id, "door1");
    wait(5s);
    EXPECT_EQ(screen(), "main2");

    resume("zoom7", {"open_1", "coin_hit1"});
    wait(5s);
    EXPECT_EQ(screen(), "zoom7");
    tap("main2");
    EXPECT_EQ(screen(), "main2");
}

TEST_F(Zik4, TheDoorTheClothAndTheMakerBoxOpenWithoutAClick) {
    struct Case {
        const char* screen;
        std::vector<int> items;
        const char* clip;
        const char* flag;
    };
    for (const Case& one : {Case{"zoom7", {}, "door1.mc", "open_1"}, Case{"zoom23", {}, "cloth1", "open_3"},
                            Case{"main1", {makerBox.id}, "makerbox", "open_4"}}) {
        resume(one.screen, {}, one.items);
        if (!one.items.empty()) tap(slotOf(makerBox.id));
        const int clicks = timesPlayed("zik_click");
        tap(one.clip);
        EXPECT_TRUE(is(one.flag)) << one.clip;
        EXPECT_EQ(timesPlayed("zik_click"), clicks) << one.clip;
    }
}

TEST_F(Zik4, TheZodiacKeysDoNotLieInTheOrderTheyArePressedIn) {
    resume("zoom2", "Clue1_Saw");
    std::vector<std::pair<Point, int>> keys;
    for (int key = 1; key <= 8; ++key) keys.emplace_back(pointOn("box1.n" + std::to_string(key)), key);
    // Read the two rows as a player would: top row first, each from the left.
    std::ranges::sort(keys, [](const auto& a, const auto& b) {
        return std::pair(std::round(a.first.y / 20), a.first.x) < std::pair(std::round(b.first.y / 20), b.first.x);
    });
    std::vector<int> read;
    for (const auto& key : keys) read.push_back(key.second);
    EXPECT_THAT(read, ElementsAre(4, 6, 2, 8, 5, 1, 7, 3));

    for (int key = 1; key <= 8; ++key) tap("box1.n" + std::to_string(key));
    wait(2s);
    EXPECT_TRUE(is("puzzle_solved1"));
}

TEST_F(Zik4, TheCellarKeysWaitForTheirOrderAndCountTheRightPresses) {
    resume("zoom20");
    tap("box10.n4");
    EXPECT_EQ(gameMc["box10.n4"].frame(), 1);

    resume("zoom20", "Clue16_Saw");
    for (const char* key : {"n4", "n3", "n1", "n2", "n2"}) tap(std::string("box10.") + key);
    EXPECT_EQ(gameMc["box10.n2"].frame(), 3);
    EXPECT_EQ(gameMc["box10.n4"].frame(), 2);
    tap("box10.n3");
    for (const char* key : {"n1", "n2", "n3", "n4"}) EXPECT_EQ(gameMc["box10"][key].frame(), 1) << key;

    for (const char* key : {"n4", "n3", "n1", "n2", "n2", "n1", "n4", "n3", "n1", "n3", "n4", "n3", "n1", "n4", "n2"})
        tap(std::string("box10.") + key);
    EXPECT_TRUE(is("puzzle_solved3"));
}

TEST_F(Zik4, TheStickComesBackFromTheCatchAndWorksItAgain) {
    resume("zoom22", {}, {stick.id});
    EXPECT_FALSE(gameMc["box11.sprung"].visible());
    EXPECT_TRUE(gameMc["box11.emptyPlace"].visible());
    use(stick.id, "box11");
    EXPECT_TRUE(is("Clue9_Saw"));
    // Open, with its clue in sight, for a while; the player need not wait for it, and has the stick back.
    wait(2500ms);
    EXPECT_EQ(gameMc["box11"].frame(), gameMc["box11"].frameCount());
    EXPECT_TRUE(gameMc.input());
    EXPECT_TRUE(gameMc["mcContent.mcContainer.i1"].visible());
    wait(10s);
    EXPECT_THAT(inventory(), ElementsAre(stick.id));
    EXPECT_EQ(gameMc["box11"].frame(), 1);
    // At rest again it stays drawn open on its code, with no outline asking for the stick, and so in the cellar.
    EXPECT_TRUE(gameMc["box11.sprung"].visible());
    EXPECT_FALSE(gameMc["box11.emptyPlace"].visible());
    resume("main3", "Clue9_Saw", {stick.id});
    EXPECT_TRUE(gameMc["box11.sprung"].visible());
    EXPECT_FALSE(gameMc["box11.emptyPlace"].visible());

    resume("zoom22", "Clue9_Saw", {stick.id});
    use(stick.id, "box11");
    wait(1s);
    EXPECT_GT(gameMc["box11"].frame(), 1);
}

TEST_F(Zik4, TheTokenGoalWaitsForItsClueAndSoDoItsButtons) {
    resume("zoom30");
    for (const char* button : {"skip", "btn1", "mcVideo_01"}) EXPECT_FALSE(gameMc[button].visible()) << button;
    moveTokens();
    wait();
    EXPECT_FALSE(is("puzzle_solved4"));
    EXPECT_EQ(gameMc["box16.n11"].frame(), 1);

    resume("zoom30", "Clue15_Saw", {tokenClue.id});
    tap("skip");
    wait();
    EXPECT_TRUE(is("puzzle_solved4"));
    EXPECT_THAT(inventory(), testing::IsEmpty());
}

TEST_F(Zik4, TheEmptiedMakerBoxKeepsItsViewAndSlotUntilTheViewIsClosed) {
    resume("main1", "makerbox_taken1", {silverKey.id, makerBox.id});
    tap(slotOf(makerBox.id));
    EXPECT_EQ(screen(), "iner10");
    tap("makerbox");
    wait();
    tap("makerbox.oc");
    wait();
    EXPECT_EQ(screen(), "iner10") << "the view waits for its close button";
    EXPECT_THAT(inventory(), ElementsAre(silverKey.id, makerBox.id, badge.id));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main1");
    EXPECT_THAT(inventory(), ElementsAre(silverKey.id, badge.id));

    // Left open with the badge still inside, the box keeps it for the next look.
    resume("main1", "makerbox_taken1", {makerBox.id});
    tap(slotOf(makerBox.id));
    tap("makerbox");
    wait();
    tap("closeBtn");
    EXPECT_THAT(inventory(), ElementsAre(makerBox.id));
    tap(slotOf(makerBox.id));
    tap("makerbox.oc");
    wait();
    EXPECT_TRUE(is(badge.flag));
}

TEST_F(Zik4, APanelThatTookItsOrderLeavesThePlayerFreeUntilItOpens) {
    struct Case {
        const char* screen;
        const char* box;
        const char* flags;
        std::vector<std::string> taps;
        const char* solved;
    };
    for (const Case& one :
         {Case{"zoom32", "box17", "Clue14_Saw", {"box17.n1", "box17.n2", "box17.n3", "box17.n4"}, "puzzle_solved5"},
          Case{"zoom30", "box16", "Clue15_Saw", {"skip"}, "puzzle_solved4"}}) {
        resume(one.screen, one.flags);
        for (const std::string& path : one.taps) tap(path);
        EXPECT_TRUE(is(one.solved)) << one.screen;
        wait(100ms);
        EXPECT_TRUE(gameMc.input()) << one.screen;
        tap("downbtn");
        EXPECT_EQ(screen(), "main4") << one.screen;
        wait(1s);
        tap(one.screen);
        EXPECT_EQ(gameMc[one.box].frame(), gameMc[one.box].frameCount()) << one.box << " shows itself open on return";
    }
}

// The attic's portrait is scenery: a tap anywhere on it, its face too, is answered by the ring and goes nowhere.
TEST_F(Zik4, ATapOnTheAtticPortraitIsAnsweredByTheRing) {
    for (const Point at : {Point{359, 240}, Point{359, 320}, Point{300, 200}}) {
        resume("zoom27");
        wait();
        tap(at);
        wait(50ms);
        const stage::Clip ring = gameMc[tapRingName];
        EXPECT_TRUE(ring.showing() && distance(ring.bounds().centre(), at) < 3) << at.x << ", " << at.y;
        EXPECT_EQ(screen(), "zoom27");
    }
}

TEST_F(Zik4, AClueInTwoHalvesIsPutTogetherOnlyWhereItsLockIsInSight) {
    resume("main2", {"Clue10_Saw", "Clue11_Saw", "Clue12_Saw", "Clue13_Saw"});
    EXPECT_FALSE(is("Clue17_Saw"));
    EXPECT_FALSE(is("Clue18_Saw"));
    tap("main4");
    EXPECT_TRUE(is("Clue17_Saw"));
    EXPECT_FALSE(is("Clue18_Saw"));
    tap("main2");
    wait(1s);
    tap("main3");
    EXPECT_TRUE(is("Clue18_Saw"));
}

TEST_F(Zik4, AGameLeftDuringTheEndingPlaysItAgainFromTheCellarOrItsStrongbox) {
    for (const char* label : {"main3", "zoom25"}) {
        resume(label, {"num8_Corrected", "blackball_hit1"});
        wait(1s);
        EXPECT_EQ(screen(), "main3") << label;
        // Nothing answers, Home included, until the completion screen is up.
        for (int step = 0; step < 100 && screen() != "cong"; ++step) {
            EXPECT_FALSE(gameMc.input()) << label << " at " << step * 100 << " ms";
            wait(100ms);
        }
        EXPECT_EQ(screen(), "cong") << label;
    }
}

}  // namespace
}  // namespace vantorels::levels::zik::level04
