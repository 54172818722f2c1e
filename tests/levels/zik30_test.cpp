// What the walkthrough of Zik level 30 cannot show.
#include <map>
#include <queue>

#include "levels/common/game.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level30/room.h"
#include "levels/zik/level30/wheel_lock.h"

namespace vantorels::levels::zik::level30 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

struct Zik30 : testing::Test, test::LevelRig {
    Zik30() : LevelRig(makeLevel, room(), draw()) {}

    void pressWheel(int wheel, int times) {
        for (int press = 0; press < times; ++press) tap("puz25.b" + std::to_string(wheel));
    }

    // Looks into the item and takes what its view holds; the view stays open until it is closed.
    void takeFromView(int item, const std::string& view, const std::string& thing) {
        tap(slotOf(item));
        wait();
        ASSERT_EQ(screen(), view);
        tap(thing);
        wait();
        EXPECT_EQ(screen(), view);
    }
};

// Moves from the start to the goal, by breadth-first search; -1 if the goal cannot be reached.
int fewestMoves(const GapSlideRules& rules) {
    std::map<Layout, int> moves{{rules.start, 0}};
    std::queue<Layout> next;
    next.push(rules.start);
    while (!next.empty()) {
        const Layout layout = next.front();
        next.pop();
        if (rules.solved(layout)) return moves[layout];
        for (int position = 1; position <= std::ssize(layout); ++position) {
            const std::optional<int> gap = rules.destination(layout, position);
            if (!gap) continue;
            const Layout moved = exchanged(layout, position, *gap);
            if (moves.emplace(moved, moves[layout] + 1).second) next.push(moved);
        }
    }
    return -1;
}

TEST(Zik30Board, TheNegativesCanBeSortedInTwentyOneMovesAndNoFewer) {
    EXPECT_EQ(fewestMoves(negativeSlide()), 21);
}

// The studio door is come to without the sound of a way taken; the way back sounds as every way does.
TEST_F(Zik30, TheStudioDoorIsEnteredInSilence) {
    resume("main1", "puzzlesolved55");
    const int moves = timesPlayed("zik_arrowsnd");
    tap("zoom7");
    ASSERT_EQ(screen(), "zoom7");
    EXPECT_EQ(timesPlayed("zik_arrowsnd"), moves);
    tap("downbtn");
    EXPECT_EQ(timesPlayed("zik_arrowsnd"), moves + 1);
}

TEST_F(Zik30, AtileWithNoFreeNeighbourStaysAndTheFreePlaceTakesNoTap) {
    resume("zoom19");
    for (const char* tile : {"puz19.a1", "puz19.a7"}) tap(tile);
    wait();
    EXPECT_EQ(gameMc["puz19.a1"].frame(), 2);
    EXPECT_EQ(gameMc["puz19.a7"].frame(), 1);
    EXPECT_FALSE(is("puzzlesolved19"));
}

TEST_F(Zik30, TheClipboardsGoOnTheHolderAtOnceAndNeverTakeTheInputAway) {
    resume("zoom6", {clipboard1.flag, clipboard2.flag, clipboard3.flag}, {clipboard3.id, clipboard1.id, clipboard2.id});
    const stage::Clip holder = gameMc["puz6"];
    const auto placed = [&holder](const char* part) { return holder[part].frame() == holder[part].frameCount(); };
    for (const Item& clipboard : {clipboard3, clipboard1}) use(clipboard.id, "puz6");
    EXPECT_TRUE(placed("i3"));
    EXPECT_TRUE(placed("i1"));
    EXPECT_FALSE(placed("i2"));
    EXPECT_EQ(timesPlayed("zik_slide"), 0);

    use(clipboard2.id, "puz6");
    EXPECT_TRUE(is("puzzlesolved6"));
    EXPECT_EQ(timesPlayed("zik_slide"), 1);
    EXPECT_TRUE(gameMc.input());
    wait(150ms);
    EXPECT_EQ(holder.frame(), 1);
    wait(100ms);
    EXPECT_GT(holder.frame(), 1);
    EXPECT_TRUE(gameMc.input());
    wait();
    EXPECT_EQ(holder.frame(), holder.frameCount());
    EXPECT_TRUE(holder["obj5"].visible());
}

TEST_F(Zik30, TheStudioDoorCanBeLookedAtOnlyOnceTheTapeIsDownAndNotAfterItHasOpened) {
    resume("main1");
    EXPECT_FALSE(gameMc["zoom7"].visible());
    EXPECT_TRUE(gameMc["puz7"].visible());

    resume("main1", {"puzzlesolved55"});
    EXPECT_TRUE(gameMc["zoom7"].visible());
    EXPECT_FALSE(gameMc["main2"].visible());

    resume("main1", {"puzzlesolved55", "i5_hit5"});
    EXPECT_FALSE(gameMc["zoom7"].visible());
    EXPECT_TRUE(gameMc["main2"].visible());
    EXPECT_EQ(gameMc["puz7"].frame(), gameMc["puz7"].frameCount());
}

// The key let go on the padlock while the police tape still crosses it is not refused in red: what comes first is a
// tap on the tape, and the pressing hand presses on it, lit in the blue of what comes first. Torn down, the door takes
// the key.
TEST_F(Zik30, TheKeyOnTheTapedPadlockPressesForTheTape) {
    resume("main1", {doorKey.flag}, {doorKey.id});
    const stage::Clip tape = gameMc["ribben"];
    expectThisFirst(doorKey.id, "puz7", [&] {
        EXPECT_TRUE(tape.glowing() && tape.glow()->color == wantColour);
        const stage::Clip hand = gameMc[firstPressName];
        ASSERT_TRUE(hand.visible());
        EXPECT_TRUE(tape.bounds().contains(hand.position())) << "drawn on the tape";
    });
    EXPECT_EQ(inventory(), (std::vector<int>{doorKey.id}));
    wait(3s);
    tap("ribben");
    wait(2s);
    ASSERT_TRUE(is("puzzlesolved55"));
    use(doorKey.id, "puz7");
    wait(2s);
    EXPECT_TRUE(is("i5_hit5"));
}

TEST_F(Zik30, TheWheelsWaitForTheFilmThenWrapAndOpenOnTheTurnThatCompletesThem) {
    resume("zoom25");
    pressWheel(1, 3);
    EXPECT_EQ(gameMc["puz25.a1"].frame(), 1);

    resume("zoom25", {"i15_hit15"});
    pressWheel(1, wheelPositions);
    EXPECT_EQ(gameMc["puz25.a1"].frame(), 1);
    pressWheel(1, 8);
    pressWheel(2, 6);
    EXPECT_FALSE(is("puzzlesolved25"));
    pressWheel(2, 1);
    EXPECT_TRUE(is("puzzlesolved25"));
}

TEST_F(Zik30, TheLeversAndTheDryingCabinetWaitForWhatPowersThem) {
    resume("zoom27");
    EXPECT_FALSE(gameMc["power"].visible());
    tap("puz27.l1");
    wait();
    EXPECT_FALSE(is("puzzlesolved27"));

    resume("zoom26", {"puzzlesolved25"});
    EXPECT_FALSE(gameMc["power"].visible());
    tap("puz26");
    wait();
    EXPECT_FALSE(is("puzzlesolved26"));

    resume("zoom26", {"puzzlesolved25", "puzzlesolved27"});
    EXPECT_TRUE(gameMc["power"].visible());
    tap("puz26");
    wait();
    EXPECT_TRUE(is("puzzlesolved26"));
}

// The washed strip is still wet: let go on the drawer that takes it dry, it answers "this first", never red, and the
// drying cabinet, what comes first, lights on the scene, or from the drawer's close-up shows beside the ring.
TEST_F(Zik30, TheWetStripOnTheDrawerPointsToTheDryingCabinet) {
    const std::vector<Screen> screens = room().screens;
    const int cabinet = int(std::ranges::find(screens, "zoom26", &Screen::label) - screens.begin()) + 1;
    for (const auto& [at, shown] : {std::pair{"zoom28", true}, std::pair{"main4", false}}) {
        SCOPED_TRACE(at);
        resume(at, {"puzzlesolved40", washedNegative.flag}, {washedNegative.id});
        expectThisFirst(washedNegative.id, "puz28", [&] {
            const stage::Clip bubble = gameMc[firstWhatName];
            EXPECT_EQ(bubble.visible(), shown);
            if (shown) {
                EXPECT_EQ(bubble.find(firstThingName).frame(), cabinet);
            } else {
                const stage::Clip copy = gameMc["puz26"];
                EXPECT_TRUE(copy.glowing() && copy.glow()->color == wantColour);
            }
        });
        EXPECT_FALSE(is("i19_hit19"));
        wait(3s);
    }
}

TEST_F(Zik30, TheCamerasAndTheAdapterKeepTheirViewsUntilTheyAreClosed) {
    // The emptied camera keeps its slot while it is looked into, and leaves as its view is closed.
    resume("main4", {boxCamera.flag, "puzzlesolved50"}, {6, boxCamera.id});
    takeFromView(boxCamera.id, "iner10", "puz39.obj15");
    EXPECT_THAT(inventory(), ElementsAre(6, boxCamera.id, film.id));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main4");
    EXPECT_THAT(inventory(), ElementsAre(6, film.id));

    resume("main4", {boxCamera.flag, film.flag}, {boxCamera.id, 6});
    EXPECT_THAT(inventory(), ElementsAre(6));

    // The loaded adapter is made of the empty one, and its view stays open as well.
    resume("main4", {emptyAdapter.flag, sdCard.flag, "i22_hit22"}, {emptyAdapter.id});
    takeFromView(emptyAdapter.id, "iner5", "puz34.obj23");
    EXPECT_FALSE(gameMc["puz34"].visible()) << "what the adapter was made of went with it";
    tap("closeBtn");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(cardAdapter.id));
}

TEST_F(Zik30, TheLaptopsButtonAnswersTheClickSilentlyAndSoDoTheLevers) {
    resume("zoom29", {laptop.flag, "puzzlesolved38"}, {laptop.id});
    tap(slotOf(laptop.id));
    wait();
    ASSERT_EQ(gameMc["puz38"].label(), "c2");
    const int clicks = timesPlayed("zik_click");
    const Point button = pointOn("puz38.btn");
    stage.pointerPress(button);
    EXPECT_FALSE(is("puzzlesolved39")) << "the press alone does nothing";
    stage.pointerRelease(button);
    EXPECT_TRUE(is("puzzlesolved39"));
    EXPECT_EQ(timesPlayed("zik_click"), clicks);

    resume("zoom27", "puzzlesolved25");
    tap("puz27.l1");
    wait();
    EXPECT_TRUE(is("puzzlesolved27"));
    EXPECT_EQ(timesPlayed("zik_click"), clicks);
}

TEST_F(Zik30, TheNegativesCabinetOpensWithThePlayerFree) {
    resume("zoom19");
    tap("skip");
    wait(100ms);
    EXPECT_TRUE(is("puzzlesolved19"));
    EXPECT_GT(gameMc["puz19"].frame(), 1);
    EXPECT_TRUE(gameMc.input());
    tap("downbtn");
    EXPECT_EQ(screen(), "main3");
}

TEST_F(Zik30, TheLaptopShowsTheSafesCombinationOnceItsCableIsIn) {
    resume("zoom32", {oldLaptop.flag, tab.flag, dataCable.flag, "puzzlesolved30", "i6_hit6"},
           {oldLaptop.id, dataCable.id});
    tap(slotOf(oldLaptop.id));
    wait();
    use(dataCable.id, "puz30");
    EXPECT_TRUE(is("puzzlesolved65"));
    wait();
    EXPECT_EQ(gameMc["puz30"].label(), "q5");
}

TEST_F(Zik30, ThePrintClosesTheCaseInTheHubsLanguageAndTheCompletionFollowsABeatLater) {
    resume("zoom29",
           {laptop.flag, photo.flag, cardAdapter.flag, "i10_hit10", "puzzlesolved38", "puzzlesolved39",
            "puzzlesolved51", "i23_hit23"},
           {laptop.id, photo.id});
    tap(slotOf(laptop.id));
    wait();
    ASSERT_EQ(gameMc["puz38"].label(), "c6");
    use(photo.id, "puz38");
    const stage::Clip laptopClip = gameMc["puz38"];
    for (int tick = 0; tick < 300 && laptopClip.frame() < laptopClip.frameCount(); ++tick) wait(10ms);
    ASSERT_EQ(laptopClip.frame(), laptopClip.frameCount());
    EXPECT_EQ(gameMc["puz38.text1"].label(), "english");
    wait(Game::endingBeat - 50ms);
    EXPECT_EQ(screen(), "iner9");
    wait(100ms);
    EXPECT_EQ(screen(), "cong");
}

}  // namespace
}  // namespace vantorels::levels::zik::level30
