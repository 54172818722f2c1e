// A board whose goal is reached before it is ready says so, as a keypad does: nothing opens, nothing is told wrong,
// and what comes first is shown. The board stays as it stands.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

Solve powered(const char* solved) {
    Solve solve{.solved = solved};
    solve.power = "power";
    return solve;
}

// Three boards that need the power, switched on in the scene: coupled dials, a pair match and a tile swap. A fourth
// board in the scene itself, beside the switch, is a tile swap too.
Room boardsRoom() {
    const CoupledDials dials({.groups = {{1}, {2}}, .values = {3, 3}, .start = {1, 1}, .goal = {2, 2}});
    const PairMatch pairs({.groups = {{1, 3}, {2, 4}}});
    const Swap swap({.start = {2, 1}, .goal = {1, 2}});
    return {.number = 1,
            .saveFile = "earlygoals.conf",
            .screens = {scene("main1").with("switch").click("power").with("panel").puzzle(swap, powered("p")),
                        closeUp("zoom1", "main1", "dials").puzzle(dials, powered("d")),
                        closeUp("zoom2", "main1", "cards").puzzle(pairs, powered("c")),
                        closeUp("zoom3", "main1", "tiles").puzzle(swap, powered("t"))}};
}

movie::Movie boardsMovie() {
    LevelArt art(boardsRoom());
    ScreenArt& scene = art.scene("main1", art::study());
    const art::Symbols faces{art::icon("anchor", art::gold), art::icon("crown", art::gold)};
    const TileBoard tiles{.faces = faces, .columns = 2};
    scene.onWall("switch", {120, 380}, 70, Subject(art::still(art::Picture().ball({0, 0}, 30, art::brass))));
    scene.onWall(
        "zoom1", {150, 180}, 110,
        {art::puzzlePanel(), coupledBoard({.buttons = {{0.3, 0.8}, {0.7, 0.8}}, .dials = {{0.3, 0.35}, {0.7, 0.35}}})});
    scene.onWall("zoom2", {380, 180}, 110,
                 {art::puzzlePanel(), pairBoard(faces, 2, art::icon("telescope", art::silver))});
    scene.onWall("zoom3", {600, 180}, 110, {art::puzzlePanel(), tileBoard(tiles)});
    scene.onWall("panel", {450, 400}, 120, {art::puzzlePanel(), tileBoard(tiles)});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct EarlyGoals : testing::Test, test::LevelRig {
    EarlyGoals() : LevelRig(zik::makeLevel, boardsRoom(), boardsMovie()) {}
};

// The goal reached without the power: the board answers in chalk, with no refusal and no red, and the switch, out of
// sight, is shown beside it as what comes first. Nothing opens. With the power on, the same moves open it.
TEST_F(EarlyGoals, EachBoardAtItsGoalBeforeThePowerAnswersAsNotReady) {
    struct Case {
        const char* label;
        const char* board;
        std::vector<const char*> moves;
        const char* solved;
    };
    for (const Case& one :
         {Case{"zoom1", "dials", {"A1", "A2"}, "d"}, Case{"zoom2", "cards", {"n1", "n3", "n2", "n4"}, "c"},
          Case{"zoom3", "tiles", {"n1", "n2"}, "t"}}) {
        SCOPED_TRACE(one.label);
        for (const bool power : {false, true}) {
            resume(one.label, power ? Needs("power") : Needs{});
            wait();
            const int flashes = flashesStarted();
            const int refused = timesPlayed("refused");
            for (const char* move : one.moves) {
                wait(1200ms);
                tap(std::string(one.board) + "." + move);
            }
            bool shown = false;  // the bubble, for a while after the last move
            for (int step = 0; step < 40; ++step, wait(50ms)) shown = shown || gameMc[firstWhatName].visible();
            EXPECT_EQ(is(one.solved), power);
            if (power) continue;
            EXPECT_GT(flashesStarted(), flashes) << "the goal is answered";
            EXPECT_EQ(timesPlayed("refused"), refused);
            EXPECT_TRUE(shown) << "the switch is shown as what comes first";
            EXPECT_TRUE(glowingOver(refusalColour, 2s).empty());
        }
    }
}

// A board left at its goal opens as soon as the power comes on beside it; one moved off its goal meanwhile does not.
TEST_F(EarlyGoals, ABoardLeftAtItsGoalOpensOnceThePowerComes) {
    for (const bool movedOff : {true, false}) {
        SCOPED_TRACE(movedOff ? "moved off its goal" : "left at its goal");
        resume("main1");
        wait();
        tap("panel.n1");
        wait(1200ms);
        tap("panel.n2");
        wait(2s);
        ASSERT_FALSE(is("p"));
        if (movedOff) {
            tap("panel.n2");
            wait(1200ms);
            tap("panel.n1");
            wait(2s);
        }
        tap("switch");
        wait(2s);
        ASSERT_TRUE(is("power"));
        EXPECT_EQ(is("p"), !movedOff);
    }
}

}  // namespace
}  // namespace vantorels::levels
