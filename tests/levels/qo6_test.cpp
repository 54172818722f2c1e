// The rules of Qo level 6's own mechanisms, played without a screen, and the fuse that waits for its charge.
#include <algorithm>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "levels/common/art/fixture_art.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level06/dam_puzzles.h"
#include "levels/qo/level06/room.h"

namespace vantorels::levels::qo::level06 {

movie::Movie draw();

namespace {

using test::words;

// Taps on cells select a ball; s0 to s3 move it left, right, up and down. Fails the test on a refused move.
MazeRules::Board played(MazeRules::Board board, const std::string& taps) {
    int selected = -1;
    for (const std::string& tap : words(taps)) {
        if (tap[0] == 'n') {
            selected = std::stoi(tap.substr(1));
            continue;
        }
        const auto target = MazeRules::moved(board, selected, static_cast<MazeRules::Move>(tap[1] - '0'));
        if (!target) {
            ADD_FAILURE() << "refused: " << tap << " from " << selected;
            return board;
        }
        std::swap(board[*target], board[selected]);
        selected = *target;
    }
    return board;
}

TEST(DamMaze, TheBallsReachTheirGoalsOnlyOnceTheKeysHoldTheGatesOpen) {
    const MazeRules::Board start = MazeRules::start();
    // The violet ball at (3, 0) goes right to (3, 1), where the wall stops it: there is no gate in row 3.
    const MazeRules::Board beside = played(start, "n21 s1");
    EXPECT_FALSE(MazeRules::moved(beside, 22, MazeRules::Right));
    // The blue ball below gate 3 may not pass while only the green ball rests on an orange key.
    const MazeRules::Board oneKey = played(start, "n49 s2 n36 s3");
    EXPECT_TRUE(MazeRules::open(oneKey, MazeRules::OrangeKeys));
    EXPECT_FALSE(MazeRules::moved(oneKey, 43, MazeRules::Right));
    // With the white ball on a yellow key as well, it passes, and a move off the key shuts the gate again.
    const MazeRules::Board twoKeys = played(oneKey, "n54 s2 s2 s2");
    EXPECT_EQ(MazeRules::moved(twoKeys, 43, MazeRules::Right), 44);
    EXPECT_FALSE(MazeRules::moved(played(twoKeys, "n33 s3"), 43, MazeRules::Right));

    const MazeRules::Board solved = played(start,
                                           "n54 s2 s2 s2 n49 s2 n36 s3 s1 s1 s1 s2 s2 s2 s2 s2 "
                                           "n0 s1 s3 s3 s3 s3 s3 s3 s1 s1 s1 s2 s2 s2 s2 s1 s2 s2 "
                                           "n21 s1 s3 s3 s3 s1 s1 s1 s2 s2 s2 s2 s1 s1 s2");
    EXPECT_TRUE(MazeRules::solved(solved));
    EXPECT_FALSE(MazeRules::solved(start));
}

// The card beside the maze teaches it by corners of the board itself, so what it shows is what the board does: a
// press rolls the chosen ball a single cell though the way on is clear, and leaves the other balls where they are; a
// ball resting on a key, in sight, holds its gate open for another; and with the key bare, in sight, that gate is shut.
TEST(DamMaze, TheCardShowsWhatAPressAndAKeyDo) {
    const auto strip = [](int column) { return column < 2 ? 0 : column < 4 ? 1 : 2; };  // between the walls
    bool rollsOneCell = false, throughHeldGate = false, shutAtBareKey = false;
    for (const MazeRules::Lesson& lesson : MazeRules::lessons()) {
        const auto shown = [&lesson](int cell) {
            const int row = cell / MazeRules::columns, column = cell % MazeRules::columns;
            return row >= lesson.top && row < lesson.top + lesson.height && column >= lesson.left &&
                   column < lesson.left + lesson.width;
        };
        ASSERT_TRUE(shown(lesson.chosen));
        ASSERT_NE(lesson.before[lesson.chosen], MazeRules::None);
        const auto target = MazeRules::moved(lesson.before, lesson.chosen, lesson.move);
        const int row = lesson.chosen / MazeRules::columns, column = lesson.chosen % MazeRules::columns;
        const auto gate = std::ranges::find_if(MazeRules::gates(), [&](const MazeRules::Gate& each) {
            return each.row == row && (column == each.left || column == each.left + 1);
        });
        const auto keyShown = [&](bool held) {
            return gate != MazeRules::gates().end() && std::ranges::any_of(gate->needs, [&](MazeRules::Group group) {
                       return std::ranges::any_of(MazeRules::keys()[group], [&](int key) {
                           return shown(key) && (lesson.before[key] != MazeRules::None) == held;
                       });
                   });
        };
        if (!target) {
            shutAtBareKey = shutAtBareKey || keyShown(false);
            continue;
        }
        ASSERT_TRUE(shown(*target));
        const int balls =
            static_cast<int>(std::ranges::count_if(lesson.before, [](int ball) { return ball != MazeRules::None; }));
        MazeRules::Board after = lesson.before;
        std::swap(after[*target], after[lesson.chosen]);
        const auto further = MazeRules::moved(after, *target, lesson.move);
        rollsOneCell = rollsOneCell || (further && shown(*further) && balls > 1);
        throughHeldGate = throughHeldGate || (strip(column) != strip(*target % MazeRules::columns) && keyShown(true));
    }
    EXPECT_TRUE(rollsOneCell);
    EXPECT_TRUE(throughHeldGate);
    EXPECT_TRUE(shutAtBareKey);
}

TEST(DamGates, GateOneMakesAPlusOfAlikeBallsAndGateTwoOnlyOfTwoPlusses) {
    using G = GateRules;
    const struct {
        int gate, first, second, out;
    } cases[]{{1, G::Plus, G::Plus, G::Plus},   {1, G::Minus, G::Minus, G::Plus}, {1, G::Plus, G::Minus, G::Minus},
              {1, G::Minus, G::Plus, G::Minus}, {2, G::Plus, G::Plus, G::Plus},   {2, G::Minus, G::Minus, G::Minus},
              {2, G::Plus, G::Minus, G::Minus}, {2, G::Minus, G::Plus, G::Minus}};
    for (const auto& each : cases) {
        EXPECT_EQ(G::fired(each.gate, each.first, each.second, false), each.out) << each.gate;
        EXPECT_EQ(G::fired(each.gate, each.first, each.second, true), each.out + 2) << each.gate;
    }
    // Only the last outputs count: a plus from gate 1 and a minus from gate 2.
    EXPECT_TRUE(G::solved(G::LastPlus, G::LastMinus));
    EXPECT_FALSE(G::solved(G::Plus, G::LastMinus));
    EXPECT_FALSE(G::solved(G::LastMinus, G::LastPlus));
}

TEST(DamGauges, TheSlideIsSolvedFromItsStart) {
    const Room dam = room();
    const Solve& solve = std::get<Solve>(dam.find("zoom30")->fixtures.at(0).phases.at(0).task);
    const GapSlideRules& rules = dynamic_cast<const GapSlide&>(*solve.puzzle).rules();
    Layout layout = rules.start;
    for (const std::string& tap : words("n2 n5 n10 n9 n8 n3 n4 n1 n2 n5 n10 n13 n12 n9 n4 n1 n2 n5 n10 n11 n6 n5 n4 n7 "
                                        "n10 n5 n6 n11 n10 n13 n12 n9 n4 n7 n9 n8 n3 n4 n7")) {
        const int position = std::stoi(tap.substr(1));
        const auto gap = rules.destination(layout, position);
        ASSERT_TRUE(gap) << tap;
        layout = exchanged(layout, position, *gap);
    }
    EXPECT_TRUE(rules.solved(layout));
}

struct QoLevel6 : testing::Test, test::LevelRig {
    QoLevel6() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(QoLevel6, TheFuseIsRefusedWithAWordUntilTheSnowChargeIsInHand) {
    resume("zoom7", {"carkey_hit", "rope_hit"}, {fireStick.id});
    use(fireStick.id, "puzz7.hit");
    EXPECT_FALSE(is("firestick_hit"));
    EXPECT_EQ(gameMc["pop2"].label(), "s2");
    EXPECT_EQ(timesPlayed("refused"), 1);
    wait(1s);
    EXPECT_EQ(inventory(), std::vector<int>{fireStick.id});
    tap("pop2.btn");
    EXPECT_TRUE(is("puzzlesolved72"));
    EXPECT_EQ(gameMc["pop2"].label(), "s3");

    resume("zoom7", {"carkey_hit", "rope_hit", "bomb"}, {fireStick.id, snowBomb.id});
    use(fireStick.id, "puzz7.hit");
    EXPECT_TRUE(is("firestick_hit"));
    EXPECT_EQ(gameMc["pop2"].label(), "s1");
}

// The fuse, once set in, is drawn unlit until the match lights it: no flame, nor the warm glow of one, at its end
// where the match is put, which read as a fuse already burning.
TEST_F(QoLevel6, ThePlacedFuseShowsNoFlameUntilItIsLit) {
    resume("zoom7", {"carkey_hit", "rope_hit"}, {fireStick.id});
    wait(1s);
    const render::Image wick = paintedArea(gameMc["puzz7.hit"].bounds());
    int flame = 0;
    for (const std::uint32_t pixel : wick.pixels) {
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        if (r > 230 && g > 160 && b < 185 && r - b > 60) ++flame;
    }
    EXPECT_LT(flame, 10);
}

// The bulb helps with the charge only while the thawed pocket waits for it; the charge fells the shutter, and a moment
// later the jack in the gateway winds up under the lintel.
TEST_F(QoLevel6, TheJackWindsUpAMomentAfterTheChargeAndTheHintWaitsWithThePocket) {
    const levels::Needs ready{"firestick_hit", "bomb"};
    for (const levels::Needs& early : {ready, levels::Needs{"firestick_hit", "bomb", "puzzlesolved3"}}) {
        resume("main1", early, {snowBomb.id});
        EXPECT_FALSE(gameMc["mcHint_36"].visible()) << early.flags.size();
    }

    resume("main1", {"firestick_hit", "bomb", "puzzlesolved3", "puzzlesolved5", "puzzlesolved4"}, {snowBomb.id});
    wait();
    EXPECT_TRUE(gameMc["mcHint_36"].visible());
    const stage::Clip jack = gameMc["jack"];
    EXPECT_FALSE(jack.visible());
    use(snowBomb.id, "doorz1");
    EXPECT_TRUE(is("bomb_hit"));
    EXPECT_TRUE(jack.visible());
    EXPECT_EQ(jack.frame(), 1);
    wait();
    EXPECT_FALSE(gameMc["mcHint_36"].visible());
    EXPECT_EQ(jack.frame(), jack.frameCount());

    resume("main1", {"firestick_hit", "bomb", "puzzlesolved3", "puzzlesolved5", "puzzlesolved4", "bomb_hit"});
    EXPECT_EQ(gameMc["jack"].frame(), gameMc["jack"].frameCount());
    EXPECT_FALSE(gameMc["mcHint_36"].visible());
}

// The charge's outline in the thawed pocket answers a tap as a place: it lights from within.
TEST_F(QoLevel6, TheChargesPlaceInThePocketLightsAtATap) {
    resume("main1", {"firestick_hit", "bomb", "puzzlesolved3", "puzzlesolved5", "puzzlesolved4"}, {snowBomb.id});
    wait();
    const stage::Clip place = gameMc["doorz1"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    tap(place.bounds().centre());
    wait(100ms);
    EXPECT_TRUE(place.glowing() && place.glow()->color == placeTapColour);
}

TEST_F(QoLevel6, TheGaugesStayPutUntilThePrintoutHasBeenRead) {
    for (const bool read : {false, true}) {
        resume("zoom30", read ? levels::Needs{"printpaper", "puzzlesolved42"} : levels::Needs{"printpaper"},
               {printout.id});
        tap("puzz30.n2");
        wait();
        EXPECT_EQ(gameMc["puzz30.n1"].frame(), read ? 2 : 1) << read;
        EXPECT_EQ(gameMc["puzz30.n2"].frame(), read ? 1 : 2) << read;
    }
}

// Before the printout is read no tap is told wrong, nor let pass: a gauge that could slide and one that could not
// both have the card that asks for the printout answer, and neither flashes red.
TEST_F(QoLevel6, BeforeThePrintoutEveryGaugeAnswersWithTheAskingCard) {
    for (const char* gauge : {"n2", "n7"}) {
        resume("zoom30", {"printpaper"}, {printout.id});
        tap(std::string("puzz30.") + gauge);
        wait(50ms);
        const stage::Clip asked = gameMc["puzz30"].find(Solve::askedCard);
        ASSERT_TRUE(asked) << gauge;
        EXPECT_TRUE(asked.glowing() && asked.glow()->color == wantColour) << gauge;
        const stage::Clip tapped = gameMc[std::string("puzz30.") + gauge];
        EXPECT_FALSE(tapped.glowing() && tapped.glow()->color == refusalColour) << gauge;
        EXPECT_EQ(timesPlayed("refused"), 0) << gauge;
    }
}

TEST_F(QoLevel6, TheSwitchgearScreenComesOnAnewAtEveryVisitOnceTheCoverHasBeenWorked) {
    resume("zoom40");
    wait();
    EXPECT_EQ(gameMc["puzz40"].frame(), 1);
    for (int visit = 0; visit < 2; ++visit) {
        resume("zoom40", {"opencoin_hit", "puzzlesolved22", "puzzlesolved23"});
        EXPECT_TRUE(gameMc["puzz40"].playing()) << visit;
        wait();
        EXPECT_EQ(gameMc["puzz40"].frame(), gameMc["puzz40"].frameCount()) << visit;
    }
}

TEST_F(QoLevel6, ATallySpoiltByOnePressTooManyStartsAfreshOnTheNextVisit) {
    resume("zoom15", "circuitsymbol_hit");
    for (int press = 0; press < 9; ++press) tap(press % 2 == 0 ? "puzz15.r1" : "puzz15.r2");
    for (int press = 0; press < 7; ++press) tap(press % 2 == 0 ? "puzz15.g1" : "puzz15.g2");
    for (int press = 0; press < 5; ++press) tap(press % 2 == 0 ? "puzz15.y1" : "puzz15.y2");
    for (int press = 0; press < 4; ++press) tap(press % 2 == 0 ? "puzz15.b1" : "puzz15.b2");
    wait(1s);
    EXPECT_FALSE(is("puzzlesolved44"));
    EXPECT_EQ(gameMc["puzz15.tr"].frame(), 10);

    resume("zoom15", "circuitsymbol_hit");
    EXPECT_EQ(gameMc["puzz15.tr"].frame(), 1);
    EXPECT_EQ(gameMc["puzz15.r1"].frame(), 1);
}

TEST_F(QoLevel6, TheTallyRefusesAPressOnTheSunkToggle) {
    resume("zoom15", "circuitsymbol_hit");
    tap("puzz15.r2");
    EXPECT_EQ(timesPlayed("refused"), 1);
    tap("puzz15.r1");
    tap("puzz15.r1");
    EXPECT_EQ(timesPlayed("refused"), 2);
    EXPECT_EQ(gameMc["puzz15.tr"].frame(), 2);
}

TEST_F(QoLevel6, ABallDraggedFromThePoolOntoAGateInputGoesIn) {
    resume("zoom16", {"pbtn_hit1", "pbtn_hit2", "pbtn_hit3", "pbtn_hit4", "pbtn_hit5", "pbtn_hit6", "puzzlesolved52"});
    wait();
    stage.pointerPress(pointOn("puzz16.p4"));
    stage.pointerMove(pointOn("puzz16.i3"));
    stage.pointerRelease(pointOn("puzz16.i3"));
    EXPECT_EQ(gameMc["puzz16.i3"].frame(), GateRules::Minus);
    EXPECT_EQ(gameMc["puzz16.p4"].frame(), GateRules::Empty);
    // A drag onto a full input leaves both balls where they were.
    stage.pointerPress(pointOn("puzz16.p1"));
    stage.pointerMove(pointOn("puzz16.i3"));
    stage.pointerRelease(pointOn("puzz16.i3"));
    EXPECT_EQ(gameMc["puzz16.i3"].frame(), GateRules::Minus);
    EXPECT_EQ(gameMc["puzz16.p1"].frame(), GateRules::Plus);
}

TEST_F(QoLevel6, AGateWhoseOutputIsStillFullFlashesThatBallAndDoesNotFire) {
    resume("zoom16", {"pbtn_hit1", "pbtn_hit2", "pbtn_hit3", "pbtn_hit4", "pbtn_hit5", "pbtn_hit6", "puzzlesolved52"});
    wait();
    for (const char* part : {"p1", "i1", "p2", "i2", "a1"}) tap(std::string("puzz16.") + part);
    const int fired = gameMc["puzz16.o1"].frame();
    ASSERT_NE(fired, GateRules::Empty);
    for (const char* part : {"p3", "i1", "p4", "i2", "a1"}) tap(std::string("puzz16.") + part);
    EXPECT_EQ(timesPlayed("refused"), 1);
    const stage::Clip out = gameMc["puzz16.o1"];
    EXPECT_TRUE(out.glowing() && out.glow()->color == refusalColour);
    EXPECT_FALSE(gameMc["puzz16.a1"].glowing());
    EXPECT_EQ(out.frame(), fired);
    EXPECT_NE(gameMc["puzz16.i1"].frame(), GateRules::Empty);
}

TEST_F(QoLevel6, TheSpannerCoverWaitsForItsBallAndShowsTheClueOnlyTheFirstTime) {
    const levels::Needs fitted{"spanner_hit1", "spanner_hit2", "spanner_hit3", "spanner_hit4", "puzzlesolved37"};
    resume("zoom53", fitted);
    tap("puzz53.h1");
    // It will be right once the ball is out: it is answered as not ready, never in red, and the ball lights.
    const std::set<std::string> lit = glowingOver(wantColour, 400ms);
    EXPECT_TRUE(lit.contains(gameMc["puzz53.h1"].path()));
    EXPECT_TRUE(lit.contains(gameMc["puzz53.mc"].path()));
    EXPECT_EQ(timesPlayed("refused"), 0);
    EXPECT_FALSE(is("puzzlesolved38"));
    tap("puzz53.mc");
    wait();
    tap("puzz53.h1");
    wait();
    EXPECT_TRUE(is("puzzlesolved53"));
    EXPECT_EQ(screen(), "zoom12");

    levels::Needs finished = fitted;
    finished.flags.insert(finished.flags.end(), {"minusball3", "puzzlesolved38", "puzzlesolved53"});
    resume("zoom53", finished);
    wait();
    EXPECT_EQ(screen(), "zoom53");
}

TEST_F(QoLevel6, TheTurbineHallOffersTheRewardsOfItsOpenedPanelsAndTheInfoButtonDoesNothing) {
    resume("main2", {"circuitsymbol_hit", "puzzlesolved44"});
    tap("puzz15.mc");
    wait();
    EXPECT_TRUE(is(plusBall2.flag));
    EXPECT_EQ(screen(), "main2");

    tap("menuclip.mc1");
    wait(1200ms);
    tap("menuclip.infrm_btn");
    wait(1200ms);
    EXPECT_EQ(gameMc["menuclip"].label(), "s22");
}

// The strip lies along the foot of the stage: the eleventh item lands past its ten pockets in view, which scroll left
// to show it, and a tap on a tab scrolls them back.
TEST_F(QoLevel6, AnItemFliesToItsPocketInTheRowAlongTheFootWhichScrollsToShowIt) {
    const std::vector<int> held{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    resume("zoom2", {}, held);
    const stage::Clip first = gameMc["mcContent.mcContainer.i1"];
    const stage::Clip eleventh = gameMc["mcContent.mcContainer.i11"];
    const Point home = first.bounds().centre();
    EXPECT_GE(first.bounds().y, stageHeight - rowHeight) << "nothing of a scene lies under the strip";
    EXPECT_FALSE(gameMc["btnUp"].visible());
    EXPECT_FALSE(gameMc["btnDown"].visible());

    tap("puzz2");
    const stage::Clip fly = gameMc["_tween"];
    wait(795ms);
    ASSERT_TRUE(fly.visible());
    const Rect pocket = eleventh.bounds();
    EXPECT_NEAR(fly.bounds().centre().x, pocket.centre().x, 3) << "to the pocket, where the scroll has brought it";
    EXPECT_GT(fly.bounds().bottom(), pocket.y);
    wait();
    EXPECT_EQ(eleventh.frame(), knife.id);
    EXPECT_TRUE(stageRect.contains(eleventh.bounds().centre()));
    EXPECT_LT(eleventh.bounds().right(), stageWidth + 1);
    EXPECT_LT(first.bounds().centre().x, 0) << "the first has scrolled out to the left";
    EXPECT_TRUE(gameMc["btnUp"].visible());
    EXPECT_FALSE(gameMc["btnDown"].visible());

    tap("btnUp");
    wait();
    EXPECT_NEAR(first.bounds().centre().x, home.x, 1);
    EXPECT_GT(eleventh.bounds().x, stageWidth - 1);
    EXPECT_TRUE(gameMc["btnDown"].visible());

    // Let go over its own slot, a dragged item is only put back.
    const Point from = slotOf(3);
    stage.pointerMove(from);
    stage.pointerPress(from);
    stage.pointerMove({400, 200});
    stage.pointerMove(from);
    stage.pointerRelease(from);
    wait();
    EXPECT_EQ(timesPlayed("refused"), 0);
    EXPECT_EQ(inventory().size(), 11U);
}

// The screen on the stair door's keyboard shows the console's strongbox as it stands, on the close-up and on the
// control room's copy of the keyboard, before and after the keyboard is worked; the stick seen on it cannot be taken
// there.
TEST_F(QoLevel6, TheKeyboardsScreenShowsTheStrongboxAsItStands) {
    const struct {
        levels::Needs flags;
        int frame;
        bool stick;
    } cases[]{{{}, 1, false},
              {{"puzzlesolved16"}, 2, true},
              {{"puzzlesolved16", "pendrive"}, 2, false},
              {{"puzzlesolved16", "accesscard_hit", "puzzlesolved46"}, 2, true},
              {{"puzzlesolved16", "pendrive", "accesscard_hit", "puzzlesolved46"}, 2, false}};
    for (const std::string screen : {"zoom32", "main3"}) {
        for (const auto& each : cases) {
            resume(screen, each.flags);
            wait();
            const stage::Clip view = gameMc["puzz32.puzz28"];
            EXPECT_EQ(view.frame(), each.frame) << screen << " " << each.flags.flags.size();
            if (each.frame == 2) {
                EXPECT_EQ(view["mc"].visible(), each.stick) << screen << " " << each.flags.flags.size();
            }
        }
    }
    resume("zoom32", {"puzzlesolved16"});
    wait();
    const Point stick = gameMc["puzz32.puzz28.mc"].toStage({});
    EXPECT_FALSE(gameMc["puzz32.puzz28.mc"].touchableAt(stick));
    tap(stick);
    wait();
    EXPECT_FALSE(is("pendrive"));
    EXPECT_TRUE(inventory().empty());
}

// The dam's boards answer with their pictures alone: toggles, gate board, levers, gauges, keys, buttons and tiles make
// no sound, the solving presses included.
TEST_F(QoLevel6, TheBoardsWorkWithoutASound) {
    const std::vector<std::string> sounds{"heliclick", "helislide"};
    const levels::Needs placed{"pbtn_hit1", "pbtn_hit2", "pbtn_hit3",     "pbtn_hit4",
                               "pbtn_hit5", "pbtn_hit6", "puzzlesolved52"};
    const struct {
        const char* label;
        levels::Needs flags;
        std::vector<std::string> taps;
    } boards[]{
        {"zoom15", "circuitsymbol_hit", {"puzz15.r1", "puzz15.r2", "puzz15.g1"}},
        {"zoom16", placed, {"puzz16.p1", "puzz16.i1", "puzz16.p2", "puzz16.i2", "puzz16.a1", "puzz16.r_btn"}},
        {"zoom30", {"printpaper", "puzzlesolved42"}, {"puzz30.n2", "puzz30.n5"}},
        {"zoom32", "accesscard_hit", {"puzz32.n26", "puzz32.n4", "puzz32.reset"}},
        {"zoom41", "puzzlesolved23", {"puzz41.n1", "puzz41.n2", "puzz41.n3", "puzz41.n4", "puzz41.n5", "puzz41.n6"}},
        {"zoom48", "puzzlesolved34", {"puzz48.c1", "puzz48.c2"}},
        {"zoom49", {"puzzlesolved48", "puzzlesolved56"}, {"puzz49.n2", "puzz49.n10", "puzz49.n1"}},
        {"zoom57", {"finlever_hit", "puzzlesolved70"}, {"puzz57.n1", "puzz57.n2", "puzz57.n3"}},
        {"zoom20", {"doorlever_hit", "puzzlesolved11"}, {"puzz20.c1", "puzz20.c1", "puzz20.c2", "puzz20.c1"}},
    };
    for (const auto& board : boards) expectSilentTaps(board.label, board.flags, board.taps, sounds, 700ms);
    EXPECT_TRUE(is("puzzlesolved61"));  // the lever's code went in, and opened it without a sound
}

// Where nothing in the machine asks for it, the player stays free while it moves: after the order of buttons until the
// cover swings, while the gauges, the gates and the maze open, and all the while the hall's doors swing.
TEST_F(QoLevel6, InputStaysOnWhereTheMachinesLeaveItOn) {
    resume("zoom41", "puzzlesolved23");
    for (int n = 1; n <= 7; ++n) tap("puzz41.n" + std::to_string(n));
    EXPECT_TRUE(is("puzzlesolved24"));
    wait(150ms);
    EXPECT_TRUE(gameMc.input());
    wait(300ms);
    EXPECT_FALSE(gameMc.input());  // the cover swings

    resume("zoom30", {"printpaper", "puzzlesolved42"}, {printout.id});
    tap("skip_btn");
    for (int step = 0; step < 8; ++step) {
        EXPECT_TRUE(gameMc.input()) << step * 100 << " ms";
        wait(100ms);
    }
    EXPECT_TRUE(is("puzzlesolved45"));

    resume("zoom33", {"arrowbtn_hit1", "arrowbtn_hit2", "arrowbtn_hit3", "puzzlesolved63"});
    wait();
    for (const char* taps :
         {"n54 s2 s2 s2 n49 s2 n36 s3 s1 s1 s1 s2 s2 s2 s2 s2", "n0 s1 s3 s3 s3 s3 s3 s3 s1 s1 s1 s2 s2 s2 s2 s1 s2 s2",
          "n21 s1 s3 s3 s3 s1 s1 s1 s2 s2 s2 s2 s1 s1 s2"})
        for (const std::string& each : words(taps)) tap("puzz33." + each);
    EXPECT_TRUE(is("puzzlesolved60"));
    EXPECT_TRUE(gameMc.input());
    EXPECT_TRUE(gameMc["puzz33"].playing());

    // The violet door swings with the hall live; left halfway, it swings again on the next visit.
    resume("main2", "violetpendrive_hit");
    EXPECT_TRUE(gameMc["pendoor"].playing());
    EXPECT_TRUE(gameMc.input());
    EXPECT_FALSE(is("puzzlesolved7"));
    resume("main2", "violetpendrive_hit");
    EXPECT_TRUE(gameMc["pendoor"].playing());
    wait();
    EXPECT_TRUE(is("puzzlesolved7"));
}

// The maze opens with no ball chosen: an arrow pressed then moves nothing and lights every ball a moment, so that
// the player sees that one must be tapped first.
TEST_F(QoLevel6, AnArrowPressedBeforeABallIsChosenLightsTheBalls) {
    resume("zoom33", {"arrowbtn_hit1", "arrowbtn_hit2", "arrowbtn_hit3", "puzzlesolved63"});
    wait();
    const MazeRules::Board start = MazeRules::start();
    const auto ring = [this](int index) {
        return gameMc["puzz33." + BallMaze::cell(index) + "." + BallMaze::highlight];
    };
    std::vector<int> balls;
    for (int index = 0; index < MazeRules::cells; ++index)
        if (start[index] != MazeRules::None) balls.push_back(index);
    ASSERT_FALSE(balls.empty());
    for (const int index : balls) EXPECT_FALSE(ring(index).visible());
    tap("puzz33." + BallMaze::arrow(0));
    for (const int index : balls) EXPECT_TRUE(ring(index).visible());
    wait(1500ms);
    for (const int index : balls) EXPECT_FALSE(ring(index).visible());
}

// Each lever of the fuse board goes over a moment after its click, with the player free meanwhile.
TEST_F(QoLevel6, ALeverGoesOverAMomentAfterItsClick) {
    resume("zoom45");
    tap("puzz45.l1");
    EXPECT_TRUE(is("puzzlesolved28"));
    EXPECT_EQ(timesPlayed("heliclick"), 1);
    wait(150ms);
    EXPECT_EQ(gameMc["puzz45.l1"].frame(), 1);
    EXPECT_TRUE(gameMc.input());
    wait(100ms);
    EXPECT_TRUE(gameMc["puzz45.l1"].playing());
}

// Each switch of the switchgear is thrown over and back, and the level takes nothing else meanwhile: two throws
// cannot overlap.
TEST_F(QoLevel6, ASwitchHoldsTheLevelWhileItIsThrown) {
    resume("zoom48", {"puzzlesolved34"});
    wait(1s);
    tap("puzz48.c1");
    EXPECT_FALSE(gameMc.input());
    wait(550ms);
    EXPECT_FALSE(gameMc.input());
    wait(100ms);
    EXPECT_TRUE(gameMc.input());
}

// The opening comic's skip begins play a moment after the press.
TEST_F(QoLevel6, TheOpeningComicsSkipBeginsPlayAMomentLater) {
    start();
    gameMc.gotoAndStop("promo1");
    tap("startPromo.skipbtn");
    tap("startPromo.skipbtn");
    EXPECT_EQ(screen(), "promo1");
    wait(120ms);
    EXPECT_EQ(screen(), "main1");
}

// The bulb goes on helping with the lever, the tiles and the rod while their power or their paper is still missing.
TEST_F(QoLevel6, TheBulbHelpsWithTheLeverTilesAndRodBeforeTheyCanOpen) {
    const std::pair<const char*, levels::Needs> waiting[]{
        {"zoom20", "doorlever_hit"}, {"zoom49", "puzzlesolved48"}, {"zoom57", "finlever_hit"}};
    const char* hints[]{"mcHint_10", "mcHint_29", "mcHint_33"};
    for (int index = 0; index < 3; ++index) {
        resume(waiting[index].first, waiting[index].second);
        wait();
        EXPECT_TRUE(gameMc[hints[index]].visible()) << waiting[index].first;
    }
}

// Once the lever is in, the lever machine's hint no longer shows the lever and its code while the machine has no power:
// it shows the box of cells that gives the power. With the power in, it shows the code again.
TEST_F(QoLevel6, TheLeverMachinesHintShowsWhatGivesItPowerOnceTheLeverIsIn) {
    const struct {
        levels::Needs flags;
        int step;
    } cases[]{{{}, LeverAndCode},
              {{"doorlever_hit"}, LeverPower},
              {{"doorlever_hit", "bigbattery_hit", "wire_hit1", "wire_hit2", "puzzlesolved11"}, LeverAndCode}};
    for (const auto& each : cases) {
        // The lever lies behind the violet door, which is open: the hint is the machine's own.
        levels::Needs flags = each.flags;
        flags.flags.emplace_back("violetpendrive_hit");
        flags.flags.emplace_back("puzzlesolved7");
        resume("zoom20", flags);
        wait();
        tap(hintButtonName(leverHint));
        wait(1s);
        EXPECT_EQ(gameMc["mcHintContainer.step"].frame(), each.step) << each.flags.flags.size();
    }
}

// The feeder box's hint brings the big battery from the generator gallery, down the stairs. While the stair door is
// shut, its button shows the hint of what opens the door, and while the violet door to the stairs' room is shut too,
// the hint of that door's pendrive: a hint never sends the player where they cannot go.
TEST_F(QoLevel6, TheFeederBoxsHintLeadsFirstToWhatOpensTheWayToTheBattery) {
    const struct {
        levels::Needs flags;
        int shown;
    } cases[]{{{}, 3},
              {{"violetpendrive_hit", "puzzlesolved7"}, 19},
              {{"violetpendrive_hit", "puzzlesolved7", "puzzlesolved46"}, 9}};
    for (const auto& each : cases) {
        resume("zoom19", each.flags);
        wait();
        tap(hintButtonName(9));
        wait(1s);
        EXPECT_EQ(gameMc["mcHintContainer"].frame(), each.shown) << each.flags.flags.size();
    }
}

// Counted right before the chip is in, the tally does not open, and its lamp goes on asking for the chip rather than
// leaving four ticks that read as a solve; the next visit starts the counts and the lamp afresh.
TEST_F(QoLevel6, ATallyCountedRightWithoutItsChipAsksForIt) {
    resume("zoom15");
    const stage::Clip lamp = gameMc["puzz15.mcPower"];
    EXPECT_EQ(lamp.frame(), ColourTally::LampDark);
    for (int colour = 0; colour < 4; ++colour)
        for (int press = 0; press < ColourTally::goal[colour]; ++press)
            tap("puzz15." + ColourTally::toggle(colour, press % 2 + 1));
    wait(1s);
    EXPECT_FALSE(is("puzzlesolved44"));
    EXPECT_EQ(lamp.frame(), ColourTally::LampAsks);
    // The counts stand grey and unticked: nothing on the panel reads as done.
    EXPECT_EQ(gameMc["puzz15.tr"].frame(), ColourTally::counterFrame(ColourTally::goal[0], false));
    tap("puzz15.r1");  // a press past the goal: the counts are no longer right
    EXPECT_EQ(lamp.frame(), ColourTally::LampDark);

    resume("zoom15");
    EXPECT_EQ(gameMc["puzz15.mcPower"].frame(), ColourTally::LampDark);
    EXPECT_EQ(gameMc["puzz15.tr"].frame(), ColourTally::counterFrame(0, false));
}

// Without its chip the panel is dead from the first press: each press answers as a thing not ready, lit in chalk, and
// the counters stay dark, showing no count that could be read as taken.
TEST_F(QoLevel6, AnUnpoweredTallySaysSoAtTheFirstPressAndShowsNoCount) {
    resume("zoom15");
    wait();
    const stage::Clip counter = gameMc["puzz15." + ColourTally::counter(0)];
    const render::Image before = paintedArea(counter.bounds());
    tap("puzz15.r1");
    const std::set<std::string> lit = glowingOver(wantColour, 400ms);
    EXPECT_TRUE(std::ranges::any_of(lit, [](const std::string& path) { return path.ends_with("puzz15.r1"); }))
        << "the first press answers as not ready";
    wait();
    EXPECT_TRUE(paintedArea(counter.bounds()).pixels == before.pixels) << "the dark counter shows no count";

    resume("zoom15", "circuitsymbol_hit");
    wait();
    const stage::Clip powered = gameMc["puzz15." + ColourTally::counter(0)];
    const render::Image zero = paintedArea(powered.bounds());
    tap("puzz15.r1");
    EXPECT_TRUE(glowingOver(wantColour, 400ms).empty()) << "a powered press is simply taken";
    EXPECT_FALSE(paintedArea(powered.bounds()).pixels == zero.pixels) << "and counted in sight";
}

// The folded printout's hand stands on the paper itself: a tap where it points opens the print.
TEST_F(QoLevel6, ATapWhereThePrintoutsHandPointsUnfoldsIt) {
    resume("main3", {printout.flag}, {printout.id});
    tapInView(printout.id, {});
    wait(50ms);
    ASSERT_EQ(screen(), "iner3");
    stage::Clip hand;
    const std::function<void(const stage::Clip&)> look = [&](const stage::Clip& clip) {
        for (const stage::Clip& child : clip.children()) {
            if ((child.name() == tapCueName || child.name() == openingCueName) && child.showing()) hand = child;
            look(child);
        }
    };
    look(gameMc["puzin3"]);
    ASSERT_TRUE(hand);
    tap(hand.positionOnStage());
    wait();
    EXPECT_TRUE(is("puzzlesolved42"));
}

// The buckle set into the fuse box is itself what is tapped next: a tap anywhere on it, also between its two plates,
// works it, and the television that it switches on is shown.
TEST_F(QoLevel6, ATapBetweenTheSetBucklesPlatesWorksIt) {
    resume("zoom39", {"opencoin_hit"});
    wait();
    tap(gameMc["puzz39.h1"].bounds().centre());
    wait();
    EXPECT_TRUE(is("puzzlesolved22"));
    EXPECT_EQ(screen(), "zoom40");
}

// The car's kit left running when the game was left runs again on coming back, and the door after it.
TEST_F(QoLevel6, TheCarLeftRunningRunsAgainOnComingBack) {
    resume("main1", {"firestick_hit", "bomb", "puzzlesolved3"}, {snowBomb.id});
    EXPECT_FALSE(is("puzzlesolved5"));
    resume("main1", {"firestick_hit", "bomb", "puzzlesolved3"}, {snowBomb.id});
    EXPECT_TRUE(gameMc["car"].playing());
    wait(6s);
    EXPECT_TRUE(is({"puzzlesolved5", "puzzlesolved4"}));
}

// The violet door's way on is there from the moment it starts to swing, so that a player who turns away early is not
// left facing an open door without one; the gold door's waits until it stands open, never showing on a shut door.
TEST_F(QoLevel6, AHallDoorLeadsOnOnlyOnceItIsSeenOpening) {
    resume("main2", "violetpendrive_hit");
    wait(300ms);
    EXPECT_TRUE(gameMc["pendoor"].playing());
    EXPECT_TRUE(gameMc["main3"].showing());

    resume("main2", "yellowkey_hit");
    wait(300ms);
    EXPECT_TRUE(gameMc["keydoor"].playing());
    EXPECT_FALSE(gameMc["main4"].showing());
    wait();
    EXPECT_TRUE(is("puzzlesolved9"));
    ASSERT_TRUE(gameMc["main4"].showing());
    tap("main4");
    wait();
    EXPECT_EQ(screen(), "main4");
}

// The keyboard's field has a place for each letter of the code; a letter too many lights the mark that more came
// before, so that it is plain to see.
TEST_F(QoLevel6, TheKeyboardShowsALetterTooManyBesideTheCode) {
    resume("zoom32", "accesscard_hit");
    wait();
    for (const char* key : {"n26", "n4", "n18", "n8", "n13", "n1"}) tap(std::string("puzz32.") + key);
    std::string shown;
    for (int n = 1; n <= LetterPad::shown; ++n)
        if (const int frame = gameMc["puzz32." + LetterPad::place(n)].frame(); frame > 1)
            shown += static_cast<char>('A' + frame - 2);
    EXPECT_EQ(LetterPad::shown, 5);
    EXPECT_EQ(shown, "DRHMA");
    EXPECT_EQ(gameMc["puzz32.more"].frame(), 2);
    tap("puzz32.ok");
    wait();
    EXPECT_FALSE(is("puzzlesolved46"));
}

// Once the knife has cut the tarp's ropes and gone, what the tarp lay over is nothing the knife finished: a tap on the
// books or the planks is answered where it landed by the ring, never by the tick of a thing that is done.
TEST_F(QoLevel6, WhatTheCutTarpLaidBareAnswersATapWithTheRingWhereItLanded) {
    resume("zoom3", "knife_hit");
    wait();
    for (const Point at : {Point{467, 168}, Point{352, 150}}) {
        tap(at);
        wait(50ms);
        EXPECT_FALSE(gameMc[doneSignName].showing()) << at.x;
        EXPECT_TRUE(gameMc[tapRingName].showing() && distance(gameMc[tapRingName].bounds().centre(), at) < 3) << at.x;
        wait();
    }
}

// The lever machine's lamps light green for each right press; the whole code without power opens nothing, and its
// lamps go dark beside the struck-out bolt, since green would say that the machine works. A wrong lever meanwhile is
// not told wrong.
TEST_F(QoLevel6, ARightCodeWithoutPowerLeavesTheLampsDark) {
    const auto greenIn = [this](const stage::Clip& clip) { return test::greenPixels(paintedArea(clip.bounds())); };
    // Nor is a right one taken as if the machine were live: the first answers as not ready.
    resume("zoom20", "doorlever_hit");
    wait();
    tap("puzz20.c1");
    EXPECT_TRUE(glowingOver(wantColour, 400ms).contains(gameMc["puzz20.c1"].path()));

    resume("zoom20", "doorlever_hit");
    wait();
    const stage::Clip lamps = gameMc["puzz20." + std::string(PressSequence::progress)];
    // Without power no lever is wrong, as it may well be right: a wrong one burns nothing red.
    tap("puzz20.c2");
    wait(50ms);
    EXPECT_NE(lamps.frame(), lamps.frameCount());
    EXPECT_FALSE(gameMc["puzz20.c2"].glowing() && gameMc["puzz20.c2"].glow()->color == movie::rgb(0xE0402C));
    wait(3s);
    tap("puzz20.c1");
    wait(1s);
    EXPECT_EQ(greenIn(lamps), 0) << "a press into a dead machine lights nothing";
    for (const char* lever : {"c1", "c2", "c1"}) {
        tap(std::string("puzz20.") + lever);
        wait(1s);
    }
    EXPECT_FALSE(is("puzzlesolved61"));
    EXPECT_EQ(lamps.frame(), lamps.frameCount() - 1) << "the right code waits";
    EXPECT_EQ(greenIn(lamps), 0);
}

// The placed button eases into its socket for a moment: a press of it meanwhile is the player's, lit at once as a tap
// held is, and made as soon as it has settled.
TEST_F(QoLevel6, APressOnThePlacedButtonWhileItSettlesIsHeldAndMade) {
    resume("zoom27", {"button", "button_hit"});
    wait();
    const Point at = gameMc["puzz27.btn"].bounds().centre();
    resume("zoom27", "button", {pushKnob.id});
    wait();
    use(pushKnob.id, "puzz27");
    wait(700ms);
    ASSERT_FALSE(gameMc.input()) << "still settling";
    tap(at);
    wait(50ms);
    EXPECT_TRUE(gameMc["puzz27.btn"].glowing() && gameMc["puzz27.btn"].glow()->color == heldColour);
    EXPECT_FALSE(is("puzzlesolved62"));
    wait();
    EXPECT_TRUE(is("puzzlesolved62"));
}

}  // namespace
}  // namespace vantorels::levels::qo::level06

namespace vantorels::levels::qo::level06 {
namespace {

// The heap by the car lies low in the yard, just above the row of items. The rope that its cut cover leaves there,
// taken from the yard at the heap's foot, must not be drawn over the row at a size that its slot does not show: it sets
// out from just short of the row's edge and shrinks into it.
TEST_F(QoLevel6, AFindTakenJustAboveTheRowOfItemsIsNeverDrawnOverTheRowLargerThanItsSlot) {
    resume("main1", "knife_hit");
    tap(Point{667, 378});
    const stage::Clip flown = gameMc["_tween"];
    std::vector<Rect> whole;
    for (stage::Millis passed{}; passed < 3s; passed += 8ms) {
        if (flown.showing() && flown.pose().alpha > 0.999) whole.push_back(flown.bounds());
        wait(8ms);
    }
    ASSERT_GT(whole.size(), 5U);
    const Rect last = whole.back();
    for (std::size_t frame = 0; frame < whole.size(); ++frame) {
        if (whole[frame].bottom() <= stripInRow.room.bottom()) continue;
        EXPECT_LE(whole[frame].w, last.w + 1) << "frame " << frame << " lies over the row";
    }
}

// The knob waits on the kit's wired seat: its own outline, a disc over a stub, read as a balloon, a magnifier or a
// light bulb, however it was chalked.
TEST_F(QoLevel6, TheKnobWaitsOnAWiredSeat) {
    resume("zoom27", "button", {pushKnob.id});
    wait();
    EXPECT_TRUE(waitsOnAWiredSeat("puzz27"));
}

// A spanner let go on one of the blue panel's ball places is refused on that place, its rim lit red under the finger,
// and not only at the panel's edge, far from it.
TEST_F(QoLevel6, AnItemRefusedOnAPlaceOfALargePanelLightsThatPlaceRed) {
    resume("zoom16", {hookSpanner.flag}, {hookSpanner.id});
    for (const char* place : {"puzz16.i1", "puzz16.i4"}) {
        use(hookSpanner.id, place);
        const std::set<std::string> red = glowingOver(refusalColour, 300ms);
        EXPECT_TRUE(red.contains("movie.gameMc." + std::string(place) + ".emptyPlace")) << place;
        EXPECT_TRUE(red.contains("movie.gameMc.puzz16")) << place;
        wait(3s);
    }
}

}  // namespace
}  // namespace vantorels::levels::qo::level06
