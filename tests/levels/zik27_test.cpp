// What the walkthrough of Zik level 27 does not reach: the star ring's rules, a turn asked for while a symbol flies,
// the drive's refusals, a drop on a drawn place that stands out of its hotspot, the fingerprint tools coming back
// until their third print, and the deeds that leave the player free while they play out.
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level27/boards.h"
#include "levels/zik/level27/room.h"

namespace vantorels::levels::zik::level27 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

TEST(Zik27StarRing, EachSymbolComesRoundToItsPlaceAndTheShortestRoadEndsWithThreeAtOnce) {
    Layout layout = StarRing::start();
    for (int place = 1; place <= StarRing::places; ++place)
        EXPECT_FALSE(StarRing::sendable(layout, place)) << "no place shows its own symbol at the start";

    Layout round = layout;
    for (int turn = 0; turn < StarRing::places; ++turn) round = StarRing::turned(round);
    EXPECT_EQ(round, layout);

    // Turn, 4, turn, 1, turn, 5, turn, 2, turn, turn, then 3, 6 and 7.
    for (const std::vector<int>& sent : {std::vector{4}, {1}, {5}, {2}, {}, {3, 6, 7}}) {
        layout = StarRing::turned(layout);
        for (const int place : sent) {
            ASSERT_TRUE(StarRing::sendable(layout, place)) << "place " << place;
            layout = StarRing::sent(layout, place);
        }
    }
    EXPECT_TRUE(StarRing::solved(layout));
}

struct Zik27 : testing::Test, test::LevelRig {
    Zik27() : LevelRig(makeLevel, room(), draw()) {}

    void tapAndWait(const std::string& path) {
        tap(path);
        wait(1s);
    }
    void tapAndWait(Point point) {
        tap(point);
        wait(1s);
    }

    // Sounds played once, as effects are; the music loops.
    int effects() const {
        return static_cast<int>(
            std::ranges::count(audio.played, platform::Audio::Repeat::Once, &test::RecordingAudio::Playing::repeat));
    }
};

const Needs allSymbols{"i20_hit", "i19_hit", "i6_hit", "i27_hit", "i12_hit", "i26_hit", "i13_hit"};

TEST_F(Zik27, TheRingDoesNotTurnWhileASymbolFliesToItsStarAndRefusesAPlaceThatMayNotSend) {
    Needs flags = allSymbols;
    flags.flags.insert(flags.flags.end(), {"puzzlesolved9"});
    resume("zoom32", flags);
    wait();
    const int before = effects();
    tapAndWait("m3zm32.n1");
    ASSERT_EQ(gameMc["m3zm32.q4"].frame(), 4);
    tap("m3zm32.q4");
    tap("m3zm32.n1");
    wait(1s);
    EXPECT_EQ(gameMc["m3zm32.t4"].frame(), 2);
    EXPECT_EQ(gameMc["m3zm32.q4"].frame(), StarRing::blank);
    EXPECT_EQ(gameMc["m3zm32.q1"].frame(), 6) << "the ring has turned once only";

    EXPECT_EQ(effects(), before) << "the ring turns and sends without a sound";
    const int refusals = timesPlayed("refused");
    tapAndWait("m3zm32.q1");
    EXPECT_EQ(timesPlayed("refused"), refusals + 1) << "a place that shows another symbol is refused";
    EXPECT_EQ(gameMc["m3zm32.t1"].frame(), 1);
    tapAndWait("m3zm32.q4");
    EXPECT_EQ(timesPlayed("refused"), refusals + 2) << "so is a place whose symbol has gone to its star";
}

TEST_F(Zik27, APlaceThatMayNotSendShakesAndATurnDuringTheShakeKeepsThePlacesWhereTheyRest) {
    Needs flags = allSymbols;
    flags.flags.insert(flags.flags.end(), {"puzzlesolved9"});
    resume("zoom32", flags);
    wait();
    std::vector<Point> rests;
    for (int place = 1; place <= StarRing::places; ++place)
        rests.push_back(gameMc["m3zm32.q" + std::to_string(place)].position());
    tap("m3zm32.q1");
    wait(60ms);
    EXPECT_NE(gameMc["m3zm32.q1"].position(), rests[0]) << "it shakes";
    tapAndWait("m3zm32.n1");
    for (int place = 1; place <= StarRing::places; ++place)
        EXPECT_EQ(gameMc["m3zm32.q" + std::to_string(place)].position(), rests[place - 1]) << place;
}

TEST_F(Zik27, TheDriveIgnoresAButtonOutOfTurnAndKeepsItsRightPresses) {
    resume("zoom34", {"clue16_saw", "i7_hit", "puzzlesolved20"});
    EXPECT_EQ(gameMc["m3zm34.b3"].frame(), 2) << "the first right press is still made";
    const int before = effects();
    tapAndWait("m3zm34.b1");
    tapAndWait("m3zm34.b3");
    EXPECT_FALSE(is("puzzlesolved21"));
    EXPECT_TRUE(is("puzzlesolved20"));
    tapAndWait("m3zm34.b5");
    EXPECT_TRUE(is("puzzlesolved21"));
    EXPECT_EQ(effects(), before) << "the drive makes no sound, right or wrong";
}

TEST_F(Zik27, TheWorkshopLeversMoveSilently) {
    resume("zoom17");
    int before = effects();
    tapAndWait("m2zm17.s1");
    tapAndWait("m2zm17.s1");
    EXPECT_EQ(gameMc["m2zm17.s1"].frame(), 2) << "a lever that is down stays down";
    EXPECT_EQ(effects(), before);

    resume("zoom18", {"i16_hit", "i17_hit", "i18_hit"});
    wait();
    before = effects();
    tapAndWait("m2zm18.b3");
    EXPECT_EQ(gameMc["m2zm18.n3"].frame(), 2);
    EXPECT_EQ(gameMc["m2zm18.n2"].frame(), 1) << "each lever lights its own lamp only";
    tapAndWait("m2zm18.b3");
    EXPECT_EQ(gameMc["m2zm18.n3"].frame(), 1);
    EXPECT_EQ(effects(), before);
    // The whole slot of a lever takes the tap, not its knob alone.
    for (int number = 1; number <= lampLevers; ++number) {
        const std::string name = std::to_string(number);
        const Rect lever = gameMc["m2zm18.b" + name].bounds();
        for (const double y : {lever.y + 4, lever.bottom() - 4}) {
            const int lit = gameMc["m2zm18.n" + name].frame();
            tapAndWait(Point{lever.centre().x, y});
            EXPECT_NE(gameMc["m2zm18.n" + name].frame(), lit) << number << " at " << y;
        }
    }
}

TEST_F(Zik27, AMissedPairTurnsBackAfterAGlimpseAndATapMeanwhileWaitsForIt) {
    resume("zoom40");
    const stage::Clip third = gameMc["m4zm40.n3"];
    const Point onThird = pointOn("m4zm40.n3");
    tap("m4zm40.n1");
    tap("m4zm40.n2");
    tap(onThird);
    wait(60ms);
    EXPECT_EQ(third.frame(), 1) << "no card turns while a pair rests";
    EXPECT_TRUE(third.glowing()) << "the tap is seen to be held";
    wait(700ms);
    EXPECT_EQ(gameMc["m4zm40.n2"].frame(), 2) << "both faces of a miss stay long enough to be seen";
    wait(300ms);
    EXPECT_EQ(gameMc["m4zm40.n1"].frame(), 1);
    EXPECT_EQ(gameMc["m4zm40.n2"].frame(), 1);
    EXPECT_EQ(third.frame(), 2) << "then the held tap turns its card";
}

TEST_F(Zik27, TheOddTileStaysFaceUpButShowsItselfOutOfPlay) {
    resume("zoom40");
    tap("m4zm40.n7");
    EXPECT_EQ(gameMc["m4zm40.n7"].frame(), 2) << "the odd tile opens a turn like any other";
    tap("m4zm40.n1");
    wait(1s);
    EXPECT_EQ(gameMc["m4zm40.n1"].frame(), 1);
    EXPECT_EQ(gameMc["m4zm40.n7"].frame(), 3) << "once seen it stays face up, set aside";
    tap("m4zm40.n7");
    EXPECT_EQ(gameMc["m4zm40.n7"].frame(), 2) << "tapped again, it is in the turn once more";
}

TEST_F(Zik27, TheLadderLetGoOnItsOutlineBelowTheClockIsTaken) {
    resume("main1", {"num1_corrected", "ladder_taken"}, {stepLadder.id});
    wait();
    // The outline stands below the clock, partly out of its hotspot: the drop is taken wherever on it it lands.
    const Rect place = gameMc["m1zm8.emptyPlace"].bounds();
    const Point outline{place.centre().x, place.bottom() - 4};
    ASSERT_FALSE(gameMc["zoom8"].bounds().contains(outline));
    stage.pointerPress(slotOf(stepLadder.id));
    stage.pointerMove(outline);
    stage.pointerRelease(outline);
    EXPECT_EQ(screen(), "zoom8");
    EXPECT_TRUE(is("i1_hit"));
}

// The ladder leaves the clock live as it goes up, and the hour hand's outline comes in meanwhile: the hand let go on
// it then is no wrong answer, and goes in as soon as the ladder stands.
TEST_F(Zik27, AHandLetGoOnItsOutlineWhileTheLadderGoesUpIsTaken) {
    resume("zoom8", {"num1_corrected", "ladder_taken", "arrow1_taken", "arrow2_taken"}, {stepLadder.id, 3, 4});
    wait();
    use(stepLadder.id, "m1zm8");
    wait(500ms);
    ASSERT_FALSE(is("i3_hit"));
    const Point outline = gameMc["m1zm8.emptyPlace"].bounds().centre();
    stage.pointerPress(slotOf(3));
    stage.pointerMove(outline);
    stage.pointerRelease(outline);
    wait(100ms);
    EXPECT_EQ(timesPlayed("refused"), 0);
    wait();
    EXPECT_TRUE(is("i3_hit"));
    EXPECT_THAT(inventory(), ElementsAre(4));
}

TEST_F(Zik27, TheRodWaitsForTheDriveInstructions) {
    resume("zoom34", {}, {7});
    use(7, "m3zm34");
    wait();
    EXPECT_FALSE(is("i7_hit"));
    EXPECT_THAT(inventory(), ElementsAre(7));
}

TEST_F(Zik27, APrintToolComesBackUntilItHasServedAllThreePrints) {
    resume("zoom46", {"i21_hit1"}, {21, 10});
    use(21, "m2zm46");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(21, 10));

    resume("zoom36", {"i21_hit", "i21_hit1"}, {21, 10});
    use(21, "m3zm36");
    wait();
    EXPECT_TRUE(is("i21_hit2"));
    EXPECT_THAT(inventory(), ElementsAre(10));
}

// Dusting and brushing a print, setting the clock's steps, placing buttons, openers and symbols, solving the lamps and
// the pairs, and the key box's button all leave the player free while their pictures play on. The clock's button and
// the key box's button go down without a sound.
TEST_F(Zik27, TheQuietDeedsLeaveInputOn) {
    struct Case {
        const char* screen;
        Needs flags;
        std::vector<int> items;
        std::function<void(Zik27&)> deed;
        const char* done;
        bool silent = false;
    };
    const auto drop = [](int item, const char* target) { return [=](Zik27& rig) { rig.use(item, target); }; };
    const auto taps = [](std::vector<std::string> paths) {
        return [paths](Zik27& rig) {
            for (const std::string& path : paths) rig.tap(path);
        };
    };
    Needs sixSymbols = allSymbols;
    sixSymbols.flags.pop_back();
    for (const Case& one : {
             Case{"zoom46", {}, {powder.id}, drop(powder.id, "m2zm46"), "i21_hit"},
             Case{"zoom29", {"i21_hit1"}, {brush.id}, drop(brush.id, "m3zm29"), "i10_hit1"},
             Case{"zoom8", {"i1_hit"}, {arrow1.id}, drop(arrow1.id, "m1zm8"), "i3_hit"},
             Case{"zoom8", {"i1_hit", "i3_hit"}, {arrow2.id}, drop(arrow2.id, "m1zm8"), "i4_hit"},
             Case{"zoom8", {"i1_hit", "i3_hit", "i4_hit"}, {}, taps({"m1zm8.btn"}), "puzzlesolved30", true},
             Case{"zoom18", {}, {button1.id}, drop(button1.id, "m2zm18"), "i16_hit"},
             Case{"zoom18", {"i16_hit", "i17_hit"}, {button3.id}, drop(button3.id, "m2zm18"), "i18_hit"},
             Case{"zoom25", {"i8_hit", "i14_hit"}, {opener3.id}, drop(opener3.id, "m2zm25"), "i23_hit"},
             Case{"zoom32", sixSymbols, {symbol3.id}, drop(symbol3.id, "m3zm32"), "i13_hit"},
             Case{"zoom27", {"i22_hit"}, {}, taps({"m3zm27.btn"}), "puzzlesolved9", true},
             Case{"zoom40",
                  {},
                  {},
                  taps({"m4zm40.n1", "m4zm40.n6", "m4zm40.n2", "m4zm40.n8", "m4zm40.n3", "m4zm40.n5", "m4zm40.n4",
                        "m4zm40.n9"}),
                  "puzzlesolved28"},
         }) {
        resume(one.screen, one.flags, one.items);
        wait();
        const int before = effects();
        one.deed(*this);
        EXPECT_TRUE(is(one.done)) << one.screen << " " << one.done;
        for (int step = 0; step < 10; ++step) {
            EXPECT_TRUE(gameMc.input()) << one.screen << " " << one.done << " at " << step * 100 << " ms";
            wait(100ms);
        }
        if (one.silent) {
            EXPECT_EQ(effects(), before) << one.screen;
        }
    }
}

TEST_F(Zik27, TheBagStaysUntilItsViewIsClosedOnceTheOpenerIsTaken) {
    resume("main2", {"bag_taken"}, {bag.id});
    tap(slotOf(bag.id));
    ASSERT_EQ(screen(), "iner2");
    tap("iner2mc");
    wait();
    tap("iner2mc.mc");
    wait(5s);
    EXPECT_EQ(screen(), "iner2");
    EXPECT_THAT(inventory(), ElementsAre(bag.id, opener1.id));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main2");
    EXPECT_THAT(inventory(), ElementsAre(opener1.id));
}

}  // namespace
}  // namespace vantorels::levels::zik::level27
