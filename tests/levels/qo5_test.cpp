// The rules of Qo level 5's own mechanisms, played without a screen: its two puzzles and the boiler's countdown.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "levels/common/game.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level05/bath_puzzles.h"
#include "levels/qo/level05/room.h"

namespace vantorels::levels::qo::level05 {

movie::Movie draw();

namespace {

using test::puzzleOf;
using test::words;

// The walkthrough's taps of a puzzle, from its file; the tests run in the source folder.
std::string solutionOf(std::string_view label) {
    std::ifstream file("src/levels/qo/level05/walkthrough.txt");
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> step = words(line);
        if (step.size() > 3 && step[0] == label && line.find(':') != std::string::npos)
            return line.substr(line.find(':') + 1);
    }
    return {};
}

struct Bathhouse : testing::Test {
    Room bathhouse = room();
    const SidingRules& ring = puzzleOf<RingSidings>(bathhouse, "zoom6").rules();
    const SwapRules& tiles = puzzleOf<Swap>(bathhouse, "zoom14").rules();
    const ValveGauges& gauges = puzzleOf<ValveGauges>(bathhouse, "zoom34");
};

TEST_F(Bathhouse, EachPuzzleIsSolvedFromItsStart) {
    Layout layout = ring.start;
    int chosen = 0;
    for (const std::string& tap : words(solutionOf("zoom6"))) {
        if (tap == RingSidings::button) {
            layout = ring.turned(layout);
            continue;
        }
        const int position = std::stoi(tap.substr(1));
        ASSERT_TRUE(ring.choosable(position)) << tap;
        if (chosen == 0) {
            chosen = position;
            continue;
        }
        ASSERT_TRUE(linked(ring.swaps, chosen, position)) << tap;
        layout = exchanged(layout, std::exchange(chosen, 0), position);
    }
    EXPECT_EQ(layout, ring.goal);

    Layout print = tiles.start;
    const std::vector<std::string> swaps = words(solutionOf("zoom14"));
    ASSERT_EQ(swaps.size() % 2, 0U);
    for (std::size_t index = 0; index < swaps.size(); index += 2) {
        const int first = std::stoi(swaps[index].substr(1));
        const int second = std::stoi(swaps[index + 1].substr(1));
        ASSERT_TRUE(tiles.allows(first, second)) << swaps[index] << " " << swaps[index + 1];
        print = exchanged(print, first, second);
    }
    EXPECT_TRUE(tiles.solved(print));
}

TEST_F(Bathhouse, TheGaugesReadTheirGoalOnlyWithEveryValveTurnedTwice) {
    EXPECT_EQ(gauges.rules().readings(gauges.start()), (std::vector<int>{16, 26, 15}));
    EXPECT_EQ(gauges.goalSettings(), (std::vector<int>{3, 3, 3, 3, 3}));
    int goals = 0;
    for (int code = 0; code < 243; ++code) {
        std::vector<int> settings;
        for (int valve = 0, rest = code; valve < 5; ++valve, rest /= 3) settings.push_back(rest % 3 + 1);
        goals += gauges.rules().readings(settings) == gauges.rules().goal;
    }
    EXPECT_EQ(goals, 1);
}

TEST_F(Bathhouse, TheRingTurnsItsOwnPlacesOnlyAndASidingTakesOnlyFromItsMouth) {
    const Layout turned = ring.turned(ring.start);
    EXPECT_EQ(turned[2 - 1], ring.start[1 - 1]);
    EXPECT_EQ(turned[1 - 1], ring.start[12 - 1]);
    EXPECT_EQ(std::vector(turned.begin() + 12, turned.end()), std::vector(ring.start.begin() + 12, ring.start.end()));
    for (const int place : {1, 3, 7, 11}) EXPECT_FALSE(ring.choosable(place)) << place;
    EXPECT_TRUE(linked(ring.swaps, 2, 25));
    EXPECT_TRUE(linked(ring.swaps, 12, 26));
    EXPECT_FALSE(linked(ring.swaps, 13, 19));
}

struct QoLevel5 : testing::Test, test::LevelRig {
    QoLevel5() : LevelRig(makeLevel, room(), draw()) {}

    std::string shown() const { return gameMc["timeMc.timeTextG"].text(); }
};

TEST_F(QoLevel5, TheLeverLockStartsTheCountdownOnlyOnceItsCodeIsKnown) {
    resume("zoom38");
    tap("fmain4_liverpuz.N1");
    wait(2s);
    EXPECT_FALSE(gameMc["timeMc"].visible());
    EXPECT_FALSE(is(countdownStarted));

    resume("zoom38", "Clue7_Saw");
    EXPECT_FALSE(gameMc["timeMc"].visible());
    tap("fmain4_liverpuz.N1");
    EXPECT_TRUE(gameMc["timeMc"].visible());
    EXPECT_TRUE(is(countdownStarted));
    wait(1s);
    EXPECT_EQ(shown(), "00:44");
    // The gauge beside the seconds climbs with them towards the red.
    const double rising = gameMc["timeMc.needle"].pose().rotation;
    wait(20s);
    EXPECT_EQ(shown(), "00:24");
    EXPECT_GT(gameMc["timeMc.needle"].pose().rotation, rising + 50);
}

// The countdown does not come in unnoticed while the player is busy with the dials: it sounds an alarm and throbs as
// it appears.
TEST_F(QoLevel5, TheCountdownIsHeardAndSeenAsItStarts) {
    resume("zoom38", "Clue7_Saw");
    const stage::Clip display = gameMc["timeMc"];
    const double size = display.pose().scaleX;
    tap("fmain4_liverpuz.N1");
    EXPECT_EQ(timesPlayed(pressureAlarm), 1);
    wait(120ms);
    EXPECT_GT(display.pose().scaleX, size * 1.1);
    wait(2s);
    EXPECT_DOUBLE_EQ(display.pose().scaleX, size);
    tap("fmain4_liverpuz.N2");
    EXPECT_EQ(timesPlayed(pressureAlarm), 1);
}

TEST_F(QoLevel5, TheCountdownRunsOnElsewhereHoldsWhilePausedAndEndsInTheBlowOut) {
    resume("zoom38", "Clue7_Saw");
    tap("fmain4_liverpuz.N1");
    tap("downbtn");
    wait(10s);
    EXPECT_EQ(screen(), "main4");
    EXPECT_EQ(shown(), "00:35");

    level().pause();
    wait(20s);
    EXPECT_EQ(shown(), "00:35");
    level().soundreset();

    wait(36s);
    EXPECT_EQ(screen(), "zoom43");
    // Nothing leads away from the blow-out, which ends the level.
    EXPECT_FALSE(gameMc.find("downbtn"));
    wait(10s);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(QoLevel5, PullingTheLeverInTimeStopsTheCountdownAndEndsTheLevel) {
    resume("zoom38", "Clue7_Saw");
    turnDials("fmain4_liverpuz.N", {3, 2, 1, 4});
    wait(40s);
    const std::string left = shown();
    EXPECT_TRUE(gameMc["timeMc.burst"].visible());
    tap("fmain4_liverpuz.lock1");
    EXPECT_TRUE(is("num7_Corrected"));
    // The count stands where it stopped, and the gauge shows the boiler safe: back in the green, a tick for the burst.
    wait(1s);
    EXPECT_EQ(shown(), left);
    EXPECT_FALSE(gameMc["timeMc.burst"].visible());
    EXPECT_TRUE(gameMc["timeMc.safe"].visible());
    EXPECT_DOUBLE_EQ(gameMc["timeMc.needle"].pose().rotation, needleAngle(countdownSeconds));
    // The lever behind the lock is seen thrown and the steam let off before the level ends.
    wait(1500ms);
    EXPECT_EQ(screen(), "zoom38");
    wait(10s);
    EXPECT_EQ(screen(), "cong");
}

// The mask clears the steam, and the open door is seen a while before the way through it is taken.
TEST_F(QoLevel5, TheOpenDoorIsSeenBeforeTheSteamGalleryLeadsOn) {
    resume("main2", {}, {mask.id});
    use(mask.id, "smokeMc");
    EXPECT_TRUE(is("i12_Hit"));
    wait(1500ms);
    EXPECT_EQ(screen(), "main2");
    wait();
    EXPECT_EQ(screen(), "main3");
}

TEST_F(QoLevel5, AGameLeftAsTheLeverOpenedOrTheSteamBlewEndsOnContinue) {
    resume("zoom38", {"Clue7_Saw", countdownStarted, "num7_Corrected"});
    wait(3s + Game::endingBeat);
    EXPECT_EQ(screen(), "cong");

    resume("main1", {"Clue7_Saw", countdownStarted, "timerfunG_Out"});
    EXPECT_EQ(screen(), "zoom43");
    wait(10s);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(QoLevel5, AContinuedCountdownShowsAtOnceAndCountsOn) {
    resume("main4", {"Clue7_Saw", countdownStarted});
    EXPECT_TRUE(gameMc["timeMc"].visible());
    wait(1s);
    EXPECT_EQ(shown(), "00:44");
}

// The wood and the plunger are only tools until each has done its first job; then a tap shows what they hold.
TEST_F(QoLevel5, TheWoodAndThePlungerOpenOnlyOnceEachHasBeenUsed) {
    const struct {
        Item tool;
        const char* used;
        const char* view;
    } cases[]{{pole, "i1_Hit", "iner2"}, {plunger, "i38_Hit", "iner4"}};
    for (const auto& tool : cases) {
        resume("main1", {}, {tool.tool.id});
        tap(slotOf(tool.tool.id));
        wait(1s);
        EXPECT_EQ(screen(), "main1") << tool.view;

        resume("main1", tool.used, {tool.tool.id});
        tap(slotOf(tool.tool.id));
        wait(1s);
        EXPECT_EQ(screen(), tool.view);
    }
}

TEST_F(QoLevel5, ALocksDialsStandAtTheStartOnEveryVisit) {
    resume("zoom20");
    tap("fmain2_lock2.N1");
    tap("fmain2_lock2.N1");
    EXPECT_EQ(gameMc["fmain2_lock2.N1"].frame(), 3);
    tap("downbtn");
    wait(1s);
    gameMc.gotoAndStop("zoom20");
    // It turns back in sight, from where it was left.
    EXPECT_EQ(gameMc["fmain2_lock2.N1"].frame(), 3);
    wait(500ms);
    EXPECT_EQ(gameMc["fmain2_lock2.N1"].frame(), 1);
}

// The fruit box and the key box take each item only on its own place; the symbol box fills the empty place that the
// symbol is let go on.
TEST_F(QoLevel5, AnItemLetGoOnAnotherPlaceOfItsBoxIsRefused) {
    const struct {
        const char* label;
        const char* box;
        Item item;
        const char* wrong;
        const char* own;
        const char* flag;
    } cases[]{{"zoom8", "fmain1_box2", orange, "i1", "i2", "dinkhit2"},
              {"zoom30", "fmain3_keybox", key4, "i3", "i4", "kinkhit4"},
              {"zoom12", "fmain1_box3", starSymbol, "i1", "i3", "cinkhit3"}};
    int refusals = 0;
    for (const auto& each : cases) {
        const std::string box = each.box;
        resume(each.label, std::string(each.label) == "zoom12" ? Needs{"i19_Hit", "cinkhit1"} : Needs{},
               {each.item.id});
        wait();
        use(each.item.id, box + "." + each.wrong);
        wait();
        EXPECT_EQ(timesPlayed("refused"), ++refusals) << each.label;
        EXPECT_EQ(inventory(), std::vector<int>{each.item.id}) << each.label;
        use(each.item.id, box + "." + each.own);
        wait();
        EXPECT_TRUE(is(each.flag)) << each.label;
        EXPECT_TRUE(inventory().empty()) << each.label;
    }
}

// The places of the three boxes take their items with the player free, and so does the wait before a full box opens;
// only the fruit box and the key box take input as they then swing open.
TEST_F(QoLevel5, TheBoxesTakeTheirItemsAndWaitToOpenWithThePlayerFree) {
    const struct {
        const char* label;
        const char* box;
        std::vector<Item> items;
        Needs flags;
        bool opensWithInputOff;
    } cases[]{{"zoom8", "fmain1_box2", {tomato, orange, brinjal, onion}, {}, true},
              {"zoom30", "fmain3_keybox", {key1, key2, key3, key4}, {}, true},
              {"zoom12", "fmain1_box3", {sunSymbol, moonSymbol, starSymbol, waveSymbol}, "i19_Hit", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        std::vector<int> held;
        for (const Item& item : each.items) held.push_back(item.id);
        resume(each.label, each.flags, held);
        wait();
        for (std::size_t place = 0; place < each.items.size(); ++place) {
            use(each.items[place].id, std::string(each.box) + ".i" + std::to_string(place + 1));
            EXPECT_TRUE(gameMc.input()) << place;
            wait(100ms);
            EXPECT_TRUE(gameMc.input()) << place;
            if (place + 1 < each.items.size()) wait();
        }
        wait(300ms);
        EXPECT_TRUE(gameMc.input());
        wait(300ms);
        EXPECT_EQ(gameMc.input(), !each.opensWithInputOff);
        wait();
        EXPECT_TRUE(gameMc.input());
    }
}

// Solved or skipped, a puzzle opens its box while the player stays free, through the wait and the opening alike.
TEST_F(QoLevel5, ASkippedPuzzleOpensWithThePlayerFree) {
    const struct {
        const char* label;
        const char* lid;
        const char* clue;
        Item paper;
        const char* solved;
    } cases[]{{"zoom6", "fmain1_box1", "sheld_saw", ringPaper, "rotate_puzdone1"},
              {"zoom14", "fmain1_lock5", "plate_saw", tilePaper, "swap_done"},
              {"zoom34", "fmain4_mechine2", "tri_saw", sumsPaper, "Math_puz"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        resume(each.label, each.clue, {each.paper.id});
        wait();
        tap(each.lid);
        wait();
        tap("skip_btn");
        EXPECT_TRUE(is(each.solved));
        for (int step = 0; step < 13; ++step) {
            EXPECT_TRUE(gameMc.input()) << step;
            wait(150ms);
        }
        EXPECT_TRUE(inventory().empty());
    }
}

// A full box, and a solved or skipped puzzle, sounds only as its wait ends and it swings open.
TEST_F(QoLevel5, OpeningsSoundAsTheirWaitEnds) {
    const struct {
        const char* label;
        Needs flags;
        Item item;          // dropped on its place; none: the puzzle behind the lid is skipped
        const char* place;  // or the lid
        const char* sound;
        Millis wait;
    } cases[]{{"zoom8", {"dinkhit1", "dinkhit2", "dinkhit3"}, onion, "fmain1_box2.i4", "Level5_cupboard_door", 500ms},
              {"zoom30", {"kinkhit1", "kinkhit2", "kinkhit3"}, key4, "fmain3_keybox.i4", "Level5_slide", 500ms},
              {"zoom14", "plate_saw", {}, "fmain1_lock5", "Level5_slide", 500ms},
              {"zoom34", "tri_saw", {}, "fmain4_mechine2", "Level5_slide", 1000ms}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        resume(each.label, each.flags, each.item.id != 0 ? std::vector<int>{each.item.id} : std::vector<int>{});
        wait();
        if (each.item.id == 0) {
            tap(each.place);
            wait();
        }
        const int before = timesPlayed(each.sound);
        if (each.item.id != 0)
            use(each.item.id, each.place);
        else
            tap("skip_btn");
        wait(each.wait - 100ms);
        EXPECT_EQ(timesPlayed(each.sound), before);
        wait(200ms);
        EXPECT_EQ(timesPlayed(each.sound), before + 1);
    }
}

// The spring's fall is heard from the bath hall, the gallery and every close-up walked into, the pool from the bath
// hall and its water; a loop that plays is not started twice, and the music's restart after a pause stops both until
// the next such screen.
TEST_F(QoLevel5, TheWaterIsHeardWhereTheHouseCallsForIt) {
    const auto heard = [this](int fall, int pool) {
        wait();
        EXPECT_EQ(looping(waterfall), fall) << screen();
        EXPECT_EQ(looping(stillWater), pool) << screen();
    };
    resume("main3");
    heard(0, 0);
    tap("zoom24");
    heard(1, 0);
    tap("downbtn");
    heard(1, 0);
    tap("main2");
    heard(1, 0);
    tap("main1");
    heard(1, 1);
    level().soundreset();
    heard(0, 0);
    tap("zoom7");
    heard(1, 1);
    tap("downbtn");
    heard(1, 1);
}

// The fires, the heights, the two tile boards and the valves work in silence; the fires and heights leave the
// player free as they play.
TEST_F(QoLevel5, TheFiresHeightsBoardsAndValvesMakeNoClick) {
    expectSilentTaps("zoom25", {}, {"fmain3_lock1.m1", "fmain3_lock1.m2"}, {"Level5_Click"});
    expectSilentTaps("zoom35", {}, {"fmain4_lock4.m1", "fmain4_lock4.m2"}, {"Level5_Click"});
    expectSilentTaps("zoom6", "sheld_saw", {"fmain1_box1", "fmain1_box1.n1", "fmain1_box1.m2", "fmain1_box1.m25"},
                     {"Level5_Click"});
    expectSilentTaps("zoom14", "plate_saw", {"fmain1_lock5", "fmain1_lock5.M1", "fmain1_lock5.M2"}, {"Level5_Click"});
    expectSilentTaps("zoom34", "tri_saw", {"fmain4_mechine2", "fmain4_mechine2.N1"}, {"Level5_Click"});

    for (const auto& [label, part] : {std::pair{"zoom25", "fmain3_lock1.m3"}, {"zoom35", "fmain4_lock4.m4"}}) {
        resume(label);
        wait();
        tap(part);
        EXPECT_TRUE(gameMc.input()) << label;
    }
}

// A picture of the ring box sent to a place that is not beside it says no itself, in red with the refusal's sound and
// a shake, and is let go: the empty place it was sent to has nothing to show the no.
TEST_F(QoLevel5, APictureOfTheRingSentWhereItCannotGoSaysNo) {
    resume("zoom6", "sheld_saw");
    wait();
    tap("fmain1_box1");
    wait();
    const stage::Clip chosen = gameMc["fmain1_box1.m2"];
    const stage::Clip far = gameMc["fmain1_box1.m19"];
    const Point home = chosen.position();
    tap("fmain1_box1.m2");
    tap("fmain1_box1.m19");
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(chosen.glowing() && chosen.glow()->color == refusalColour);
    EXPECT_FALSE(far.glowing() && far.glow()->color == refusalColour);
    wait(50ms);
    EXPECT_NE(chosen.position(), home);
    wait();
    EXPECT_EQ(chosen.position(), home);
    EXPECT_EQ(chosen.frame(), 7);
    EXPECT_EQ(far.frame(), 13);
}

// Only a chosen picture of the ring box is lit. The empty place that a picture has just left is not, as it would read
// as a picture still chosen; nor is an empty place tapped first, which is still taken as the place that the picture
// beside it is to come into, and says so by that picture stirring, with no sound.
TEST_F(QoLevel5, OnlyAChosenPictureOfTheRingIsLit) {
    resume("zoom6", "sheld_saw");
    wait();
    tap("fmain1_box1");
    wait();
    const stage::Clip picture = gameMc["fmain1_box1.m2"];
    const stage::Clip empty = gameMc["fmain1_box1.m25"];
    tap("fmain1_box1.m2");
    EXPECT_TRUE(picture.glowing());
    tap("fmain1_box1.m25");
    for (const Millis at : {100ms, 300ms, 500ms, 200ms}) {
        wait(at);
        EXPECT_FALSE(empty.glowing()) << at.count();
    }
    wait();
    EXPECT_EQ(empty.frame(), 7);
    EXPECT_EQ(picture.frame(), 13);

    const Point home = empty.position();
    tap("fmain1_box1.m2");
    EXPECT_FALSE(picture.glowing());
    wait(50ms);
    EXPECT_NE(empty.position(), home);
    EXPECT_EQ(timesPlayed("refused"), 0);
    wait();
    tap("fmain1_box1.m25");
    wait();
    EXPECT_EQ(picture.frame(), 7);
    EXPECT_EQ(empty.frame(), 13);
}

// The chest's catch is live, and cues its tap, once the wait after the last chip is over: it does not come to life
// slowly while a tap on it goes unheard. One tap then opens the chest.
TEST_F(QoLevel5, TheChestsCatchCuesItsTapAsSoonAsTheLastChipIsIn) {
    resume("zoom12", "i19_Hit", {sunSymbol.id, moonSymbol.id, starSymbol.id, waveSymbol.id});
    wait();
    for (int place = 1; place <= 4; ++place) {
        use(symbols[place - 1].id, "fmain1_box3.i" + std::to_string(place));
        if (place < 4) wait();
    }
    const stage::Clip chest = gameMc["fmain1_box3"];
    wait(600ms);
    const stage::Clip cue = chest.find("openCue");
    ASSERT_TRUE(cue);
    EXPECT_TRUE(cue.showing());
    const int live = chest.frame();
    tap("fmain1_box3");
    wait();
    EXPECT_GT(chest.frame(), live);
    EXPECT_TRUE(is("handle_click"));
}

// A tile of the picture lock tapped twice is let go: the next tile tapped is chosen anew, and nothing swaps.
TEST_F(QoLevel5, ATileOfThePictureLockTappedTwiceIsLetGo) {
    resume("zoom14", "plate_saw");
    wait();
    tap("fmain1_lock5");
    wait();
    tap("fmain1_lock5.M1");
    tap("fmain1_lock5.M1");
    tap("fmain1_lock5.M2");
    wait();
    EXPECT_EQ(gameMc["fmain1_lock5.M1"].frame(), 12);
    EXPECT_EQ(gameMc["fmain1_lock5.M2"].frame(), 2);
}

// The doll falls from the gallery's shelf with the player free; one who walks away before it has landed sees it fall
// again on coming back.
TEST_F(QoLevel5, TheDollsFallCountsOnlyOnceItHasLanded) {
    resume("main2", "i1_Hit");
    wait(200ms);
    EXPECT_TRUE(gameMc.input());
    EXPECT_FALSE(is("Doll_down"));
    tap("main1");
    wait();
    EXPECT_EQ(screen(), "main1");
    EXPECT_FALSE(is("Doll_down"));
    tap("main2");
    wait();
    wait();
    EXPECT_TRUE(is("Doll_down"));
}

// Each of the three puzzles lies behind a lid that a tap opens, on every visit until it is solved; its bulb waits
// for its clue, and once solved the close-up opens on what it gave.
TEST_F(QoLevel5, APuzzleLiesBehindALidThatOpensOnEveryVisit) {
    const struct {
        const char* label;
        const char* lid;
        const char* tile;
        const char* clue;
        const char* hint;
        const char* solved;
    } cases[]{{"zoom6", "fmain1_box1", "n1", "sheld_saw", "mcHint_03", "rotate_puzdone1"},
              {"zoom14", "fmain1_lock5", "M1", "plate_saw", "mcHint_08", "swap_done"},
              {"zoom34", "fmain4_mechine2", "N1", "tri_saw", "mcHint_21", "Math_puz"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        resume(each.label);
        wait();
        EXPECT_FALSE(gameMc[each.hint].visible());
        EXPECT_FALSE(gameMc[each.lid].find(each.tile));
        resume(each.label, each.clue);
        wait();
        EXPECT_TRUE(gameMc[each.hint].visible());
        tap(each.lid);
        wait();
        EXPECT_TRUE(gameMc[each.lid][each.tile].showing());
        tap("downbtn");
        wait();
        tap(each.label);
        wait();
        EXPECT_FALSE(gameMc[each.lid].find(each.tile));

        resume(each.label, {each.clue, each.solved});
        wait();
        EXPECT_EQ(gameMc[each.lid].frame(), gameMc[each.lid].frameCount());
    }
}

// The ring box and the picture lock lay their board out again inside the open prop at a reset, with no lid to open
// again; a tile chosen as the reset is tapped is let go, and the board then plays on as new. The gauge machine's
// reset closes its lid.
TEST_F(QoLevel5, AResetLaysTheBoardOutAgainInTheOpenBoxOrClosesTheLid) {
    const struct {
        const char* label;
        const char* lid;
        const char* clue;
        std::vector<std::string> move;  // taps that change the tile
        const char* tile;
        int start;  // the tile's first picture
        bool inPlace;
    } cases[]{{"zoom6", "fmain1_box1", "sheld_saw", {"n1"}, "m2", 7, true},
              {"zoom14", "fmain1_lock5", "plate_saw", {"M1", "M2"}, "M1", 12, true},
              {"zoom34", "fmain4_mechine2", "tri_saw", {"N1"}, "N1", 1, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        const std::string prop = each.lid;
        const std::string tile = prop + "." + each.tile;
        resume(each.label, each.clue);
        wait();
        tap(prop);
        wait();
        const Point home = gameMc[tile].position();
        const double size = gameMc[tile].pose().scaleX;
        for (const std::string& part : each.move) tap(prop + "." + part);
        wait();
        ASSERT_NE(gameMc[tile].frame(), each.start);
        if (each.inPlace) tap(tile);
        tap("btn1");
        wait();
        EXPECT_EQ(screen(), each.label);
        if (!each.inPlace) {
            EXPECT_FALSE(gameMc[prop].find(each.tile));
            continue;
        }
        ASSERT_TRUE(gameMc[prop].find(each.tile));
        EXPECT_EQ(gameMc[tile].frame(), each.start);
        EXPECT_EQ(gameMc[tile].position(), home);
        EXPECT_FALSE(gameMc[tile].glowing());
        EXPECT_EQ(gameMc[tile].pose().scaleX, size);

        EXPECT_TRUE(gameMc["btn1"].showing());
        for (const std::string& part : each.move) tap(prop + "." + part);
        wait();
        EXPECT_NE(gameMc[tile].frame(), each.start);
    }
}

}  // namespace
}  // namespace vantorels::levels::qo::level05
