// What the walkthrough of Zik level 12 does not reach: refusals, clues that are still missing, and odd saved games.
#include "levels/common/game.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level12/ball_machine.h"
#include "levels/zik/level12/locks.h"
#include "levels/zik/level12/room.h"

namespace vantorels::levels::zik::level12 {

movie::Movie draw();

namespace {

using testing::ElementsAre;
using Way = BallBoard::Way;

std::string rowOf(const BallBoard& board, int row) {
    std::string cells;
    for (int column = 0; column < BallBoard::columncount; ++column)
        cells += std::to_string(board.at(row * BallBoard::columncount + column));
    return cells;
}

TEST(Zik12Rules, AStopCannotLeaveByTheEndOfItsRowAndBallsFallIntoGaps) {
    BallBoard board;
    board.turn(1, Way::Right);
    EXPECT_EQ(rowOf(board, 1), "2322123");

    // The gap comes under the red ball, which falls through it and the one below.
    for (int press = 0; press < 2; ++press) {
        board.turn(1, Way::Left);
        EXPECT_EQ(rowOf(board, 0), "2431362");
        EXPECT_EQ(rowOf(board, 1), "3221232");
        EXPECT_EQ(rowOf(board, 2), "2325322");
    }
}

TEST(Zik12Rules, TheSumGridNeedsItsRowsAndItsColumns) {
    EXPECT_TRUE(addsUp({4, 3, 4, 4, 4, 4, 4, 3, 3}));
    EXPECT_FALSE(addsUp({3, 4, 4, 4, 4, 4, 4, 3, 3}));
    EXPECT_FALSE(addsUp({4, 4, 4, 4, 3, 4, 4, 3, 3}));
}

struct Zik12 : testing::Test, test::LevelRig {
    Zik12() : LevelRig(makeLevel, room(), draw()) {}

    bool slotShows(int slot) const { return gameMc["mcContent.mcContainer.i" + std::to_string(slot)].visible(); }
};

TEST_F(Zik12, TheSecondSymbolGivesInputBackButTheKeysWaitForTheirClue) {
    resume("zoom9", "sym_hit1", {2, 7});
    use(2, "mc9");
    wait();
    EXPECT_TRUE(gameMc.input());
    EXPECT_EQ(gameMc["mc9"].label(), "f2");
    tap("mc9.n1");
    EXPECT_EQ(gameMc["mc9.n1"].frame(), 1);
    EXPECT_FALSE(gameMc["mcHint_20"].visible());

    tap(slotOf(7));
    tap("mci2");
    wait();
    tap("closeBtn");
    tap("mc9.n1");
    EXPECT_EQ(gameMc["mc9.n1"].frame(), 2);
    EXPECT_TRUE(gameMc["mcHint_20"].visible());
}

TEST_F(Zik12, AnyWeightOpensTheRackWhichCountsOnlyWhenFull) {
    resume("main1", {"clue_click6", "obj_taken17", "obj_taken18", "obj_taken20"}, {17, 18, 20});
    tap(slotOf(18));
    EXPECT_EQ(screen(), "iner7");
    EXPECT_THAT((std::array{slotShows(1), slotShows(2), slotShows(3)}), ElementsAre(false, false, false))
        << "the weights are in the rack's view";
    EXPECT_TRUE(gameMc["mci7.pt20"].visible());
    EXPECT_FALSE(gameMc["mci7.pt19"].visible());
    EXPECT_FALSE(is("puzzlesolved41"));
    tap("closeBtn");
    EXPECT_TRUE(slotShows(2));
}

TEST_F(Zik12, AKnobComesRoundToItsFirstPositionAndTheHandleWaitsForTheClue) {
    resume("zoom36");
    for (const char* knob : {"n2", "n3", "n3", "n3", "n3", "n4", "n4"}) {
        tap(std::string("mc36.") + knob);
        wait();
    }
    for (const char* knob : {"n1", "n2", "n3", "n4"}) EXPECT_EQ(gameMc["mc36"][knob].label(), "k4") << knob;
    tap("mc36.lock1");
    EXPECT_FALSE(is("puzzlesolved36"));
}

// The lock opens the stage door, which the player watches swing open before being taken through it.
TEST_F(Zik12, TheKnobLockShowsItsDoorOpenOnTheWayToTheMenagerie) {
    resume("zoom36", "puzzlesolved39");
    for (const char* knob : {"n2", "n3", "n3", "n3", "n3", "n4", "n4"}) {
        tap(std::string("mc36.") + knob);
        wait();
    }
    tap("mc36.lock1");
    wait(1s);
    EXPECT_EQ(screen(), "main3");
    EXPECT_GT(gameMc["doorMc"].frame(), 1) << "the door is opening";
    wait(5s);
    EXPECT_EQ(screen(), "main4");
}

// A row that its lock holds says no, and changes nothing; a ball that has dropped out rests in its own cup below the
// board until the board starts over.
TEST_F(Zik12, TheBallMachineAnswersAHeldRowAndKeepsTheBallsThatAreOut) {
    resume("zoom23");
    const auto cupShows = [this](BallBoard::Cell ball) { return gameMc["mc23"][BallMachine::cupName(ball)].visible(); };
    const int refusals = timesPlayed("refused");
    tap("mc23.j1");
    EXPECT_EQ(timesPlayed("refused"), refusals + 1);
    EXPECT_TRUE(gameMc["mc23.j1"].glowing());
    EXPECT_EQ(gameMc["mc23.n14"].frame(), BallBoard::Stop) << "the row stays as it was";
    wait(2s);

    for (const char* button : {"j3", "j3", "j4", "j4", "k0", "j0", "k1", "j0", "j0", "k2", "k3", "k3", "j3",
                               "j2", "k2", "k3", "k5", "k5", "k5", "j3", "j5", "j5", "k3", "k5", "k5"}) {
        tap(std::string("mc23.") + button);
        wait(1s);
    }
    EXPECT_TRUE(cupShows(BallBoard::GreenBall));
    EXPECT_FALSE(cupShows(BallBoard::BlueBall));
    EXPECT_FALSE(cupShows(BallBoard::RedBall));

    tap("btn1");
    wait();
    EXPECT_FALSE(cupShows(BallBoard::GreenBall)) << "the board starts over with all three balls on it";
}

// The sum grid, the symbol keys, the cycle lock and a skipped ball machine wait a moment before they open, and the
// player is free meanwhile: one who leaves finds the prop open on coming back, and the symbol panel leads on to its
// compartment then.
TEST_F(Zik12, ALockThatTookItsAnswerOrASkipLeavesThePlayerFreeUntilItOpens) {
    struct Case {
        const char* screen;
        const char* back;
        const char* clip;
        Needs flags;
        std::function<void()> solve;
        const char* solved;
        const char* comesTo;
    };
    const std::vector<Case> cases{
        {"zoom7", "main1", "mc7", "puzzlesolved19",
         [this] {
             turnDials("mc7.n", {4, 3, 4, 4, 4, 4, 4, 3, 3});
             tap("mc7.lock1");
         },
         "puzzlesolved7", "zoom7"},
        {"zoom9",
         "main2",
         "mc9",
         {"sym_hit1", "sym_hit2", "clue_click2"},
         [this] {
             for (int key = 1; key <= 10; ++key) tap("mc9.n" + std::to_string(key));
         },
         "puzzlesolved9",
         "zoom10"},
        {"zoom20", "main2", "mc20", "clue_click8",
         [this] {
             for (const char* button : {"n1", "n2", "n3", "n3", "n3", "n3", "n3"}) tap(std::string("mc20.") + button);
             tap("mc20.lock1");
         },
         "puzzlesolved20", "zoom20"},
        {"zoom23", "main2", "mc23", {}, [this] { tap("btnSkip"); }, "puzzlesolved23", "zoom23"},
    };
    for (const Case& one : cases) {
        resume(one.screen, one.flags);
        one.solve();
        EXPECT_TRUE(is(one.solved)) << one.screen;
        wait(100ms);
        EXPECT_TRUE(gameMc.input()) << one.screen;
        tap("downbtn");
        EXPECT_EQ(screen(), one.back) << one.screen;
        wait(1s);
        EXPECT_EQ(gameMc[one.clip].frame(), gameMc[one.clip].frameCount()) << one.clip << " stands open in its scene";
        tap(one.screen);
        wait();
        EXPECT_EQ(screen(), one.comesTo);
    }
}

// A handle pulled on a wrong setting is answered as every lock's is: the refusal sounds and what was tried flashes red;
// before the clue is found, the try is not told wrong and stays shut, and the badge, veiled, answers.
TEST_F(Zik12, AHandlePulledOnAWrongSettingIsAnswered) {
    for (const auto& [label, clip, part, clue] :
         {std::tuple{"zoom7", "mc7", "n1", "puzzlesolved19"}, std::tuple{"zoom20", "mc20", "m1", "clue_click8"},
          std::tuple{"zoom36", "mc36", "n1", "puzzlesolved39"}}) {
        resume(label, clue);
        const int refusals = timesPlayed("refused");
        tap(std::string(clip) + ".lock1");
        EXPECT_EQ(timesPlayed("refused"), refusals + 1) << label;
        EXPECT_TRUE(gameMc[std::string(clip) + "." + part].glowing()) << label;

        resume(label);
        tap(std::string(clip) + ".lock1");
        EXPECT_FALSE(gameMc[std::string(clip) + "." + part].glowing()) << label << " before its clue";
        EXPECT_EQ(gameMc[std::string(clip) + ".mcClue"].frame(), 1) << label;
        EXPECT_TRUE(gameMc[std::string(clip) + ".mcClue"].glowing()) << label;
        EXPECT_EQ(screen(), label);
    }
}

TEST_F(Zik12, AGameLeftAfterTheKeyWasGivenResumesIntoTheEnding) {
    for (const char* label : {"zoom37", "zoom38"}) {
        resume(label, "key_hit4");
        EXPECT_EQ(screen(), "zoom38");
        wait(6s + Game::endingBeat);
        EXPECT_EQ(screen(), "cong");
    }
}

}  // namespace
}  // namespace vantorels::levels::zik::level12
