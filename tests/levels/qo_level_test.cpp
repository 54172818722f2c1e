// What Qo's levels add to the template, and the rules of Qo level 2 that its walkthrough does not reach.
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level02/art.h"
#include "levels/qo/level02/room.h"
#include "render/rasterise.h"

namespace vantorels::levels::qo::level02 {

movie::Movie draw();

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct QoLevel2 : testing::Test, test::LevelRig {
    QoLevel2() : LevelRig(makeLevel, room(), draw()) {}

    void press(const std::string& clip, std::initializer_list<const char*> children) {
        for (const char* child : children) {
            tap(clip + "." + child);
            wait(1200ms);
        }
    }
};

TEST_F(QoLevel2, TheComicsOpenAndCloseTheCase) {
    start();
    tap("btnPlay");
    tap("backbtn");
    tap("startPromo.backbtn");
    EXPECT_EQ(screen(), "promo1");
    tap("startPromo.backbtn");
    EXPECT_EQ(screen(), "main1");

    resume("zoom61");
    wait(1s);
    tap("endPromo.skipbtn");
    EXPECT_EQ(screen(), "cong");
    EXPECT_THAT(calls, Contains("More_object"));
}

TEST_F(QoLevel2, TheMenuClosesOnInfoAndPauseAndWorksEachTimeItOpens) {
    resume("main1");
    for (const char* closer : {"mc2", "infrm_btn", "pausebut"}) {
        press("menuclip", {"mc1", closer});
        EXPECT_EQ(gameMc["menuclip"].label(), "s1") << closer;
    }
    press("menuclip", {"mc1", "Home_btn"});
    EXPECT_THAT(calls, ElementsAre("popMcFun", "rootcallfunction"));
}

TEST_F(QoLevel2, ACopyDraggedOutOfTheWindowGoesBackToItsSlotAndOneTakenGoesIntoItsPlace) {
    resume("zoom8", "kingkey", {kingKey.id});
    stage.pointerPress(slotOf(kingKey.id));
    stage.pointerMove(pointOn("puzz8"));
    stage.pointerLeave();
    EXPECT_FALSE(is("kingkey_hit"));
    use(kingKey.id, "puzz8");
    EXPECT_TRUE(is("kingkey_hit"));
    EXPECT_FALSE(stage.root().find("movieMc1")) << "the place draws it from then on: the copy in hand has gone";
}

TEST_F(QoLevel2, TheSecondClickOfTheSuitcaseIsArmedOnReturnAndBlocksInputAtOnce) {
    resume("zoom1", "puzzlesolved1");
    tap("puzz1.hit");
    EXPECT_FALSE(gameMc.input());
    wait();
    EXPECT_EQ(screen(), "zoom2");
    tap("downbtn");
    tap("zoom1");
    EXPECT_EQ(screen(), "zoom1");
}

TEST_F(QoLevel2, NeitherAnEmptyPlaceNorAChoiceFromAnEarlierVisitStartsASwap) {
    resume("zoom19", numbered("coin_hit", 1, 4));
    tap("puzz19.i1");
    tap("downbtn");
    tap("main2pop.btn");
    tap("zoom19");
    press("puzz19", {"i5", "i2", "i5"});
    EXPECT_EQ(gameMc["puzz19.i1"].frame(), 2);
    EXPECT_EQ(gameMc["puzz19.i5"].frame(), 3);
}

// The symbol board's tiles turn as the finger comes down, the banknotes' at the end of a tap: on both, a tile dragged
// onto another goes there as two taps send it.
TEST_F(QoLevel2, ATileDraggedOntoAnotherIsChangedOverWithIt) {
    struct Case {
        const char* closeUp;
        Needs flags;
        const char* from;
        const char* to;
    };
    for (const Case& each : {Case{"zoom19", numbered("coin_hit", 1, 4), "i1", "i5"}, Case{"zoom59", {}, "i1", "i2"}}) {
        resume(each.closeUp, each.flags);
        const std::string board = each.closeUp == std::string("zoom19") ? "puzz19." : "puzz59.";
        const int from = gameMc[board + each.from].frame();
        const int to = gameMc[board + each.to].frame();
        stage.pointerPress(pointOn(board + each.from));
        stage.pointerMove(pointOn(board + each.to));
        stage.pointerRelease(pointOn(board + each.to));
        wait(1200ms);
        EXPECT_EQ(gameMc[board + each.from].frame(), to) << each.closeUp;
        EXPECT_EQ(gameMc[board + each.to].frame(), from) << each.closeUp;
    }
}

// The vending machine has no lock and no badge: only its button says that it works, and it says so as the player
// comes to it, not once the player has stood there for a while. So does the button that the jewel box shows once its
// print is lifted, which a player left behind and never came back to.
TEST_F(QoLevel2, AButtonThatAloneSaysAMachineWorksCuesItsPressAtOnceUntilItIsPressed) {
    const struct {
        const char* clip;
        const char* room;
        const char* closeUp;
        Needs done;
        const char* pressed;
    } buttons[] = {
        {"puzz20", "main2", "zoom20", {"puzzlesolved79"}, "puzzlesolved15"},
        {"puzz60", "main5", "zoom60", {"magnifier_hit1", "salotape_hit", fingerPrint.flag}, "puzzlesolved44"}};
    for (const auto& [clip, room, closeUp, done, pressed] : buttons) {
        SCOPED_TRACE(clip);
        const auto cued = [&] {
            const stage::Clip cue = gameMc[clip].find(openingCueName);
            return cue && cue.showing();
        };
        resume(room, done);
        wait(300ms);
        EXPECT_TRUE(cued()) << "the room's copy";
        resume(closeUp, done);
        wait(300ms);
        EXPECT_TRUE(cued()) << "the close-up";
        tap(std::string(clip) + ".hit");
        wait(2s);
        ASSERT_TRUE(is(pressed));
        EXPECT_FALSE(cued());
    }
}

// Two gauges turn through four stops and the rest through seven: the two kinds wear unlike rims, each kind alike.
TEST_F(QoLevel2, GaugesOfUnlikeCountsOfStopsWearUnlikeRims) {
    resume("zoom45");
    // Off their marks, where none lights round its rim: dials 1 and 6, then 2 and 8.
    press("puzz45", {"A7", "A6"});
    // Round the rim, where no wire's plug hides it: how far the two rims stand apart where they are most alike.
    const auto apart = [&](int one, int other) {
        double least = 1;
        for (int angle = 0; angle < 360; angle += 30) {
            const auto rim = [&](int dial) {
                const stage::Clip gauge = gameMc["puzz45.n" + std::to_string(dial)];
                return paintedArea(around(gauge.toStage(polar(47.5, angle)), 2));
            };
            least = std::min(least, test::apart(rim(one), rim(other)));
        }
        return least;
    };
    EXPECT_LT(apart(6, 8), 0.05) << "both of four stops";
    EXPECT_LT(apart(1, 2), 0.05) << "both of seven";
    EXPECT_GT(apart(6, 1), 0.05);
    EXPECT_GT(apart(8, 12), 0.05);
}

// How bright that part of the stage is: the mean of its colour channels, from 0 to 1.
double brightness(const render::Image& image) {
    double sum = 0;
    for (const std::uint32_t pixel : image.pixels)
        sum += ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / (3 * 255.0);
    return image.pixels.empty() ? 0 : sum / static_cast<double>(image.pixels.size());
}

// The cash's place on the note counter: the band round the middle of the brick is chalked solid, and is no hatched
// sheet of paper like the rest.
TEST_F(QoLevel2, TheNoteCountersPlaceShowsTheBandOfABrickOfCash) {
    resume("zoom51");
    wait(300ms);
    const stage::Clip place = gameMc["puzz51"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    const auto at = [&](Point local) { return brightness(paintedArea(around(place.toStage(local), 4))); };
    EXPECT_GT(at({0, -12}), 0.8) << "the band, above the sheets' edge";
    EXPECT_GT(at({0, -12}) - at({-30, -12}), 0.15) << "against the hatched top beside it";
}

// The powder jar's cap is narrower than its body, as a jar's is: with a cap as wide as its side, the jar and its
// outline on the mirror read as a roll of tape.
TEST(QoLevel2Items, ThePowderJarsCapIsNarrowerThanItsBody) {
    LevelArt art(room());
    drawItems(art);
    const art::Picture& jar = art.picture(powder);
    const Rect drawn = jar.bounds();
    const render::Image image = render::rasterise(*jar.shape(), drawn, 100, 100);
    const auto widest = [&](int from, int to) {
        int most = 0;
        for (int y = from; y < to; ++y) {
            const std::uint32_t* row = image.row(y);
            int left = image.width, right = -1;
            for (int x = 0; x < image.width; ++x) {
                if ((row[x] >> 24) < 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            most = std::max(most, right - left + 1);
        }
        return most;
    };
    EXPECT_LT(widest(0, 20), 0.85 * widest(40, 100));
}

TEST_F(QoLevel2, TheKeypadWaitsForItsClue) {
    resume("zoom30", "accesscard_hit1");
    press("puzz30", {"n2", "n3", "n7", "n5", "n8"});
    EXPECT_FALSE(is("puzzlesolved38"));
}

TEST_F(QoLevel2, TheFingerPrintKeypadsHintDoesNotWaitForItsClue) {
    resume("zoom40", "thumbprint_hit");
    EXPECT_TRUE(gameMc["mcHint_25"].visible());
    resume("zoom40", {"thumbprint_hit", "puzzlesolved33", "puzzlesolved77"});
    EXPECT_FALSE(gameMc["mcHint_25"].visible());
}

TEST_F(QoLevel2, TheCashRoomDoorRecordsBothItsFlagsAsItStartsToOpen) {
    resume("main2", "blackkey_hit");
    EXPECT_FALSE(gameMc.input());
    EXPECT_TRUE(is({"puzzlesolved34", "puzzlesolved75"}));
}

TEST_F(QoLevel2, TheHandReaderWaitsForTheKeypadAndSendsAResumedGameToTheDoor) {
    resume("zoom41", "handprint", {handPrint.id});
    use(handPrint.id, "puzz41");
    EXPECT_THAT(inventory(), ElementsAre(handPrint.id));

    resume("zoom41", {"puzzlesolved33", "puzzlesolved77", "puzzlesolved80", "handprint_hit"});
    wait();
    tap("main6");
    EXPECT_EQ(screen(), "main6");
}

TEST_F(QoLevel2, ASkipSolvesWithoutMovingThePiecesToTheGoal) {
    struct Case {
        const char* screen;
        const char* piece;
        int start;
        const char* solved;
        std::chrono::milliseconds delay;
    };
    for (const Case& puzzle : {Case{"zoom45", "puzz45.n1", 1, "puzzlesolved54", 300ms},
                               Case{"zoom59", "puzz59.i1", 4, "puzzlesolved53", 500ms}}) {
        SCOPED_TRACE(puzzle.screen);
        resume(puzzle.screen);
        tap("skip_btn");
        EXPECT_TRUE(is(puzzle.solved));
        wait(puzzle.delay + 10ms);
        const stage::Clip piece = gameMc.find(puzzle.piece);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece.frame(), puzzle.start);
    }
}

// A finger that comes down on a puzzle's skip or reset button and slides off it has changed nothing.
TEST_F(QoLevel2, APuzzlesSkipAndResetAnswerAClickNotAPress) {
    const auto slideOff = [this](const char* button) {
        stage.pointerPress(pointOn(button));
        stage.pointerMove(pointOn("downbtn"));
        stage.pointerRelease(pointOn("downbtn"));
    };
    for (const auto& [screen, solved] : {std::pair{"zoom6", "puzzlesolved50"}, std::pair{"zoom45", "puzzlesolved54"},
                                         std::pair{"zoom59", "puzzlesolved53"}}) {
        SCOPED_TRACE(screen);
        resume(screen);
        slideOff("skip_btn");
        EXPECT_FALSE(is(solved));
        tap("skip_btn");
        EXPECT_TRUE(is(solved));
    }

    resume("zoom45");
    tap("puzz45.A1");
    slideOff("btnrest");
    EXPECT_EQ(gameMc["puzz45.n4"].frame(), 2);
    tap("btnrest");
    EXPECT_EQ(gameMc["puzz45.n4"].frame(), 1);
}

// Where nothing turns input off, the player may go on while a thing opens: the king-key door, the board of symbols
// waiting after its last one and the banknotes once skipped; the skipped gauges block it as they open.
TEST_F(QoLevel2, OnlyTheMovesThatTurnInputOffBlockIt) {
    resume("main1", "kingkey_hit");
    EXPECT_TRUE(gameMc.input());
    EXPECT_TRUE(is("puzzlesolved8"));

    resume("zoom19", numbered("coin_hit", 1, 3), {redSymbol.id});
    use(redSymbol.id, "puzz19");
    wait(200ms);
    EXPECT_TRUE(gameMc.input());

    for (const auto& [screen, live] : {std::pair{"zoom59", true}, std::pair{"zoom45", false}}) {
        resume(screen);
        tap("skip_btn");
        EXPECT_EQ(gameMc.input(), live) << screen;
    }
}

// The tiles of the symbol board and the cards of the pairs answer the finger as it comes down.
TEST_F(QoLevel2, TheSymbolTilesAndThePairCardsTurnOnThePress) {
    Needs placed = numbered("coin_hit", 1, 4);
    placed.flags.push_back("puzzlesolved17");
    resume("zoom19", placed);
    wait();
    stage.pointerPress(pointOn("puzz19.i1"));
    EXPECT_TRUE(gameMc["puzz19.i1"].glowing());
    stage.pointerRelease(pointOn("puzz19.i1"));

    resume("zoom32");
    wait();
    stage.pointerPress(pointOn("puzz32.n1"));
    EXPECT_EQ(gameMc["puzz32.n1"].frame(), 2);
}

// The clue paper taken from the wood box leaves the box in sight until the view is closed; then the box is gone.
TEST_F(QoLevel2, AViewWhoseItemIsSpentThereWaitsForItsCloseButton) {
    resume("main3", "yellowbox", {hammer.id, woodBox.id});
    tap(slotOf(woodBox.id));
    ASSERT_EQ(screen(), "iner4");
    tap("puzin4");
    wait();
    tap("puzin4.mc");
    wait(5s);
    EXPECT_EQ(screen(), "iner4");
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main3");
    EXPECT_THAT(inventory(), ElementsAre(hammer.id, lockClue.id));
}

// An item's name shows while it is pressed, and goes with the press: it never stays on, nor follows the player into the
// next screen, here where another item's view is open and the press only chooses it.
TEST_F(QoLevel2, AnItemsNameGoesWithThePressThatShowedIt) {
    resume("main2", {}, {crumpledNote.id, queueToken.id});
    tap(slotOf(crumpledNote.id));
    wait();
    ASSERT_EQ(screen(), "iner1");
    const stage::Clip name = gameMc["txtObject"];

    const Point token = slotOf(queueToken.id);
    stage.pointerPress(token);
    EXPECT_EQ(name.text(), "Token");
    stage.pointerMove(token - Point{200, 0});
    stage.pointerRelease(stage.pointer());
    EXPECT_EQ(screen(), "iner1");
    EXPECT_EQ(name.text(), "") << "dragged out of the bar";

    stage.pointerPress(token);
    EXPECT_EQ(name.text(), "Token");
    stage.pointerRelease(token);
    wait();
    EXPECT_EQ(screen(), "iner2");
    EXPECT_EQ(name.text(), "") << "tapped, and its own view opened";
    tap("closeBtn");
    wait();
    EXPECT_EQ(name.text(), "");
}

TEST_F(QoLevel2, TheMagnifierIsSpentByItsSecondUseInEitherOrder) {
    resume("zoom60", "magnifier", {magnifier.id});
    use(magnifier.id, "puzz60");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(magnifier.id));
    tap("downbtn");
    tap("zoom56");
    use(magnifier.id, "puzz56");
    wait();
    EXPECT_THAT(inventory(), IsEmpty());
}

}  // namespace
}  // namespace vantorels::levels::qo::level02
