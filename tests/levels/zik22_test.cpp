// What the walkthrough of Zik level 22 does not reach: the maze's walls and gate, a crash on the laptop, the knife
// that is lent twice, and the deeds that leave the player free while they play out.
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level22/puzzles.h"
#include "levels/zik/level22/room.h"
#include "render/overlap.h"

namespace vantorels::levels::zik::level22 {

movie::Movie draw();

namespace {

struct Zik22 : testing::Test, test::LevelRig {
    Zik22() : LevelRig(makeLevel, room(), draw()) {}

    // One swipe: a press on the ball and so many moves, then the release. Each move steps the ball however short it
    // is, so the finger need not leave the stage.
    void swipe(Point by, int moves) {
        Point at = pointOn("puzz1.ball");
        stage.pointerMove(at);
        stage.pointerPress(at);
        for (int move = 0; move < moves; ++move) {
            at = at + by;
            stage.pointerMove(at);
            stage.advance(17ms);
        }
        stage.pointerRelease(at);
        wait(100ms);
    }

    Point ball() const { return gameMc["puzz1.ball"].position(); }
};

TEST_F(Zik22, TheShaftIsShutUntilTheBallHasTurnedTheGateAndTheWallsStopIt) {
    resume("zoom16");
    // Down from the start the ball soon meets the gallery's wall, which ends the swipe.
    swipe({0, 1}, 30);
    EXPECT_LT(ball().y, MazeTrack::upper.bottom() - MazeTrack::ballRadius + 3);
    EXPECT_EQ(ball().x, MazeTrack::start.x);
    // Along the upper gallery the ball passes the trigger, which jumps it on and turns every piece a step.
    swipe({1, 0}, 60);
    EXPECT_EQ(gameMc["puzz1.w6"].frame(), 2);
    EXPECT_EQ(gameMc["puzz1.w2"].frame(), 2);
    EXPECT_GT(ball().x, MazeTrack::turnZone.right() + 45);
    // Back through the trigger the pieces turn back, and the gate shuts the shaft.
    swipe({-1, 0}, 100);
    EXPECT_EQ(gameMc["puzz1.w6"].frame(), 1);
    EXPECT_LT(ball().x, MazeTrack::turnZone.x);
    // The ball has outrun the finger, so the first move of the next swipe reads as one towards the wall, and ends it.
    swipe({1, 0}, 200);
    EXPECT_EQ(gameMc["puzz1.w6"].frame(), 1);
    // Through the trigger once more, on to the end of the gallery; coming back, the gate's stop mark holds the ball
    // over the shaft, and down it goes.
    swipe({1, 0}, 200);
    EXPECT_EQ(gameMc["puzz1.w6"].frame(), 2);
    swipe({-1, 0}, 40);
    swipe({-1, 0}, 40);
    EXPECT_NEAR(ball().x, MazeTrack::gate.x, 2);
    swipe({0, 1}, 200);
    EXPECT_GT(ball().y, MazeTrack::lower.y);
    EXPECT_FALSE(is("puzzlesolved25"));
}

// The crash shows its cause: every post stands where it was at the blow, the one that struck lit and on the wreck,
// until the run starts over.
TEST_F(Zik22, ACrashHoldsThePostThatHitOnTheWreckUntilTheRunStartsOver) {
    resume("zoom15");
    const stage::Clip runner = gameMc["laptop.player"];
    const auto post = [&](int bar) { return gameMc["laptop." + LaptopDodge::barName(bar)]; };
    // Held from this moment, the runner meets the first bar as it crosses the runner's line.
    while (post(1).frame() != 10) stage.advance(10ms);
    const Point arrow = pointOn("laptop.S2");
    stage.pointerMove(arrow);
    stage.pointerPress(arrow);
    bool crashed = false;
    for (int frame = 0; frame < 120 && !crashed; ++frame) {
        stage.advance(33ms);
        crashed = runner.frame() == 2;
    }
    stage.pointerRelease(arrow);
    ASSERT_TRUE(crashed);
    const int struckAt = post(1).frame();
    stage.advance(600ms);
    for (int bar = 1; bar <= 4; ++bar) EXPECT_EQ(post(bar).frame(), struckAt) << bar;
    EXPECT_TRUE(render::overlapsByPixel(runner, post(1)));
    EXPECT_TRUE(post(1).glowing());
    EXPECT_FALSE(post(2).glowing());
    EXPECT_GT(runner.position().x, DodgeCourse::start.x);
    wait(300ms);
    EXPECT_EQ(runner.frame(), 1);
    EXPECT_EQ(runner.position(), DodgeCourse::start);
    EXPECT_FALSE(post(1).glowing());
    EXPECT_NE(post(1).frame(), struckAt) << "the posts sweep again";
    // The wreck was struck once: the run is not started over again behind the player's back.
    stage.pointerPress(arrow);
    stage.advance(500ms);
    stage.pointerRelease(arrow);
    EXPECT_GT(runner.position().x, DodgeCourse::start.x + 30);
    EXPECT_FALSE(is("puzzlesolved26"));
}

// The calm stretches of the line are safe: a boat that waits anywhere in one is never struck, but a nose put past
// its end is.
TEST_F(Zik22, TheBoatMayWaitInACalmStretchButNotPastItsEnd) {
    // The boat's picture reaches this far behind its middle and ahead of it.
    constexpr double stern = 12, bow = 13;
    for (int stretch = 0; stretch < DodgeCourse::berths; ++stretch) {
        const Rect berth = DodgeCourse::berth(stretch);
        for (const auto& [x, safe] : {std::pair{berth.x + stern, true}, std::pair{berth.right() - bow, true},
                                      std::pair{berth.right() - bow + 8, false}}) {
            if (x < DodgeCourse::leftLimit) continue;
            resume("zoom15");
            const stage::Clip runner = gameMc["laptop.player"];
            runner.setPosition({x, DodgeCourse::start.y});
            bool crashed = false;
            // A whole round of the posts, and more.
            for (int step = 0; step < 150 && !crashed; ++step) {
                stage.advance(17ms);
                crashed = runner.frame() == 2;
            }
            EXPECT_EQ(crashed, !safe) << "stretch " << stretch << " at " << x;
        }
    }
}

TEST_F(Zik22, AnArrowLooksPressedWhileHeldAndEvenATapMovesTheBoat) {
    resume("zoom15");
    const stage::Clip runner = gameMc["laptop.player"];
    const stage::Clip key = gameMc["laptop.S2"];
    const Point arrow = pointOn("laptop.S2");
    stage.pointerMove(arrow);
    stage.pointerPress(arrow);
    EXPECT_EQ(key.frame(), 2);
    stage.pointerRelease(arrow);
    wait(300ms);
    EXPECT_EQ(key.frame(), 1);
    const double nudged = runner.position().x - DodgeCourse::start.x;
    EXPECT_EQ(nudged, DodgeCourse::nudge * DodgeCourse::speed);
    // Held, it goes on until it is let go.
    stage.pointerPress(arrow);
    stage.advance(500ms);
    EXPECT_EQ(key.frame(), 2);
    stage.pointerRelease(arrow);
    const double held = runner.position().x;
    EXPECT_GT(held - DodgeCourse::start.x, 4 * nudged);
    wait(300ms);
    EXPECT_EQ(key.frame(), 1);
    EXPECT_NEAR(runner.position().x, held, DodgeCourse::speed);
    // Quick taps, each made before the last one's nudge is over, each move the boat as far as a lone tap does.
    for (int tap = 0; tap < 3; ++tap) {
        stage.pointerPress(arrow);
        stage.pointerRelease(arrow);
        stage.advance(40ms);
    }
    wait(400ms);
    EXPECT_NEAR(runner.position().x - held, 3 * nudged, DodgeCourse::speed);
}

TEST_F(Zik22, TheAnimalKeysWearTheirBadgeVeiledUntilTheirNoteHasBeenRead) {
    resume("zoom46");
    EXPECT_EQ(gameMc["m4zm46.mcClue"].frame(), 1);
    resume("zoom46", {"clue10_saw"});
    EXPECT_EQ(gameMc["m4zm46.mcClue"].frame(), 2);
}

TEST_F(Zik22, TheSecondKnifeComesBackAfterItsFirstUseAndGoesAfterItsSecond) {
    resume("zoom44", {"knife2_taken", "knife1_taken"}, {22});
    use(22, "m4zm44");
    wait();
    EXPECT_THAT(inventory(), testing::ElementsAre(22));
    resume("zoom39", {"knife2_taken", "knife1_taken", "i22_hit1"}, {22});
    use(22, "m3zm39");
    wait();
    EXPECT_TRUE(inventory().empty());
}

// Placing a wheel or a button, skipping the maze and solving the glow slide leave the player free while the pieces go
// into place and the boards play on.
TEST_F(Zik22, PlacingPartsAndEnteringCodesLeavesInputOn) {
    struct Case {
        const char* screen;
        levels::Needs flags;
        std::vector<int> items;
        std::function<void(Zik22&)> deed;
        const char* done;
    };
    const auto taps = [](std::vector<std::string> paths) {
        return [paths](Zik22& rig) {
            for (const std::string& path : paths) rig.tap(path);
        };
    };
    const auto drop = [](int item, const char* target) { return [=](Zik22& rig) { rig.use(item, target); }; };
    // Each pair of pieces slides with input off, as the glow slide's swaps do; the last is waited out.
    const auto slides = [](std::vector<std::string> pieces) {
        return [pieces](Zik22& rig) {
            for (const std::string& piece : pieces) {
                rig.tap("m1zm9." + piece);
                rig.wait(800ms);
            }
        };
    };
    for (const Case& one : {
             Case{"zoom32", {}, {wheel3.id}, drop(wheel3.id, "m2zm32"), "i7_hit"},
             Case{"zoom36", {"i17_hit"}, {greenButton.id}, drop(greenButton.id, "m3zm36"), "i16_hit"},
             Case{"zoom36", {"i17_hit", "i16_hit"}, {yellowButton.id}, drop(yellowButton.id, "m3zm36"), "i18_hit"},
             Case{"zoom16", {}, {}, taps({"btnSkip"}), "puzzlesolved25"},
             Case{"zoom9",
                  {"puzzlesolved4"},
                  {},
                  slides({"n1", "n3", "n2", "n3", "n4", "n6", "n5", "n6"}),
                  "puzzlesolved15"},
         }) {
        resume(one.screen, one.flags, one.items);
        one.deed(*this);
        EXPECT_TRUE(is(one.done)) << one.screen << " " << one.done;
        for (int step = 0; step < 10; ++step) {
            EXPECT_TRUE(gameMc.input()) << one.screen << " " << one.done << " at " << step * 100 << " ms";
            wait(100ms);
        }
    }
}

// The two key panels keep input on through their pause after the right code, and take it only as they open.
TEST_F(Zik22, TheKeyPanelsWaitWithInputOnAndPlayWithItOff) {
    struct Case {
        const char* screen;
        const char* clue;
        std::vector<std::string> keys;
        const char* solved;
    };
    for (const Case& one : {Case{"zoom46", "clue10_saw", {"m4zm46.n1", "m4zm46.n3", "m4zm46.n2"}, "puzzlesolved17"},
                            Case{"zoom11",
                                 "num3_corrected",
                                 {"m1zm11.n1", "m1zm11.n1", "m1zm11.n1", "m1zm11.n1", "m1zm11.n2", "m1zm11.n2",
                                  "m1zm11.n2", "m1zm11.n2", "m1zm11.n2"},
                                 "num13_corrected"}}) {
        resume(one.screen, {one.clue});
        for (const std::string& key : one.keys) tap(key);
        EXPECT_TRUE(is(one.solved)) << one.screen;
        EXPECT_TRUE(gameMc.input()) << one.screen;
        wait(200ms);
        EXPECT_TRUE(gameMc.input()) << one.screen;
        wait(200ms);
        EXPECT_FALSE(gameMc.input()) << one.screen;
    }
}

// The card on the gear floor's board is a loose thing, not a place: its tap is cued as soon as the board comes up,
// before any wait, and one tap slides it off the clue.
TEST_F(Zik22, TheBoardsLooseCardCuesItsTapAtOnceAndSlidesOffAtOne) {
    resume("zoom22");
    wait(100ms);
    const stage::Clip cue = gameMc["m2zm22"].find(openingCueName);
    ASSERT_TRUE(cue && cue.showing());
    tap("m2zm22");
    wait(2s);
    EXPECT_TRUE(is("puzzlesolved2"));
    EXPECT_FALSE(cue.showing());
}

// The card on the laptop's deck shows the key held, not pressed once: it runs by itself, the ring round the key and
// the boat going on frame by frame while the finger stays down, and the post bobbing in its own time.
TEST_F(Zik22, TheLaptopsCardShowsTheKeyHeldDownWhileTheBoatSails) {
    resume("zoom15");
    const stage::Clip card = gameMc["laptop.keysCard"];
    ASSERT_TRUE(card && card.showing());
    ASSERT_GT(card.frameCount(), 24);
    const int before = card.frame();
    wait(500ms);
    EXPECT_NE(card.frame(), before) << "it plays on its own, with no key pressed";
}

// Below the held key the card draws the posts' rule in pictures: the strike, crossed out in red, and the pass, ticked
// in green.
TEST_F(Zik22, TheLaptopsCardDrawsTheStrikeCrossedAndThePassTicked) {
    resume("zoom15");
    const auto redPixels = [](const render::Image& image) {
        int red = 0;
        for (const std::uint32_t pixel : image.pixels) {
            const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            if (r > 150 && r > g + 80 && r > b + 80) ++red;
        }
        return red;
    };
    const stage::Clip strike = gameMc["laptop.keysCard.strike"];
    const stage::Clip pass = gameMc["laptop.keysCard.pass"];
    ASSERT_TRUE(strike && strike.showing());
    ASSERT_TRUE(pass && pass.showing());
    const render::Image struck = paintedArea(strike.bounds());
    const render::Image passed = paintedArea(pass.bounds());
    EXPECT_EQ(test::greenPixels(struck), 0);
    EXPECT_GT(test::greenPixels(passed), 10);
    EXPECT_GT(redPixels(struck), redPixels(passed) + 20) << "the cross";
    EXPECT_LT(strike.bounds().right(), pass.bounds().x) << "side by side, apart";
}

TEST_F(Zik22, TheSixthWheelTakesInputAwayAndEndsTheLevel) {
    resume("zoom32", numbered("i", 7, 11, "_hit"), {wheel1.id});
    use(wheel1.id, "m2zm32");
    EXPECT_FALSE(gameMc.input());
    wait(10s);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(Zik22, TheFirstKnifeStaysUntilItsViewIsClosedOnceTheSecondIsTaken) {
    resume("main3", {"knife1_taken"}, {knife1.id});
    tap(slotOf(knife1.id));
    ASSERT_EQ(screen(), "iner4");
    tap("iner4mc");
    wait();
    tap("iner4mc.mc");
    wait(5s);
    EXPECT_EQ(screen(), "iner4");
    EXPECT_THAT(inventory(), testing::ElementsAre(knife1.id, knife2.id));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main3");
    EXPECT_THAT(inventory(), testing::ElementsAre(knife2.id));
}

TEST_F(Zik22, TheSixLetterReelsOfTheLockerStandInTwoEvenRows) {
    resume("zoom47");
    const auto at = [&](int reel) { return gameMc["m4zm47.n" + std::to_string(reel)].position(); };
    for (int reel = 1; reel <= 3; ++reel) {
        EXPECT_EQ(at(reel).y, at(1).y) << reel;
        EXPECT_EQ(at(reel + 3).y, at(4).y) << reel + 3;
        EXPECT_EQ(at(reel + 3).x, at(reel).x) << reel + 3;
    }
    EXPECT_GT(at(4).y, at(1).y);
}

}  // namespace
}  // namespace vantorels::levels::zik::level22
