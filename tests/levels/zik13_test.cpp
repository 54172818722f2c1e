// The star in the crypt's floor, by its rules alone, Continue once the necklace is found, the magnet's view, the boards
// that open with the player free and the pace of the ending: what the walkthrough does not reach.
#include <optional>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/common/game.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level13/room.h"

namespace vantorels::levels::zik::level13 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

struct Zik13 : testing::Test, test::LevelRig {
    Zik13() : LevelRig(makeLevel, room(), draw()) {}
};

// A game saved between taking the necklace and the completion screen goes on into the ending: the case box where it
// lay is not shown again, and neither is any other screen.
TEST_F(Zik13, ContinueWithTheNecklaceTakenGoesStraightToTheEnding) {
    for (const std::string left : {"zoom15", "main2", "zoom9"}) {
        SCOPED_TRACE(left);
        resume(left, {necklace.flag, "puzzlesolved71", "i21_hit", "puzzlesolved35"}, {necklace.id});
        EXPECT_EQ(screen(), "zoom23");
        wait(4s);
        EXPECT_EQ(screen(), "cong");
    }
}

// The lever, once in the sarcophagus, is pulled and the lid is seen sliding aside from the necklace, which lay
// beneath it: the lid's left side, which the necklace does not cover, is then open.
TEST_F(Zik13, PullingTheLeverSlidesTheLidAside) {
    resume("zoom15", {lever.flag, "i21_hit"});
    const Rect lidsSide{255, 110, 50, 260};
    const render::Image shut = paintedArea(lidsSide);
    tap("puz11");
    wait();
    EXPECT_GT(test::apart(shut, paintedArea(lidsSide)), 0.1);
}

// Taking the thread with its magnet leaves the view open until its close button, and the bare magnet is gone then.
TEST_F(Zik13, TheMagnetsViewWaitsForItsCloseButtonAndTheMagnetLeavesWithIt) {
    resume("zoom2", {magnet.flag, thread.flag, "puzzlesolved2", "i2_hit"}, {magnet.id});
    takeFromView(magnet.id, "magnet.obj22");
    EXPECT_EQ(screen(), "zoom2");
    EXPECT_THAT(inventory(), ElementsAre(threadedMagnet.id));
}

// What opens at one tap slides open, with no click.
TEST_F(Zik13, WhatOpensAtOneTapSlidesOpen) {
    const std::vector<std::pair<std::string, std::string>> taps = {
        {"zoom4", "puz4"}, {"zoom18", "obj17"}, {"iner4", "paper1"}};
    for (const auto& [label, clip] : taps) {
        SCOPED_TRACE(label);
        if (label == "iner4") {
            resume("zoom16", {campNote.flag}, {campNote.id});
            tap(slotOf(campNote.id));
            wait();
        } else {
            resume(label);
        }
        const int slides = timesPlayed("zik_slide");
        const int clicks = timesPlayed("zik_click");
        tap(clip);
        EXPECT_EQ(timesPlayed("zik_slide"), slides + 1);
        EXPECT_EQ(timesPlayed("zik_click"), clicks);
        wait();
    }
}

// The portrait, the symbol panel and the diamond pieces open as they are solved while the way back stays live.
TEST_F(Zik13, SolvedBoardsOpenWithoutHoldingThePlayer) {
    struct Case {
        std::string label;
        levels::Needs flags;
        std::vector<int> items;
        std::vector<std::string> taps;
        std::vector<int> drops;
        std::string board;
        std::string solved;
    };
    const std::vector<Case> cases = {
        {"zoom3",
         {},
         {},
         {"i1", "i4", "i2", "i4", "i3", "i4", "i5", "i8", "i6", "i8", "_ok"},
         {},
         "puz3",
         "puzzlesolved29"},
        {"zoom12", {"puzzlesolved32"}, {}, {"b1", "b1", "b2", "b2"}, {}, "puz9", "puzzlesolved31"},
        {"zoom21", {"i11_hit"}, {4, 7, 8, 19}, {}, {4, 7, 8, 19}, "puz15", "puzzlesolved22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resume(c.label, c.flags, c.items);
        for (const std::string& part : c.taps) {
            if (&part != &c.taps.front()) wait(1200ms);
            tap(c.board + "." + part);
        }
        for (const int item : c.drops) use(item, c.board);
        ASSERT_TRUE(is(c.solved));
        EXPECT_LT(gameMc[c.board].frame(), gameMc[c.board].frameCount());
        EXPECT_TRUE(gameMc["downbtn"].input());
        wait();
        EXPECT_EQ(gameMc[c.board].frame(), gameMc[c.board].frameCount());
    }
}

// From the tap on the necklace: its flight, 300 ms, then the queen's thanks, held for the ending's beat, in which
// nothing answers, Home included.
TEST_F(Zik13, TheEndingShowsItsThanksWithNothingAnswering) {
    resume("zoom15", {"i21_hit", "puzzlesolved35"});
    tap("puz11.obj14");
    wait(1350ms);
    ASSERT_EQ(screen(), "zoom23");
    for (int step = 0; step < 9 + (Game::endingBeat - 400ms) / 100ms; ++step) {
        EXPECT_FALSE(gameMc.input()) << step * 100 << " ms";
        wait(100ms);
    }
    EXPECT_EQ(screen(), "zoom23");
    wait(200ms);
    EXPECT_EQ(screen(), "cong");
}

// A tap on what waits for an item, beside its chalk outline as well as on it, lights the outline from within and
// shakes what was tapped, the outline or the thing that holds it, and takes, opens and spends nothing: the sponge wants
// the scissors, the shaft the magnet on its thread, the dusty mirror the bottle and, once polished, the cloth.
TEST_F(Zik13, ATapOnWhatWaitsForAnItemLightsTheOutlineOfThatItem) {
    struct Case {
        std::string wants;
        std::string label;
        levels::Needs flags;
        std::vector<int> items;
        std::string clip;
        Point at;  // where on the clip, in fractions of its bounds
    };
    const std::vector<Case> cases = {
        {"scissors", "iner2", {sponge.flag}, {sponge.id}, "sponch", {0.15, 0.5}},
        {"magnet", "zoom4", {"puzzlesolved27", "puzzlesolved28"}, {}, "puz4", {0.5, 0.8}},
        {"bottle", "zoom14", {}, {}, "obj13", {0.2, 0.5}},
        {"cloth", "zoom14", {spray.flag, "i12_hit"}, {}, "obj13", {0.2, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wants);
        if (c.label == "iner2") {
            resume("zoom6", c.flags, c.items);
            tap(slotOf(sponge.id));
            wait();
        } else {
            resume(c.label, c.flags, c.items);
        }
        const std::string screenBefore = screen();
        const stage::Clip place = gameMc[c.clip].find("emptyPlace");
        ASSERT_TRUE(place);
        const stage::Clip thing = gameMc[c.clip];
        const Point rest = place.position();
        const Point thingRest = thing.position();
        tap(thing.bounds().at(c.at.x, c.at.y));
        ASSERT_TRUE(place.glowing());
        EXPECT_TRUE(place.glow()->inner);
        wait(60ms);
        EXPECT_TRUE(place.position() != rest || thing.position() != thingRest);
        wait();
        EXPECT_EQ(place.position(), rest);
        EXPECT_EQ(thing.position(), thingRest);
        EXPECT_EQ(screen(), screenBefore);
        EXPECT_EQ(inventory(), c.items);
    }
}

Layout played(Layout layout, const std::vector<std::pair<int, int>>& jumps) {
    const PegJumpRules rules = starRules();
    for (const auto& [from, to] : jumps) {
        if (!rules.over(layout, from, to)) ADD_FAILURE() << from << " to " << to << " is refused";
        layout = rules.jumped(layout, from, to);
    }
    return layout;
}

// On the star a tap on another token lets the chosen one go and chooses nothing, so a hole tapped next moves nothing;
// a drag needs no choosing first.
TEST_F(Zik13, ATapOnAnotherTokenOfTheStarLetsTheChosenOneGo) {
    resume("zoom13");
    const int hole = starRules().hole;
    tap("puz10.i9");
    tap("puz10.i5");
    tap("puz10.i3");
    wait(1s);
    EXPECT_EQ(gameMc["puz10.i3"].frame(), hole);
    EXPECT_NE(gameMc["puz10.i5"].frame(), hole);
    EXPECT_NE(gameMc["puz10.i4"].frame(), hole);
    // A token dragged onto a hole jumps there all the same, whatever was chosen before.
    tap("puz10.i9");
    const Point from = pointOn("puz10.i5");
    const Point to = pointOn("puz10.i3");
    stage.pointerMove(from);
    stage.pointerPress(from);
    for (int step = 1; step <= 10; ++step) {
        stage.pointerMove(from + (to - from) * (step / 10.0));
        stage.advance(17ms);
    }
    stage.pointerRelease(to);
    wait(1s);
    EXPECT_NE(gameMc["puz10.i3"].frame(), hole);
    EXPECT_EQ(gameMc["puz10.i4"].frame(), hole);
    EXPECT_EQ(gameMc["puz10.i5"].frame(), hole);
}

TEST(Zik13Star, EightJumpsLeaveTheSealAloneAndSolveIt) {
    const PegJumpRules rules = starRules();
    const Layout end = played(rules.start, {{5, 3}, {10, 4}, {1, 7}, {2, 4}, {4, 10}, {9, 3}, {10, 6}, {6, 1}});
    EXPECT_TRUE(rules.solved(end));
    EXPECT_EQ(end[0], Seal);
    // A lone token is not the goal: the seal must be the one left.
    Layout token(10, Empty);
    token[4] = Token;
    EXPECT_FALSE(rules.solved(token));
}

TEST(Zik13Star, AJumpRunsAlongALineOverATokenIntoAnEmptyCell) {
    const PegJumpRules rules = starRules();
    const Layout start = rules.start;  // the seal on 2, cell 3 empty
    EXPECT_EQ(rules.over(start, 5, 3), 4);
    EXPECT_FALSE(rules.over(start, 1, 3));            // a step, not a jump
    EXPECT_FALSE(rules.over(start, 4, 2));            // onto the seal
    EXPECT_FALSE(rules.over(start, 6, 1));            // over the empty cell 3, and onto a token
    EXPECT_FALSE(rules.over(start, 7, 3));            // not on one line
    const Layout afterOne = played(start, {{5, 3}});  // 5 and 4 now empty
    EXPECT_FALSE(rules.over(afterOne, 3, 5));         // over the empty cell 4
    // The seal is never jumped, but jumps itself.
    Layout sealBetween(10, Empty);
    sealBetween[0] = Token;
    sealBetween[2] = Seal;
    EXPECT_FALSE(rules.over(sealBetween, 1, 6));
    EXPECT_EQ(rules.over(played(start, {{5, 3}}), 2, 4), 3);
}

}  // namespace
}  // namespace vantorels::levels::zik::level13
