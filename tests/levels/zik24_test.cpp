// What the walkthrough of Zik level 24 does not reach: the number cards laid out as the last is taken, the hexagon
// board's rules, the toymaker's talk, a toy let go
// where it was picked up, and the way home with the jewel box.
#include <map>

#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level24/puzzles.h"
#include "levels/zik/level24/room.h"

namespace vantorels::levels::zik::level24 {

movie::Movie draw();

namespace {

const std::vector<int> listedPath{10, 5, 6, 3, 7, 11, 12, 16, 15, 18, 17, 13, 8, 9, 4, 1};

TEST(Zik24Path, TheListedWayReachesTheGoalFromTheStartAndOtherStepsAreRefused) {
    Layout layout = PathRules::start();
    for (std::size_t step = 1; step < listedPath.size(); ++step) {
        const auto next = PathRules::stepped(layout, listedPath[step - 1], listedPath[step]);
        ASSERT_TRUE(next) << listedPath[step - 1] << " to " << listedPath[step];
        layout = *next;
    }
    EXPECT_EQ(layout, PathRules::goal());

    struct Case {
        int from, to;
        bool allowed;
    };
    const Layout start = PathRules::start();
    for (const auto& [from, to, allowed] : {Case{10, 5, true}, {10, 14, false}, {10, 1, false}, {5, 6, false}})
        EXPECT_EQ(PathRules::stepped(start, from, to).has_value(), allowed) << from << " to " << to;
    const Layout atSeven = *PathRules::stepped(*PathRules::stepped(start, 10, 6), 6, 7);
    EXPECT_TRUE(PathRules::stepped(atSeven, 7, 3)) << "a step back across the top row";
    EXPECT_EQ(atSeven[PathRules::startCell - 1], PathRules::Free) << "the start cell reads as free once left";
    EXPECT_FALSE(PathRules::stepped(atSeven, 7, 6)) << "a spent cell cannot be entered again";
}

struct Zik24 : testing::Test, test::LevelRig {
    Zik24() : LevelRig(makeLevel, room(), draw()) {}

    void tapAndWait(const std::string& path, int times = 1) {
        for (int time = 0; time < times; ++time) {
            tap(path);
            wait(500ms);
        }
    }

    // Looks into the item, takes what its view holds and waits long enough for a view that closes by itself to close.
    void takeFromView(const Item& item, const std::string& thing) {
        tap(slotOf(item.id));
        wait(500ms);
        tap(thing);
        wait(2s);
    }
};

TEST_F(Zik24, ThePieceIsSelectedByATapLetGoByASecondAndForgottenOnLeaving) {
    resume("zoom24");
    tapAndWait("puz24.q5");
    EXPECT_EQ(gameMc["puz24.q5"].frame(), PathRules::Free) << "a free cell with nothing chosen moves nothing";
    EXPECT_EQ(timesPlayed("refused"), 0) << "nor is it refused: only the order was wrong";
    EXPECT_TRUE(gameMc["puz24.q10.tapCue"].visible()) << "the horse is pointed at, as what is tapped first";
    tap("puz24.q4");
    EXPECT_TRUE(gameMc["puz24.q10"].glowing()) << "and lights up";
    wait(500ms);
    tapAndWait("puz24.q2");
    EXPECT_EQ(timesPlayed("refused"), 1) << "a blocked hex is refused, and the board starts over";
    tapAndWait("puz24.q10");
    tapAndWait("puz24.q10");
    tapAndWait("puz24.q5");
    EXPECT_EQ(gameMc["puz24.q10"].frame(), PathRules::Piece) << "the second tap on the piece let it go";

    tapAndWait("puz24.q10");
    tapAndWait("downbtn");
    tapAndWait("zoom24");
    ASSERT_EQ(screen(), "zoom24");
    tapAndWait("puz24.q5");
    EXPECT_EQ(gameMc["puz24.q10"].frame(), PathRules::Piece) << "the choice did not outlast the visit";
}

// Drawn in one stroke from the horse, the way is stepped as if tapped hex by hex; a stroke begun off the horse moves
// nothing.
TEST_F(Zik24, TheHorseDrawnAlongTheWaySolvesTheBoard) {
    resume("zoom24");
    wait(500ms);
    std::map<int, Point> at;
    for (const int cell : listedPath) at[cell] = pointOn("puz24.q" + std::to_string(cell));
    const auto draw = [&](const std::vector<int>& cells) {
        stage.pointerPress(at[cells.front()]);
        for (const int cell : cells) {
            wait(30ms);
            stage.pointerMove(at[cell]);
        }
        stage.pointerRelease(at[cells.back()]);
        wait(500ms);
    };
    draw({5, 6});
    EXPECT_EQ(gameMc["puz24.q10"].frame(), PathRules::Piece);
    EXPECT_EQ(gameMc["puz24.q6"].frame(), PathRules::Free);
    draw(listedPath);
    EXPECT_TRUE(is("puzzlesolved15"));
}

TEST_F(Zik24, TheLastNumberCardTakenLaysAllFourOutAndSoFindsTheSafesClue) {
    const auto takeFrom = [this](const Item& letter, const std::string& paper) {
        tap(slotOf(letter.id));
        wait(500ms);
        tap("letter" + std::to_string(letter.id - letter1.id + 1));
        wait();
        tap(paper);
        wait();
    };
    resume("main3", {"obj5_taken", "obj6_taken", "obj7_taken", "obj25_taken", "obj26_taken"},
           {letter3.id, paper1.id, paper2.id});
    takeFrom(letter3, "letter3.obj27");
    EXPECT_NE(screen(), "iner6") << "three cards are not yet the clue";
    EXPECT_FALSE(is("puzzlesolved42"));

    resume("main3", {"obj8_taken", "obj25_taken", "obj26_taken", "obj27_taken"},
           {letter4.id, paper1.id, paper2.id, paper3.id});
    takeFrom(letter4, "letter4.obj28");
    EXPECT_EQ(screen(), "iner6");
    EXPECT_TRUE(is("puzzlesolved42"));

    // Left at once, the letter still lays the cards out: alone, none shows its figure.
    resume("main3", {"obj8_taken", "obj25_taken", "obj26_taken", "obj27_taken"},
           {letter4.id, paper1.id, paper2.id, paper3.id});
    tap(slotOf(letter4.id));
    wait(500ms);
    tap("letter4");
    wait();
    const Point close = pointOn("closeBtn");
    tap("letter4.obj28");
    wait(100ms);
    stage.pointerPress(close);
    stage.pointerRelease(close);
    wait();
    EXPECT_EQ(screen(), "iner6");
    EXPECT_TRUE(is("puzzlesolved42"));
}

TEST_F(Zik24, AToyLetGoWithoutMovingOrOverAnotherHollowIsPutBackAndTheNextCanBeCarried) {
    resume("zoom15");
    const Point home = gameMc["puz15.q1"].position();
    tap("puz15.q1");
    stage.pointerMove(gameMc["puz15.hit5"].bounds().centre());
    wait(100ms);
    EXPECT_EQ(gameMc["puz15.q1"].position(), home);

    const Point slot = gameMc["puz15.hit2"].bounds().centre();
    stage.pointerPress(pointOn("puz15.q1"));
    stage.pointerMove(slot);
    stage.pointerRelease(slot);
    EXPECT_EQ(gameMc["puz15.q1"].position(), home) << "a toy over another's hollow is put back";
    EXPECT_EQ(timesPlayed("refused"), 1);

    stage.pointerPress(pointOn("puz15.q2"));
    stage.pointerMove(slot);
    stage.pointerRelease(slot);
    EXPECT_EQ(gameMc["puz15.hit2"].frame(), 2);
    EXPECT_FALSE(gameMc["puz15.q2"].visible());
}

TEST_F(Zik24, TheTalkStartsAgainIfLeftAndTheDoorOpensOnlyOnceItIsOver) {
    resume("main1");
    tapAndWait("door1");
    EXPECT_FALSE(is("puzzlesolved59"));
    tapAndWait("man.nxt", 4);
    resume("main1");
    tapAndWait("man.nxt", 6);
    EXPECT_FALSE(is("puzzlesolved60")) << "four pages before leaving count for nothing";
    tapAndWait("man.nxt");
    EXPECT_TRUE(is("puzzlesolved60"));
    tapAndWait("door1");
    EXPECT_TRUE(is("puzzlesolved59"));
    EXPECT_EQ(timesPlayed("zik_click"), 0) << "neither the pages nor the door make a sound";
}

TEST_F(Zik24, APageTurnsOnlyWhenTheTapEndsOnNext) {
    resume("main1");
    const Point next = pointOn("man.nxt");
    stage.pointerPress(next);
    wait(500ms);
    EXPECT_EQ(gameMc["man"].frame(), 1) << "a press alone turns nothing";
    stage.pointerMove(gameMc["door1"].bounds().centre());
    stage.pointerRelease(gameMc["door1"].bounds().centre());
    wait(500ms);
    EXPECT_EQ(gameMc["man"].frame(), 1) << "a tap that slid off Next";
    tapAndWait("man.nxt");
    EXPECT_EQ(gameMc["man"].frame(), 2);
}

TEST_F(Zik24, TheTinsButtonsTurnTheirDisplaysWithoutASound) {
    resume("zoom21", {"puzzlesolved29"});
    tapAndWait("puz21.b2", 2);
    EXPECT_EQ(gameMc["puz21.p2"].frame(), 3);
    EXPECT_EQ(timesPlayed("zik_click"), 0);
}

TEST_F(Zik24, TheCodeWaitsForItsPaperAndTheJewelBoxTakesZikHomeToTheEnding) {
    resume("zoom21");
    tapAndWait("puz21.b1", 1);
    tapAndWait("puz21.b2", 5);
    tapAndWait("puz21.b3", 2);
    tapAndWait("puz21.b4", 3);
    EXPECT_FALSE(is("puzzlesolved12"));

    resume("main4", {"puzzlesolved59", "puzzlesolved60", jewelBox.flag}, {jewelBox.id});
    tap(slotOf(jewelBox.id));
    wait(500ms);
    ASSERT_EQ(screen(), "iner14");
    tapAndWait("jewelbox");
    wait(500ms);
    EXPECT_EQ(screen(), "main1");
    EXPECT_TRUE(is("puzzlesolved61"));
    wait(4s);
    EXPECT_EQ(screen(), "cong");
}

// A game left on the way home, with the jewel box opened and the toymaker's thanks begun or not, comes back on the
// doorstep, whatever screen it was left on, and the ending plays there.
TEST_F(Zik24, AGameLeftOnTheWayHomeComesBackToTheDoorstepAndEnds) {
    for (const Needs& done :
         {Needs{"puzzlesolved59", "puzzlesolved60", jewelBox.flag, "puzzlesolved61"},
          Needs{"puzzlesolved59", "puzzlesolved60", jewelBox.flag, "puzzlesolved61", "puzzlesolved68"}}) {
        resume("zoom36", done);
        wait(500ms);
        EXPECT_EQ(screen(), "main1");
        wait(4s);
        EXPECT_EQ(screen(), "cong");
    }
}

TEST_F(Zik24, TheAtticHatchOpensItsCloseUpWhereverItIsTappedAndSwingsOpenOnceItsKeyIsIn) {
    resume("main4", {}, {24});
    tap(Point{610, 220});
    wait(1s);
    ASSERT_EQ(screen(), "zoom35") << "the hatch's own door lies under its close-up until the key is in";
    use(24, "puz35.hit3");
    wait(3s);
    EXPECT_EQ(screen(), "main4");
    EXPECT_TRUE(is({"i24_hit", "puzzlesolved50"}));
}

TEST_F(Zik24, AnEmptiedLetterKeepsItsSlotAndItsViewUntilItIsClosedAndTheJoinedKeysViewStaysOpen) {
    resume("main3", {letter1.flag, "puzzlesolved24"}, {letter1.id, letter2.id});
    takeFromView(letter1, "letter1.obj25");
    EXPECT_EQ(screen(), "iner2");
    EXPECT_THAT(inventory(), testing::ElementsAre(letter1.id, letter2.id, paper1.id));
    tapAndWait("closeBtn");
    EXPECT_THAT(inventory(), testing::ElementsAre(letter2.id, paper1.id));

    // The last letter lays the four papers out, and is gone once the papers are put away.
    resume("main3", {letter4.flag, "puzzlesolved27", paper1.flag, paper2.flag, paper3.flag},
           {letter4.id, paper1.id, paper2.id, paper3.id});
    takeFromView(letter4, "letter4.obj28");
    ASSERT_EQ(screen(), "iner6");
    tapAndWait("closeBtn");
    EXPECT_EQ(screen(), "main3");
    EXPECT_THAT(inventory(), testing::ElementsAre(paper1.id, paper2.id, paper3.id, paper4.id));

    resume("main2", {keyBow.flag, keyBit.flag, "i2_hit"}, {keyBow.id});
    takeFromView(keyBow, "key1.obj3");
    EXPECT_EQ(screen(), "iner1");
    tapAndWait("closeBtn");
    EXPECT_THAT(inventory(), testing::ElementsAre(shopKey.id));
}

// The stars, the balls and the toys all in, the player is free in the moment before the clip plays on.
TEST_F(Zik24, ThePlayerIsFreeWhileTheStarsTheBallsAndTheToysWaitToOpen) {
    struct Case {
        std::string screen;
        Needs placed;
        Item last;
        std::string target;
        std::string solved;
    };
    for (const auto& [screen, placed, last, target, solved] :
         {Case{"zoom16",
               {star1.flag, star2.flag, star3.flag, "symbol_hit1", "symbol_hit2"},
               star3,
               "puz16",
               "puzzlesolved9"},
          Case{"zoom31",
               {ball1.flag, ball2.flag, ball3.flag, ball4.flag, "ball_hit1", "ball_hit2", "ball_hit3"},
               ball4,
               "puz31.i4",
               "puzzlesolved22"}}) {
        resume(screen, placed, {last.id});
        use(last.id, target);
        wait(50ms);
        EXPECT_TRUE(is(solved) && gameMc.input()) << screen;
    }

    resume("zoom15");
    tap("btnSkip");
    wait(50ms);
    EXPECT_TRUE(gameMc.input()) << "toys";
    wait(1s);
    EXPECT_EQ(screen(), "zoom14");
}

// The opened chest that the toy puzzle hands over to stands where the puzzle's chest stood, beside the column that held
// the puzzle's buttons, and does not jump to the middle of the view.
TEST_F(Zik24, TheOpenedToyChestStandsWhereItsPuzzleStood) {
    // The chest's left side, and the room beside it.
    const Rect side{16, 200, 40, 150};
    resume("zoom15");
    wait(1s);
    const render::Image shut = paintedArea(side);
    tap("btnSkip");
    wait(3s);
    ASSERT_EQ(screen(), "zoom14");
    EXPECT_LT(test::apart(shut, paintedArea(side)), 0.01);
}

}  // namespace
}  // namespace vantorels::levels::zik::level24
