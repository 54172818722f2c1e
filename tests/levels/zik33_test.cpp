// What the walkthrough of Zik level 33 cannot show.
#include "levels/common/game.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level33/room.h"

namespace vantorels::levels::zik::level33 {

movie::Movie draw();

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Zik33 : testing::Test, test::LevelRig {
    Zik33() : LevelRig(makeLevel, room(), draw()) {}

    void tapEach(const std::string& board, std::initializer_list<const char*> children) {
        for (const char* child : children) {
            tap(board + "." + child);
            wait(600ms);
        }
    }
};

TEST_F(Zik33, AShuntingChoiceOutlastsATapOnAnotherPieceButNotAFarPlaceOrLeaving) {
    resume("zoom19", numbered("symbol_hit", 1, 6));
    const int refusals = timesPlayed("refused");
    tapEach("puz19", {"a4", "a10"});
    EXPECT_EQ(timesPlayed("refused"), refusals + 1) << "the other piece says no";
    tapEach("puz19", {"a5"});
    EXPECT_EQ(gameMc["puz19.a5"].frame(), 1);

    tapEach("puz19", {"a5", "a8"});
    EXPECT_EQ(timesPlayed("refused"), refusals + 2) << "so does a place out of reach, as the choice is dropped";
    tapEach("puz19", {"a10", "a9"});
    EXPECT_EQ(gameMc["puz19.a8"].frame(), 3);
    EXPECT_EQ(gameMc["puz19.a9"].frame(), 2);

    tap("puz19.a1");
    tap("downbtn");
    tap("zoom19");
    tapEach("puz19", {"a4", "a5"});
    EXPECT_EQ(gameMc["puz19.a4"].frame(), 3);
    EXPECT_EQ(gameMc["puz19.a5"].frame(), 1);
}

// Wagons look alike, and so do engines; the two cards fit either slot. Each lands on the place it is let go on.
TEST_F(Zik33, AnItemGoesToThePlaceItIsLetGoOn) {
    const struct {
        const char* screen;
        Item item;
        const char* place;
        const char* flag;
    } drops[] = {{"zoom19", wagon2, "puz19.i1", "symbol_hit1"},
                 {"zoom19", engine3, "puz19.i4", "symbol_hit4"},
                 {"zoom28", greenCard, "puz28.i1", "card_hit1"},
                 {"zoom28", redCard, "puz28.i2", "card_hit2"}};
    for (const auto& drop : drops) {
        resume(drop.screen, {}, {drop.item.id});
        use(drop.item.id, drop.place);
        wait();
        EXPECT_TRUE(is(drop.flag)) << drop.place;
        EXPECT_THAT(inventory(), IsEmpty()) << drop.place;
    }
}

TEST_F(Zik33, TheSortersButtonIsDeadUntilTheGoalAndThenStaysLive) {
    resume("zoom12");
    tapEach("puz12", {"s", "n1", "n1", "n1", "n1", "n1", "n4", "n3", "n4", "n4", "n4", "n1", "n4", "n2"});
    EXPECT_FALSE(is("puzzlesolved8"));
    tap("puz12.s");
    EXPECT_TRUE(is("puzzlesolved8"));
    EXPECT_EQ(gameMc["puz12.q17"].frame(), 6);
    EXPECT_EQ(gameMc["puz12.s4"].frame(), 2);
}

TEST_F(Zik33, ALiveCableRefusesTheTapeAndAnUntapedOneKeepsTheSwitchboardDead) {
    resume("zoom10", {"ball_hit1", "ball_hit2", "i4_hit"}, {21});
    EXPECT_TRUE(gameMc["puz10.sparks"].visible());
    use(21, "puz10");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(21));

    resume("zoom34", {"puzzlesolved26", "puzzlesolved54"});
    tap("puz34.fault");
    EXPECT_FALSE(is("puzzlesolved27"));
}

// The walkthrough switches the power on first.
TEST_F(Zik33, AnArmedBoxWaitsForThePowerAndThenFires) {
    resume("zoom28",
           {"ball_hit1", "ball_hit2", "i4_hit", "puzzlesolved24", "i21_hit", "i15_hit", "puzzlesolved26",
            "puzzlesolved54", "puzzlesolved27", "card_hit1", "card_hit2", "puzzlesolved37"},
           {18});
    turnDials("puz28.q", {5, 3, 6, 3, 2, 3});
    tap("puz28.q6");
    wait();
    EXPECT_EQ(screen(), "zoom10");
    EXPECT_EQ(gameMc["puz10"].label(), "a3");
    EXPECT_THAT(inventory(), IsEmpty());

    for (const char* way : {"downbtn", "main3", "zoom34", "puz34.b1"}) tap(way);
    wait();
    EXPECT_EQ(screen(), "main4");
    wait(7s + Game::endingBeat);
    EXPECT_EQ(screen(), "cong");
}

// The letter is in the side bar as soon as it is taken, but the emptied box's view stays until its close button.
TEST_F(Zik33, TheBoxsViewStaysOpenAfterTheLetterIsTaken) {
    resume("main1", {"i2_hit", "puzzlesolved38"}, {buriedBox.id});
    takeFromView(buriedBox.id, "box.obj3");
    EXPECT_EQ(screen(), "main1");
    EXPECT_THAT(inventory(), ElementsAre(letter.id));
}

}  // namespace
}  // namespace vantorels::levels::zik::level33
