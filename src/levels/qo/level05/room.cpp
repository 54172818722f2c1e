#include "levels/qo/level05/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level05/bath_puzzles.h"

namespace vantorels::levels::qo::level05 {
namespace {

constexpr const char* slide = "Level5_slide";
constexpr const char* cupboard = "Level5_cupboard_door";
constexpr const char* leverClue = "Clue7_Saw";
constexpr const char* leverOpen = "num7_Corrected";
// Set as the countdown runs out, so that the ending cannot be walked away from.
constexpr const char* timedOut = "timerfunG_Out";

// Twelve tiles on a ring that turns, and two sidings that leave it at places 2 and 12. Pictures 1 to 6 belong at the
// far end of the first siding, 7 to 12 at the far end of the second.
RingSidings tileRing() {
    constexpr int empty = RingSidings::empty;
    Links swaps(26);
    const auto siding = [&swaps](std::vector<int> places) {
        for (std::size_t index = 0; index + 1 < places.size(); ++index) {
            swaps[places[index] - 1].push_back(places[index + 1]);
            swaps[places[index + 1] - 1].push_back(places[index]);
        }
    };
    siding({2, 25, 18, 17, 16, 15, 14, 13});
    siding({12, 26, 24, 23, 22, 21, 20, 19});
    Layout start{2, 7, 10, 4, 1, 5, 9, 3, 6, 12, 11, 8};
    start.resize(26, empty);
    Layout goal(12, empty);
    for (int picture = 1; picture <= 12; ++picture) goal.push_back(picture);
    goal.resize(26, empty);
    return RingSidings({.ring = inOrder(12), .swaps = swaps, .start = start, .goal = goal});
}

// Twelve tiles of a picture on a ring of nine with a branch of four; neighbours trade pictures.
Swap tileLock() {
    return Swap(
        {.links =
             {{2, 9}, {1, 3}, {2, 4}, {3, 8}, {6}, {5, 7}, {6, 8}, {4, 7, 12}, {1, 10}, {9, 11}, {10, 12}, {11, 8}},
         .start = {12, 2, 6, 4, 11, 10, 7, 8, 9, 3, 5, 1},
         .goal = inOrder(12)},
        {.tile = "M", .restTime = 500ms, .goalDelay = 100ms, .glow = {.blur = 8}, .tapAgainCancels = true});
}

// Five valves of three settings; the gauges must read 26, 15 and 16.
ValveGauges gauges() {
    return ValveGauges({.amounts = {{{4, 5, 1}, {1, 4, 5}, {5, 1, 4}},
                                    {{5, 6, 4}, {4, 5, 6}, {6, 4, 5}},
                                    {{1, 5, 4}, {4, 1, 5}, {5, 4, 1}},
                                    {{1, 4, 2}, {2, 1, 4}, {4, 2, 1}},
                                    {{5, 6, 4}, {4, 5, 6}, {6, 4, 5}}},
                        .goal = {26, 15, 16}});
}

// Parts `m` + 1, 2 and so on, set off in any order, each with no sound and with the player free while it plays.
Sockets quietButtons(const Needs& flags) {
    return {.places = inTurn({}, flags, "m"), .silent = true, .blocksInput = false};
}

// A reset lays the board out again inside the open prop, or else shows the close-up anew by way of the bounce, with
// its lid shut.
Solve skippable(std::string solved, Needs clue, std::string bounce, int video, bool resetsInPlace = false) {
    Solve solve{std::move(solved), std::move(clue), "skip_btn", "btn1", std::move(bounce), video};
    solve.resetsInPlace = resetsInPlace;
    return solve;
}

// The first turn of a dial of the boiler's lever lock, once its code has been found, sets the countdown going.
void armsCountdown(Play& play) {
    for (int dial = 1; dial <= 4; ++dial) {
        play.scope().onClick(play.clip()["N" + std::to_string(dial)], [&play] {
            if (play.is(leverClue)) play.set(countdownStarted);
        });
    }
}

// The count is heard and seen to set off, so that it never comes in unnoticed while the player's eyes are on the
// dials: an alarm, and the display throbs twice as it appears.
void announce(Play& play, const stage::Clip& display) {
    play.playsound(pressureAlarm);
    const double size = display.pose().scaleX;
    const auto throb = [&play, display, size](stage::Script then) {
        play.scope().tween(display, {.scale = size * 1.3, .time = 140ms}, [&play, display, size, then] {
            play.scope().tween(display, {.scale = size, .time = 260ms, .ease = Ease::QuadIn}, then);
        });
    };
    throb([throb] { throb({}); });
}

// The boiler's pressure, in seconds left: it runs across every screen from its start until the lever is pulled, the
// count runs out or the level is left, and it waits while the game is paused.
void countdown(Play& play) {
    const stage::Clip display = play.gameMc()["timeMc"];
    const auto showLeft = [&play, display] {
        const int left = play.number(secondsLeft, countdownSeconds);
        display["timeTextG"].setText(twoDigits(left / 60) + ":" + twoDigits(left % 60));
        display["needle"].setRotation(needleAngle(left));
    };
    // With the lever pulled the count stands where it stopped, and the gauge shows the boiler safe.
    const auto showSafe = [&play, display] {
        const bool safe = play.is(leverOpen);
        display["burst"].setVisible(!safe);
        display["safe"].setVisible(safe);
        if (safe) display["needle"].setRotation(needleAngle(countdownSeconds));
    };
    bool& running = play.keep<bool>(false);
    play.follow([&play, &running, display, showLeft, showSafe] {
        const bool started = play.is(countdownStarted);
        display.setVisible(started);
        showSafe();
        if (!started || running || play.is(leverOpen) || play.number(secondsLeft, countdownSeconds) <= 0) return;
        running = true;
        showLeft();
        announce(play, display);
        play.scope().every(1000ms, [&play, showLeft, showSafe] {
            const int left = play.number(secondsLeft, countdownSeconds);
            showSafe();
            if (play.paused() || play.is(leverOpen) || left <= 0) return;
            play.setNumber(secondsLeft, left - 1);
            showLeft();
            if (left > 1) return;
            play.set(timedOut);
            play.goTo("zoom43");
        });
    });
}

std::vector<Screen> screens() {
    return {
        // The bath hall, with the spring falling into its pool
        scene("main1")
            .onShow([](Play& play) {
                play.playLoop(waterfall);
                play.playLoop(stillWater);
            })
            .leadsTo("main2"),
        closeUp("zoom1", "main1").lying(pole, "fmain1_wood1"),
        closeUp("zoom2", "main1").lying(doll1, "fmain1_doll1"),
        closeUp("zoom3", "main1").lying(doll2, "fmain1_doll2"),
        closeUp("zoom4", "main1", "fmain1_lock1")
            .lock({{1, 4, 5, 7, 6}, "Clue1_Saw", "num1_Corrected"})
            .usesUp(doll1)
            .usesUp(doll2)
            .usesUp(doll3)
            .usesUp(doll4)
            .usesUp(doll5)
            .gives(plungerCup)
            .hint(1),
        closeUp("zoom5", "main1", "fmain1_dust")
            .lend(plunger, "i38_Hit")
            .gives(ringPaper, "oc1")
            .gives(sunSymbol, "oc2")
            .hint(2),
        closeUp("zoom6", "main1", "fmain1_box1")
            .click("")
            .sound("")
            .hint(3, "sheld_saw")
            .puzzle(tileRing(), skippable("rotate_puzdone1", "sheld_saw", "zoom48", 1, true))
            .after(500ms)
            .keepsInput()
            .sound(cupboard)
            .usesUp(ringPaper)
            .gives(shortRod)
            .hint(3),
        closeUp("zoom7", "main1", "fmain1_water")
            .onShow([](Play& play) { play.playLoop(stillWater); })
            .drop(longPole, "i39_Hit")
            .gives(tomato, "oc1")
            .gives(orange, "oc2")
            .gives(brinjal, "oc3")
            .gives(onion, "oc4")
            .hint(4),
        closeUp("zoom8", "main1", "fmain1_box2")
            .sockets({.places = {{{tomato}, "dinkhit1", "i1"},
                                 {{orange}, "dinkhit2", "i2"},
                                 {{brinjal}, "dinkhit3", "i3"},
                                 {{onion}, "dinkhit4", "i4"}},
                      .flag = "dinksolved1",
                      .blocksInput = false,
                      .onPlace = true})
            .after(500ms)
            .keepsInputUntilItPlays()
            .sound(cupboard)
            .soundAfter(500ms)
            .gives(moonSymbol, "oc1")
            .gives(fork, "oc2")
            .hint(5),
        closeUp("zoom9", "main1").marks("mClue1_Saw"),
        closeUp("zoom10", "main1").marks("mClue2_Saw"),
        closeUp("zoom11", "main1").marks("mClue3_Saw"),
        closeUp("zoom12", "main1", "fmain1_box3")
            .lend(crowbar, "i19_Hit")
            .usesUp(crowbar, {"i19_Hit", "i19_Hit2"})
            .sockets({.places = inTurn({sunSymbol, moonSymbol, starSymbol, waveSymbol}, numbered("cinkhit", 1, 4), "i"),
                      .flag = "cinksolved1",
                      .blocksInput = false,
                      .onPlace = true})
            .after(500ms)
            // The catch stands ready at once, cueing its tap, rather than coming to life while a tap on it goes
            // unheard.
            .lasts(1)
            .keepsInput()
            .click("handle_click")
            .sound("")
            .gives(redWheel)
            .hint(6),
        closeUp("zoom13", "main1", "fmain1_circle")
            .drop(net, "i20_Hit")
            .drop(redWheel, "i10_Hit")
            .click("handle_click2")
            .sound("")
            .click("Ring_click")
            .sound("")
            .gives(tilePaper)
            .hint(7),
        closeUp("zoom14", "main1", "fmain1_lock5")
            .click("")
            .sound("")
            .hint(8, "plate_saw")
            .puzzle(tileLock(), skippable("swap_done", "plate_saw", "zoom49", 2, true))
            .after(500ms)
            .keepsInput()
            .sound(slide)
            .soundAfter(500ms)
            .usesUp(tilePaper)
            .gives(mask)
            .hint(8),
        closeUp("zoom15", "main1", "fmain1_ladder").drop(spanner, "i21_Hit").gives(ladder).hint(9),

        // The steam gallery, where the dolls of the house are kept
        scene("main2")
            .onShow([](Play& play) { play.playLoop(waterfall); })
            .leadsTo("main1")
            .leadsTo("main3", "i12_Hit")
            .with("smokeMc")
            .drop(mask, "i12_Hit")
            // Long enough for the open door to be seen before the way through it is taken.
            .lasts(70)
            .hint(31)
            .jumps({.to = "main3", .once = "mask_Hitclk"})
            .with("fmain2_upperbg")
            .awaits("i1_Hit", "Doll_down")
            .markedAtEnd()
            .keepsInput()
            .gives(doll3),
        closeUp("zoom16", "main2", "fmain2_upper").lend(pole, "i1_Hit").jumps({"main2"}).closedWhen("i1_Hit"),
        closeUp("zoom17", "main2", "fmain2_box1").click("box_click1").sound("").gives(doll4),
        closeUp("zoom18", "main2").lying(doll5, "fmain2_doll1"),
        closeUp("zoom19", "main2").marks("mClue4_Saw"),
        closeUp("zoom20", "main2", "fmain2_lock2")
            .lock({{7, 9, 4, 5}, numbered("mClue", 1, 4, "_Saw"), "num2_Corrected", "Lock1"})
            .gives(starSymbol)
            .hint(11),
        closeUp("zoom21", "main2", "fmain2_paint").drop(fork, "i9_Hit").gives(waveSymbol).hint(12),
        closeUp("zoom22", "main2").lying(crowbar, "fmain2_bar"),
        closeUp("zoom23", "main2", "fmain2_cover").lend(crowbar, "i19_Hit2").gives(net).hint(13),

        // The boiler room
        scene("main3").leadsTo("main2").leadsTo("main4"),
        closeUp("zoom24", "main3").lying(spanner, "fmain3_spanner"),
        closeUp("zoom25", "main3", "fmain3_lock1")
            .sockets(quietButtons(numbered("fire_click", 1, 3)))
            .sets("Clue3_Saw")
            .lasts(20),
        closeUp("zoom26", "main3", "fmain3_lock2")
            .lock({{8, 6, 10}, "Clue3_Saw", "num3_Corrected"})
            .gives(blueWheel)
            .hint(14),
        closeUp("zoom27", "main3", "fmain3_screwlock").drop(screwKey, "i28_Hit").gives(brush).hint(15),
        closeUp("zoom28", "main3", "fmain3_mechine").drop(panelRod, "i30_Hit").gives(sumsPaper).hint(16),
        closeUp("zoom29", "main3", "fmain3_mechine2")
            .drop(lighter, "i40_Hit")
            .click("opener_click1")
            .sound("")
            .gives(gasoline)
            .hint(17),
        closeUp("zoom30", "main3", "fmain3_keybox")
            .sockets({.places = {{{key1}, "kinkhit1", "i1"},
                                 {{key2}, "kinkhit2", "i2"},
                                 {{key3}, "kinkhit3", "i3"},
                                 {{key4}, "kinkhit4", "i4"}},
                      .flag = "kinksolved1",
                      .blocksInput = false,
                      .onPlace = true})
            .after(500ms)
            .keepsInputUntilItPlays()
            .sound(slide)
            .soundAfter(500ms)
            .gives(fuse)
            .hint(18),

        // The pump room, with the boiler's lever and the ladder up to the loft
        scene("main4")
            .leadsTo("main3")
            .leadsTo("main5", "i13_Hit")
            .with("Ladder_Anim")
            .drop(ladder, "i13_Hit")
            .hint(33),
        closeUp("zoom31", "main4", "fmain4_wheelbox")
            .drop(blueWheel, "i22_Hit")
            .click("cwheel_click1")
            .sound(slide)
            .sets("Clue4_Saw")
            .hint(19),
        closeUp("zoom32", "main4", "fmain4_lock1")
            .lock({{4, 3, 5, 2}, "Clue4_Saw", "num4_Corrected"})
            .gives(spray)
            .hint(20),
        closeUp("zoom33", "main4").lying(screwKey, "fmain4_key1"),
        closeUp("zoom34", "main4", "fmain4_mechine2")
            .click("")
            .sound("")
            .hint(21, "tri_saw")
            .puzzle(gauges(), skippable("Math_puz", "tri_saw", "zoom50", 3))
            .after(1000ms)
            .keepsInput()
            .sound(slide)
            .soundAfter(1000ms)
            .usesUp(sumsPaper)
            .gives(lighter)
            .hint(21),
        closeUp("zoom35", "main4", "fmain4_lock4")
            .sockets(quietButtons(numbered("height_click", 1, 4)))
            .sets("Clue5_Saw")
            .lasts(20),
        closeUp("zoom36", "main4", "fmain4_scrath")
            .drop(spray, "i27_Hit")
            .drop(brush, "i23_Hit")
            .hint(22)
            .lock({{5, 10, 7, 4}, "Clue5_Saw", "num5_Corrected"})
            .gives(panelRod)
            .hint(32),
        closeUp("zoom37", "main4", "fmain4_volve").drop(gasoline, "i25_Hit").gives(crankRod).hint(23),
        closeUp("zoom38", "main4", "fmain4_liverpuz")
            .lock({{3, 2, 1, 4}, leverClue, leverOpen})
            // Long enough for the lever behind it to be seen thrown and the steam let off.
            .lasts(66)
            .sound("")
            .whileWaiting(armsCountdown)
            .hint(24)
            .endsLevel(500ms),

        // The loft above the boiler, with its service lift
        scene("main5").leadsTo("main4"),
        closeUp("zoom39", "main5", "fmain5_lift")
            .click("doorclick_door")
            .sound(cupboard)
            .drop(crankRod, "i31_Hit")
            .gives(scale)
            .hint(25),
        closeUp("zoom40", "main5", "fmain5_lift2")
            .drop(scale, "i32_Hit")
            .click("cupboardclick_cup")
            .sound(cupboard)
            .gives(key1, "oc1")
            .gives(key2, "oc2")
            .gives(key3, "oc3")
            .gives(key4, "oc4")
            .hint(26),
        closeUp("zoom41", "main5", "fmain5_heater").drop(fuse, "i26_Hit").gives(torch).hint(27),
        closeUp("zoom42", "main5", "fmain5_cupboard")
            .click("cupboardclick_cup2")
            .sound(slide)
            .drop(torch, "i37_Hit")
            .sets(leverClue)
            .hint(28),

        // The pressure blows before the lever is pulled: Qo gets out through the steam all the same.
        scene("zoom43").with("fmain4_liverpuz2").awaits({}).keepsInput().lasts(90).endsLevel(1500ms),

        // What the things in the inventory hold
        innerView("iner1", {doll1, doll2, doll3, doll4, doll5})
            .onShow(showsFound("finer1_alldoll",
                               {{doll1, "i1"}, {doll2, "i2"}, {doll3, "i3"}, {doll4, "i4"}, {doll5, "i5"}},
                               "Clue1_Saw")),
        // The wood shows what it hides only once it has been used on the gallery's shelf, and the plunger once it
        // has cleared the dust; until then each is only dragged.
        innerView("iner2", pole, "finer2_wood1")
            .opensWhen("i1_Hit")
            .drop(plungerCup, "i4_Hit")
            .gives(plunger)
            .usesUp(pole, {plunger.flag, "i1_Hit"})
            .hint(29),
        innerView("iner3", ringPaper).marks("sheld_saw"),
        innerView("iner4", plunger, "finer4_wood2")
            .opensWhen("i38_Hit")
            .click("tubclick_tub")
            .sound("")
            .drop(shortRod, "i7_Hit")
            .gives(longPole)
            .usesUp(plunger, {longPole.flag, "i38_Hit"})
            .hint(30),
        innerView("iner5", tilePaper).marks("plate_saw"),
        innerView("iner6", sumsPaper).marks("tri_saw"),
    };
}

}  // namespace

Room room() {
    Options options = standardOptions({.click = "Level5_Click",
                                       .collect = "itemcollect",
                                       .move = "Level5_Arrow_click",
                                       .slide = slide,
                                       .cupboard = cupboard},
                                      "QO5_dragMc");
    options.names = {.dial = "N", .reward = "oc"};
    options.aliases = {
        {"bmain1", "main1"}, {"dmain3", "main3"}, {"dmain4", "main4"}, {"bmain5", "main5"}, {"dzoom16", "zoom16"}};
    options.puzzleButtons = BeforeTheClue::None;
    options.handleTurns = HandleTurns::Never;
    // Dials are not remembered: every visit finds a lock's dials as they first stood.
    options.dialsReset = true;
    options.infoPanel = true;
    options.closeUpLoop = waterfall;
    options.afterEnding = "cong";
    return {.number = 5,
            .saveFile = "qo1_05.conf",
            .options = std::move(options),
            .screens = screens(),
            .resumes = {{.when = timedOut, .label = "zoom43"}},
            .whilePlaying = countdown};
}

}  // namespace vantorels::levels::qo::level05
