// A player who plays a board faster than its pieces move loses no tap and no drag: each is made, in the order made,
// once the move before it has ended.
#include <gtest/gtest.h>

#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level02/room.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level02/room.h"
#include "source_folder.h"

namespace vantorels::test {
namespace {

// As a finger drags, a while down.
void drag(LevelRig& rig, Point from, Point to) {
    rig.stage.pointerMove(from);
    rig.stage.pointerPress(from);
    rig.wait(50ms);
    rig.stage.pointerMove(to);
    rig.wait(50ms);
    rig.stage.pointerRelease(to);
}

}  // namespace
}  // namespace vantorels::test

namespace vantorels::levels::qo::level02 {

movie::Movie draw();

namespace {

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/qo/level02/walkthrough.txt";

struct FastBoards : testing::Test, test::LevelRig {
    FastBoards() : LevelRig(makeLevel, room(), draw()) {}

    // Where each place of the board lies at rest: a finger aims at the place, whatever picture is passing over it.
    std::vector<Point> places(const std::string& prefix, int count) const {
        std::vector<Point> all;
        for (int place = 1; place <= count; ++place) all.push_back(pointOn(prefix + std::to_string(place)));
        return all;
    }

    void drag(Point from, Point to) { test::drag(*this, from, to); }
};

// The walkthrough's moves, made at a tempo faster than the moves play: the chips of the routing board dragged one
// after another, each drag begun while the last chip still slides and rests, and the memory cards tapped on while a
// miss still lies face up. Every one counts, so the board ends solved.
TEST_F(FastBoards, MovesMadeWhilePiecesStillMoveAllCount) {
    Needs chipsPlaced = numbered("coin_hit", 1, 4);
    chipsPlaced.flags.push_back("puzzlesolved17");
    struct Case {
        const char* label;
        Needs flags;
        const char* places;
        int count;
        const char* solved;
        bool drags;
        stage::Millis tempo;  // between one move's end and the next's start
    };
    for (const Case& board : {Case{"zoom19", chipsPlaced, "puzz19.i", 12, "puzzlesolved51", true, 500ms},
                              Case{"zoom19", chipsPlaced, "puzz19.i", 12, "puzzlesolved51", false, 450ms},
                              Case{"zoom32", {}, "puzz32.n", 11, "puzzlesolved55", false, 350ms}}) {
        SCOPED_TRACE(std::string(board.label) + (board.drags ? " dragged" : " tapped"));
        resume(board.label, board.flags);
        wait();
        const std::vector<Point> at = places(board.places, board.count);
        const int refused = timesPlayed("refused");
        const std::vector<int> moves = test::boardTaps(walkthrough, board.label);
        ASSERT_FALSE(moves.empty());
        for (std::size_t move = 0; move < moves.size(); move += board.drags ? 2 : 1) {
            if (board.drags)
                drag(at[moves[move] - 1], at[moves[move + 1] - 1]);
            else
                tap(at[moves[move] - 1]);
            wait(board.tempo);
        }
        for (int second = 0; second < 20 && !is(board.solved); ++second) wait(1s);
        EXPECT_TRUE(is(board.solved));
        EXPECT_EQ(timesPlayed("refused"), refused) << "no move was refused";
    }
}

// A card tapped while a miss lies face up is held, lit, and turns once the miss has turned back, never sooner.
TEST_F(FastBoards, ACardTappedWhileAMissRestsTurnsOnceItHasTurnedBack) {
    resume("zoom32");
    wait();
    const std::vector<Point> at = places("puzz32.n", 11);
    const auto card = [this](int number) { return gameMc["puzz32.n" + std::to_string(number)]; };
    for (const int number : {1, 2, 3}) tap(at[number - 1]);
    ASSERT_EQ(card(3).frame(), 2) << "the third card misses";
    tap(at[5]);
    wait(100ms);
    EXPECT_EQ(card(6).frame(), 1) << "no card turns while a miss rests";
    EXPECT_TRUE(card(6).glowing()) << "the tap is seen to be held";
    wait(1s);
    EXPECT_EQ(card(1).frame(), 1);
    EXPECT_EQ(card(3).frame(), 1);
    EXPECT_EQ(card(6).frame(), 2) << "the held tap is made";
}

// A chip that has moved lies unlit as it lands, as nothing is chosen any more: one still lit in its rest was taken to
// be chosen still, to be sent on by a tap on the next node, which then did nothing.
TEST_F(FastBoards, AChipThatHasMovedIsUnlitAsItLands) {
    Needs chipsPlaced = numbered("coin_hit", 1, 4);
    chipsPlaced.flags.push_back("puzzlesolved17");
    resume("zoom19", chipsPlaced);
    wait();
    tap("puzz19.i1");
    wait(100ms);
    ASSERT_TRUE(gameMc["puzz19.i1"].glowing()) << "the chip is chosen";
    tap("puzz19.i5");
    wait(560ms);  // its slide takes half a second, and it rests as long before the next move
    for (const char* tile : {"puzz19.i1", "puzz19.i5"}) EXPECT_FALSE(gameMc[tile].glowing()) << tile;
    wait(1s);
    EXPECT_EQ(gameMc["puzz19.i5"].frame(), 2) << "the chip moved";
}

}  // namespace
}  // namespace vantorels::levels::qo::level02

namespace vantorels::levels::zik::level02 {

movie::Movie draw();

namespace {

struct FastLiveBoard : testing::Test, test::LevelRig {
    FastLiveBoard() : LevelRig(makeLevel, room(), draw()) {}
};

// A board that leaves the level live holds a drag made while its last tile still slides or rests, as it holds a tap:
// the tokens of the figure of eight, dragged to their empty places faster than they slide, all go.
TEST_F(FastLiveBoard, TokensDraggedWhileTheLastStillSlidesAllGo) {
    resume("zoom37", {"i18_hit"});
    wait();
    std::vector<Point> at;
    for (int place = 1; place <= 15; ++place) at.push_back(pointOn("puz37.i" + std::to_string(place)));
    const int refused = timesPlayed("refused");
    const std::vector<int> moves = test::boardTaps(SOURCE_FOLDER "/src/levels/zik/level02/walkthrough.txt", "zoom37");
    ASSERT_FALSE(moves.empty());
    for (std::size_t move = 0; move + 1 < moves.size(); move += 2) {
        test::drag(*this, at[moves[move] - 1], at[moves[move + 1] - 1]);
        wait(900ms);
    }
    for (int second = 0; second < 60 && !is("puzzlesolved46"); ++second) wait(1s);
    EXPECT_TRUE(is("puzzlesolved46"));
    EXPECT_EQ(timesPlayed("refused"), refused);
}

}  // namespace
}  // namespace vantorels::levels::zik::level02
