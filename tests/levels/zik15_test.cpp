// What the walkthrough of Zik level 15 does not reach: the still's dead ends, the strokes that the signal board
// takes and refuses, the lie of its studs, the still's tubes that wait for both flasks, the emptied gun and bag, and
// what opens with the player free.
#include <cmath>
#include <queue>
#include <set>
#include <tuple>

#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level15/pouring.h"
#include "levels/zik/level15/room.h"
#include "levels/zik/level15/star_lines.h"

namespace vantorels::levels::zik::level15 {

movie::Movie draw();

namespace {

using Levels = PourRules::Levels;

// The fewest taps from the levels to the goal, or -1 when the goal cannot be reached from there.
int fewestTaps(const PourRules& rules, Levels from) {
    std::set<Levels> seen{from};
    std::queue<std::pair<Levels, int>> rim;
    rim.push({from, 0});
    while (!rim.empty()) {
        const auto [levels, taps] = rim.front();
        rim.pop();
        if (levels == rules.goal) return taps;
        for (const int tap : {1, 2}) {
            const Levels next = rules.tapped(levels, tap);
            if (seen.insert(next).second) rim.push({next, taps + 1});
        }
    }
    return -1;
}

TEST(Zik15Still, TheGoalIsFiveTapsFromTheStartAndSomeTapsLeadNowhere) {
    const PourRules rules;
    EXPECT_EQ(fewestTaps(rules, rules.start), 5);

    Levels levels = rules.start;
    for (const int tap : {1, 1, 1, 2, 2}) levels = rules.tapped(levels, tap);
    EXPECT_EQ(levels, rules.goal);

    Levels overfilled = rules.start;
    for (int tap = 0; tap < 4; ++tap) overfilled = rules.tapped(overfilled, 1);
    EXPECT_EQ(overfilled, (Levels{0, 8, 2}));
    EXPECT_EQ(fewestTaps(rules, overfilled), -1) << "only starting over helps";
}

TEST(Zik15Still, ATapRunsOnlyWhatTheOneVesselHasAndTheOtherHasRoomFor) {
    const PourRules rules;
    for (const auto& [before, tap, after] : {std::tuple{Levels{0, 0, 10}, 2, Levels{0, 0, 10}},
                                             {Levels{0, 1, 9}, 2, Levels{1, 0, 9}},
                                             {Levels{0, 9, 1}, 1, Levels{0, 10, 0}},
                                             {Levels{9, 5, 0}, 2, Levels{10, 4, 0}},
                                             {Levels{0, 10, 0}, 1, Levels{0, 10, 0}}})
        EXPECT_EQ(rules.tapped(before, tap), after) << "tap " << tap;
}

TEST(Zik15Stroke, EightPlacesOfNineAreEnough) {
    const StrokeRules rules;
    EXPECT_TRUE(rules.accepted({4, 7, 1, 2, 6, 8, 5, 3}));
    EXPECT_TRUE(rules.accepted({9, 7, 1, 2, 6, 8, 5, 3, 4}));
    EXPECT_FALSE(rules.accepted({9, 7, 1, 2, 6, 8, 5, 3}));
    EXPECT_FALSE(rules.accepted({4, 7, 1, 2, 6, 8, 5}));
    EXPECT_FALSE(rules.accepted({3, 5, 8, 6, 2, 1, 7, 4})) << "the star drawn the other way round";
}

TEST(Zik15Stroke, OnlyTheFirstStudComesBackAndOnlyAfterSeven) {
    const StrokeRules rules;
    EXPECT_TRUE(rules.joins({4, 7}, 1));
    EXPECT_FALSE(rules.joins({4, 7}, 7));
    EXPECT_FALSE(rules.joins({1, 2, 3}, 1));
    EXPECT_TRUE(rules.joins({4, 7, 1, 2, 6, 8, 5}, 1));
    EXPECT_FALSE(rules.joins({4, 7, 1, 2, 6, 8, 5}, 4));
}

struct Zik15 : testing::Test, test::LevelRig {
    Zik15() : LevelRig(makeLevel, room(), draw()) {}

    // One stroke of the finger over these studs of the signal board.
    void stroke(const std::vector<int>& studs) {
        Point at = pointOn("omc.b" + std::to_string(studs.front()));
        stage.pointerMove(at);
        stage.pointerPress(at);
        for (const int stud : studs) {
            const Point next = pointOn("omc.b" + std::to_string(stud));
            for (int step = 1; step <= 10; ++step) {
                stage.pointerMove(at + (next - at) * (step / 10.0));
                wait(20ms);
            }
            at = next;
        }
        stage.pointerRelease(at);
        wait(1s);
    }
};

TEST_F(Zik15, NoStretchOfTheStarRunsOverAStud) {
    resume("zoom32", "puzzlesolved21");
    const auto middle = [this](int stud) { return gameMc["omc.b" + std::to_string(stud)].bounds().centre(); };
    const std::vector<int>& answer = StrokeRules().answer;
    for (std::size_t place = 1; place < answer.size(); ++place) {
        const Point from = middle(answer[place - 1]);
        const Point to = middle(answer[place]);
        for (int stud = 1; stud <= StrokeRules::studs; ++stud) {
            if (stud == answer[place - 1] || stud == answer[place]) continue;
            const Rect box = gameMc["omc.b" + std::to_string(stud)].bounds();
            const Point offset = middle(stud) - from;
            const Point along = to - from;
            const double t = std::clamp(
                (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y), 0.0, 1.0);
            const Point nearest = from + along * t;
            EXPECT_GT(std::hypot(nearest.x - middle(stud).x, nearest.y - middle(stud).y), std::max(box.w, box.h) / 2)
                << "b" << answer[place - 1] << " to b" << answer[place] << " passes over b" << stud;
        }
    }
}

TEST_F(Zik15, TheBoardTakesTheStarFromItsNinthStudToo) {
    resume("zoom32", "puzzlesolved21");
    stroke({9, 7, 1, 2, 6, 8, 5, 3, 4});
    EXPECT_TRUE(is("puzzlesolved20"));
    EXPECT_EQ(screen(), "zoom29");
}

TEST_F(Zik15, ASolvedBoardIsSetOutAnewAndTakesTheStarAgain) {
    resume("zoom32", {"puzzlesolved21", "puzzlesolved20"});
    for (int stud = 1; stud <= StrokeRules::studs; ++stud)
        EXPECT_EQ(gameMc["omc.b" + std::to_string(stud)].frame(), 1) << "b" << stud << " is dark again";
    EXPECT_TRUE(gameMc["btnSkip"].visible());
    stroke({4, 7, 1, 2, 6, 8, 5, 3});
    EXPECT_EQ(screen(), "zoom29");

    resume("zoom32", {"puzzlesolved21", "puzzlesolved20"});
    tap("btnSkip");
    wait();
    EXPECT_EQ(screen(), "zoom29") << "and its skip leads on again";
}

TEST_F(Zik15, TheRightStrokeDoesNothingUntilTheChartHasBeenSeen) {
    resume("zoom32");
    EXPECT_FALSE(gameMc["btnSkip"].visible());
    stroke({4, 7, 1, 2, 6, 8, 5, 3});
    EXPECT_FALSE(is("puzzlesolved20"));
    EXPECT_EQ(gameMc["omc.b4"].frame(), 1) << "letting go wipes the stroke";
}

TEST_F(Zik15, TheStillTakesNoTubeBeforeBothFlasks) {
    resume("zoom10", {}, {7, 8, 11});
    use(11, "m1zm10");
    wait();
    EXPECT_FALSE(is("i11_hit"));
    use(7, "m1zm10");
    use(8, "m1zm10");
    use(11, "m1zm10");
    wait();
    EXPECT_TRUE(is("i11_hit"));
    EXPECT_TRUE(inventory().empty());
}

TEST_F(Zik15, TheSetTakesNoTapBeforeItsCordAndHidesItsHintUntilTapped) {
    resume("zoom41", {}, {26});
    EXPECT_FALSE(gameMc["mcHint_20"].visible()) << "the hint belongs to the pendrive";
    tap(pointOn("m4zm41"));
    wait();
    EXPECT_FALSE(is("puzzlesolved2")) << "the set is dead until the screen has its cord";

    resume("zoom41", "i29_hit", {26});
    EXPECT_FALSE(gameMc["mcHint_20"].visible());
    tap("m4zm41");
    wait();
    EXPECT_TRUE(is("puzzlesolved2"));
    EXPECT_TRUE(gameMc["mcHint_20"].visible());
    use(26, "m4zm41");
    wait();
    EXPECT_TRUE(is("i26_hit"));
}

// The gun and the bag stay open in their views once emptied, until the close button, and are gone from the side bar
// then.
TEST_F(Zik15, TheEmptiedGunAndBagWaitForTheirCloseButton) {
    const std::vector<std::tuple<Item, std::string, std::string, Item>> views = {
        {gun, "puzzlesolved8", "iner3mc.mc", bullet2}, {bag, "puzzlesolved10", "iner5mc.mc", wallet}};
    for (const auto& [container, opened, held, inside] : views) {
        SCOPED_TRACE(container.name);
        resume("zoom20", {container.flag, opened}, {container.id, tape.id});
        takeFromView(container.id, held);
        EXPECT_EQ(screen(), "zoom20");
        EXPECT_EQ(inventory(), (std::vector<int>{tape.id, inside.id}));
    }
}

// The book behind the smoking room's lock, the still once poured right and the post room's box once its last wood
// piece is in open while the way back stays live.
TEST_F(Zik15, TheBookTheStillAndTheWoodBoxOpenWithThePlayerFree) {
    resume("zoom24", {"num4_corrected"});
    tap("m3zm24.book");
    EXPECT_TRUE(is("puzzlesolved12"));
    EXPECT_TRUE(gameMc["downbtn"].input());

    resume("zoom10", {"i7_hit", "i8_hit", "i9_hit", "i11_hit", "i12_hit", "i13_hit", "i35_hit", "i10_hit"});
    for (const char* button : {"btn1", "btn1", "btn1", "btn2", "btn2"}) {
        tap(std::string("m1zm10.") + button);
        wait(200ms);
    }
    ASSERT_TRUE(is("num10_corrected"));
    EXPECT_TRUE(gameMc["downbtn"].input());
    EXPECT_LT(gameMc["m1zm10"].frame(), gameMc["m1zm10"].frameCount());

    resume("zoom15", {"i2_hit", "i3_hit"}, {wood3.id});
    use(wood3.id, "m2zm15");
    for (int step = 0; step < 50 && !gameMc["downbtn"].input(); ++step) wait(100ms);
    EXPECT_TRUE(gameMc["downbtn"].input());
    EXPECT_LT(gameMc["m2zm15"].frame(), gameMc["m2zm15"].frameCount());
    wait();
    EXPECT_EQ(gameMc["m2zm15"].frame(), gameMc["m2zm15"].frameCount());
}

TEST_F(Zik15, TheRadioLockKnowsItsCluesOnceAllThreeAreSeenAndKeepsThem) {
    resume("zoom36", {"clue6_saw", "clue8_saw"});
    EXPECT_TRUE(is("num11_corrected"));
    resume("main4", {"clue6_saw", "clue8_saw"});
    EXPECT_FALSE(is("num11_corrected"));
}

// The film plays both its halves with input off, and the player is free in the wait after it: the level ends then,
// wherever the player is.
TEST_F(Zik15, TheWaitAfterTheFilmLeavesThePlayerFreeAndTheLevelEndsWherever) {
    const auto until = [this](const std::string& label) {
        for (int step = 0; step < 300 && gameMc["m4zm42"].label() != label; ++step) wait(20ms);
        return gameMc["m4zm42"].label() == label;
    };
    resume("zoom42", {"i29_hit", "puzzlesolved2", "i26_hit"});
    wait(100ms);
    EXPECT_FALSE(gameMc.input()) << "the first half";
    ASSERT_TRUE(until("p4"));
    EXPECT_FALSE(gameMc.input()) << "the second half";
    ASSERT_TRUE(until("s4"));
    wait(100ms);
    EXPECT_TRUE(gameMc.input());
    EXPECT_EQ(screen(), "zoom42");
    tap("downbtn");
    EXPECT_EQ(screen(), "main4");
    wait();
    EXPECT_EQ(screen(), "cong");
}

}  // namespace
}  // namespace vantorels::levels::zik::level15
