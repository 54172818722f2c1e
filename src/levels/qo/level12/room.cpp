#include "levels/qo/level12/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level12/cabin_puzzles.h"

namespace vantorels::levels::qo::level12 {
namespace {

// Three rings of eight around a hub; the pieces slide into the one gap, and the goal sorts the rings by colour.
GapSlide ringSlide() {
    // clang-format off
    const Links links{
        {2, 8, 9}, {1, 3, 10}, {2, 4, 11}, {3, 5, 12}, {4, 6, 13}, {5, 7, 14}, {6, 8, 15}, {7, 1, 16},
        {16, 10, 17, 1}, {9, 11, 18, 2}, {10, 12, 19, 3}, {11, 13, 20, 4},
        {12, 14, 21, 5}, {13, 15, 22, 6}, {14, 16, 23, 7}, {15, 9, 24, 8},
        {9, 18, 25, 24}, {10, 19, 25, 17}, {11, 20, 25, 18}, {12, 21, 25, 19},
        {13, 22, 25, 20}, {14, 23, 25, 21}, {15, 24, 25, 22}, {16, 17, 25, 23},
        {17, 18, 19, 20, 21, 22, 23, 24}};
    // clang-format on
    Layout goal(8, 1);
    goal.insert(goal.end(), 8, 2);
    goal.insert(goal.end(), 8, 3);
    goal.push_back(4);
    return GapSlide({.links = links,
                     .start = {2, 1, 1, 1, 3, 1, 1, 1, 2, 3, 2, 3, 1, 3, 2, 3, 1, 2, 3, 2, 3, 3, 2, 2, 4},
                     .goal = goal,
                     .gap = 4},
                    {.tile = "m", .glow = {.blur = 6}});
}

WheelBridges wheels() {
    return WheelBridges({.wheels = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}},
                         .bridges = {{3, 17}, {8, 18}, {9, 20}, {16, 19}},
                         .start = {1, 2, 5, 4, 1, 2, 3, 5, 1, 2, 5, 4, 5, 2, 3, 4, 3, 4, 3, 1},
                         .goal = {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 1, 1, 1, 1, 0, 0, 0, 0},
                         .empty = 5});
}

TwinDisks twinDisks() {
    return TwinDisks(
        {.start = {Layout{2, 3, 4, 8, 8, 8, 8, 1, 1, 1, 1, 1}, Layout{5, 6, 7, 8, 8, 8, 8, 1, 1, 1, 1, 1}},
         .goal = {{1, 1, 6}, {1, 3, 5}, {1, 10, 7}, {2, 1, 4}, {2, 3, 3}, {2, 6, 2}},
         .finish = {Layout{6, 8, 5, 8, 1, 1, 1, 1, 1, 7, 8, 8}, Layout{4, 8, 3, 8, 8, 2, 8, 1, 1, 1, 1, 1}},
         .gate = {5, 11},
         .empty = 8});
}

Solve skippable(std::string solved, Needs clue, std::string bounce, int video, bool anyTime = false) {
    Solve solve{std::move(solved), std::move(clue), "skip_btn", "btn1", std::move(bounce), video};
    solve.anyTime = anyTime;
    return solve;
}

// What a one-click sounds as it opens something; the dials alone click.
const std::string slide = "Level1_slide";

// A spot that burnt on an earlier visit takes a tap too, and burns once more, to no further end.
void burnsAgain(Play& play) {
    for (int spot = 1; spot <= 4; ++spot) {
        if (!play.is("fire_click" + std::to_string(spot))) continue;
        const stage::Clip fire = play.clip()["m" + std::to_string(spot)];
        play.scope().onClick(fire, [&play, fire] { play.playTo(fire, 2, fire.frameCount()); });
    }
}

// The ventilator is in sight high over the door from the first, and out of reach until the stool stands under it:
// till then a tap on it says so, and lights the stool's place before the door.
void ventWaitsForTheStool(Play& play) {
    const stage::Clip vent = play.clip().find(std::string(ventOutOfReach));
    if (!vent) return;
    const Needs stoolSet{"i11_Hit"};
    play.follow([&play, vent, stoolSet] { vent.setVisible(!play.is(stoolSet)); });
    if (play.watches()) return;
    play.scope().onClick(vent, [&play, vent, stoolSet] { play.answerNotReady(vent, stoolSet); });
}

// The hammer and the scraper each do three jobs, in any order, and come back after the first two.
const Needs hammerDone{"i36_Hit", "i36_Hit1", "i36_Hit2"};
const Needs scraperDone{"i6_Hit", "i6_Hit1", "i6_Hit2"};

std::vector<Screen> screens() {
    return {
        // The lakeside, before the cabin
        scene("main1").leadsTo("main2", "i3_Hit").with("House1").awaits("i3_Hit").lasts(12),
        closeUp("zoom1", "main1").lying(hammerHead, "fzoom1_head"),
        closeUp("zoom2", "main1").lying(hammerWood, "fzoom2_wood"),
        closeUp("zoom4", "main1").lying(sawHandle, "fzoom4_sawhead"),
        closeUp("zoom3", "main1", "fzoom3_woodanim").drop(sawHandle, "i4_Hit").gives(saw).hint(1),
        closeUp("zoom5", "main1", "fzoom5_wayanim")
            .lend(hammer, "i36_Hit")
            .usesUp(hammer, hammerDone)
            .drop(saw, "i3_Hit")
            .hint(2)
            .jumps({"main1"})
            .closedWhen("i3_Hit"),
        // The spots catch fire without a sound, and the player stays free while they burn.
        closeUp("zoom6", "main1", "fzoom6_paperanim")
            .sockets({.places = inTurn({}, numbered("fire_click", 1, 4), "m"), .silent = true, .blocksInput = false})
            .keepsInput()
            .whileWaiting(burnsAgain)
            .sets("Clue1_Saw")
            .lasts(20),
        closeUp("zoom8", "main1", "fzoom8_grill").drop(tong, "i5_Hit").gives(scraper).hint(4),
        closeUp("zoom28", "main1", "fzoom28_dog")
            .drop(slideMagnet, "i22_Hit")
            .gives(chainWeight, "oc1")
            .gives(collarMagnet, "oc2")
            .hint(20),
        closeUp("zoom40", "main1", "fzoom40_sand").drop(pot, "i34_Hit").gives(sandPot).hint(28),
        closeUp("zoom42", "main1", "fzoom42_carkey")
            .drop(oldTruckKey, "i42_Hit")
            .drop(sandPot, "i35_Hit")
            .gives(truckKey)
            .hint(29),
        closeUp("zoom41", "main1", "fzoom41_car")
            .click("carkey_click1", "f")
            .sound(slide)
            .gives(oldTruckKey)
            .drop(truckKey, "i43_Hit")
            .needs("i35_Hit")
            .lasts(40)
            .endsLevel(400ms),

        // The cabin's main room
        scene("main2")
            .leadsTo("main1")
            .leadsTo("main3", "i12_Hit")
            .with("main2_door")
            .onShow(ventWaitsForTheStool)
            .drop(stool, "i11_Hit")
            .keepsInput()
            .hint(35)
            .awaits("i12_Hit"),
        closeUp("zoom7", "main2", "fzoom7_draw1")
            .lock({{4, 2, 1, 3}, "Clue1_Saw", "num1_Corrected"})
            .sound("")
            .gives(tong)
            .hint(3),
        closeUp("zoom9", "main2", "fzoom9_photo")
            .lend(scraper, "i6_Hit")
            .usesUp(scraper, scraperDone)
            .gives(photoKey)
            .hint(5),
        closeUp("zoom10", "main2", "fzoom10_bowl").drop(photoKey, "i7_Hit").sets("Clue2_Saw").gives(bowlSymbol).hint(6),
        // The shutter comes down over the reels whenever the box is left shut, and goes up again at a tap.
        closeUp("zoom11", "main2", "fzoom11_cup1")
            .click("", "puz")
            .sound("")
            .keepsInput()
            .hint(7, "Clue2_Saw")
            .lock({{4, 3, 2, 1}, "Clue2_Saw", "num2_Corrected"})
            .gives(mirror)
            .hint(7),
        // The mirror shows which colour each ring takes, and brings the help; the rings can be sorted without it.
        closeUp("zoom12", "main2", "fzoom12_rotpuz")
            .puzzle(ringSlide(), skippable("swape_done12", "mirror_color", "zoom45", 1, true))
            .after(200ms)
            .keepsInput()
            // Held as the rings come right, the mirror is done with; taken only after, it can still be looked into.
            .usesUpIfHeld(mirror, "swape_done12")
            .gives(fishingRod)
            .hint(8),
        closeUp("zoom13", "main2").lying(stool, "fzoom13_table"),
        closeUp("zoom18", "main2").lying(bowl, "fzoom18_bowl"),
        closeUp("zoom14", "main2", "fzoom14_ventilator")
            .lend(hammer, "i36_Hit1")
            .drop(fishingRod, "i10_Hit")
            .gives(doorKey)
            .hint(9)
            .shownWhen("i11_Hit"),
        closeUp("zoom15", "main2", "fzoom15_keyhole")
            .drop(doorKey, "i12_Hit")
            .hint(10)
            .jumps({"main2"})
            .closedWhen("i12_Hit"),
        closeUp("zoom27", "main2", "fzoom27_movep")
            .drop(greenHandle, "i21_Hit")
            .puzzle(pushLevers, {.solved = "slide_drag"})
            .after(200ms)
            .keepsInput()
            .gives(slideMagnet)
            .hint(19),
        closeUp("zoom29", "main2").lying(cuttingPlier, "fzoom29_cutter"),
        closeUp("zoom36", "main2", "fzoom36_player")
            .click("ccupb_click2", "f")
            .sound(slide)
            .drop(musicPlate, "i30_Hit")
            .drop(lever, "i41_Hit")
            .click("ccupb1_click2", "g")
            .sound(slide)
            .gives(playerKey)
            .hint(25),

        // The workroom behind the locked door
        scene("main3").leadsTo("main2").leadsTo("main4"),
        closeUp("zoom16", "main3", "fzoom16_fishtank").lend(hammer, "i36_Hit2").gives(tankSymbol).hint(11),
        closeUp("zoom17", "main3").lying(cloth, "fzoom17_cloth"),
        closeUp("zoom19", "main3", "fzoom19_icecube")
            .drop(bowl, "i15_Hit")
            .drop(cloth, "i14_Hit")
            .gives(wetCloth)
            .hint(12),
        closeUp("zoom20", "main3", "fzoom20_dust")
            .drop(wetCloth, "i16_Hit")
            .sets("Clue6_Saw")
            .gives(dustSymbol)
            .hint(13),
        closeUp("zoom22", "main3", "fzoom22_swap")
            .puzzle(wheels(), skippable("swap_rot", "Clue6_Saw", "zoom47", 2))
            .after(200ms)
            .keepsInput()
            .gives(wheelSymbol)
            .hint(14)
            .hintSays(HintSign::Tap),
        closeUp("zoom23", "main3", "fzoom23_symbolhit")
            .sockets({.places = {{{bowlSymbol}, "winkhit1", "i1"},
                                 {{tankSymbol}, "winkhit2", "i2"},
                                 {{dustSymbol}, "winkhit3", "i3"},
                                 {{wheelSymbol}, "winkhit4", "i4"}},
                      .flag = "winksolved1",
                      .blocksInput = false})
            .after(1000ms)
            .gives(tape)
            .hint(15),
        closeUp("zoom24", "main3", "fzoom24_taperecord")
            .click("")
            .sound("")
            .keepsInput()
            .drop(tape, "i19_Hit")
            // The tune is kept as far as it has been played, also on leaving; a wrong key that is its first note plays
            // it again from the start.
            .puzzle(PressSequence({.buttons = 7, .answer = {1, 2, 3, 4}, .wrongMayBegin = true},
                                  {.button = "S",
                                   .feedback = PressStyle::Feedback::Counts,
                                   .waitsForClue = true,
                                   .keepsEntry = true}),
                    {.solved = "Clue3_Saw", .clue = "order_saw"})
            .hint(16),
        closeUp("zoom25", "main3", "fzoom25_cup")
            .lend(scraper, "i6_Hit1")
            .click("ccupb_click1", "f")
            .sound(slide)
            .gives(cassettePlayer)
            .hint(17),
        closeUp("zoom31", "main3").lying(candle, "fzoom31_candle"),
        closeUp("zoom35", "main3", "fzoom35_draw1")
            .lock({{3, 9, 6, 4}, "Clue4_Saw", "num4_Corrected"})
            .gives(musicPlate)
            .hint(24),
        closeUp("zoom37", "main3", "fzoom37_slidecup")
            .click("cbox_click1", "f")
            .sound(slide)
            .drop(playerKey, "i31_Hit")
            .sets("Clue5_Saw")
            .hint(26),

        // The boathouse loft
        scene("main4").leadsTo("main3"),
        closeUp("zoom26", "main4", "fzoom26_draw1")
            .lock({{5, 9, 7, 4}, "Clue3_Saw", "num3_Corrected"})
            .usesUp(cassettePlayer)
            .gives(greenHandle)
            .hint(18),
        closeUp("zoom30", "main4", "fzoom30_hanger").drop(weight, "i38_Hit").gives(woodBox).hint(21),
        closeUp("zoom32", "main4", "fzoom32_keycup")
            .drop(chainKey, "i37_Hit")
            .drop(collarMagnet, "i24_Hit")
            .gives(moldingCup)
            .hint(22),
        closeUp("zoom33", "main4", "twopuz")
            .puzzle(twinDisks(), skippable("twopuz_solvd", "twopuz_solvd_clue", "zoom48", 3))
            .after(200ms)
            .keepsInput()
            .usesUp(plate)
            .gives(lighter)
            .hint(23),
        closeUp("zoom34", "main4").marks("Clue4_Saw"),
        closeUp("zoom38", "main4", "fzoom38_bricks")
            .click("", "puz")
            .sound("")
            .keepsInput()
            .hint(27, "Clue5_Saw")
            .lock({.answer = {2, 2, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 2, 1, 2, 2},
                   .clue = "Clue5_Saw",
                   .solved = "num5_Corrected",
                   .handle = ""})
            .gives(netGun, "oc")
            .gives(pot, "oc2")
            .hint(27),

        // What the things in the inventory hold
        innerView("iner1", hammerWood, "finer1_wood")
            .drop(hammerHead, "i1_Hit")
            .gives(hammer)
            .usesUp(hammerWood, hammer.flag)
            .hint(30),
        innerView("iner2", mirror, "finer2_mirror").lend(scraper, "i6_Hit2").sets("mirror_color").hint(31),
        innerView("iner3", cassettePlayer).marks("order_saw"),
        innerView("iner5", chainWeight, "finer5_chainweight")
            .drop(cuttingPlier, "i25_Hit")
            .gives(chainKey, "oc1")
            .gives(weight, "oc2")
            .emptied(chainWeight, {chainKey.flag, weight.flag})
            .hint(32),
        // The plate lies over the symbol, which can be taken only once the plate is.
        innerView("iner6", moldingCup, "finer6_circle")
            .awaits({})
            .gives(plate, "oc1")
            .awaits(plate.flag)
            .gives(cupSymbol, "oc2")
            .emptied(moldingCup, {plate.flag, cupSymbol.flag}),
        innerView("iner7", plate).marks("twopuz_solvd_clue"),
        innerView("iner9", netGun),
        innerView("iner10", woodBox, "finer10_box")
            .drop(cupSymbol, "i40_Hit")
            .drop(candle, "i27_Hit")
            .drop(lighter, "i29_Hit")
            .gives(lever)
            .emptied(woodBox, lever.flag)
            .hint(33),
    };
}

}  // namespace

Room room() {
    Options options = standardOptions(
        {.click = "Level1_Click", .collect = "itemcollect", .move = "Level1_Arrow_click", .slide = "Level1_slide"},
        "QO12_dragMc");
    options.names = {.dial = "N", .reward = "oc"};
    // A tap on the shut inner door is a tap on its lock.
    options.aliases = {{"main2_door", "zoom15"}};
    options.puzzleButtons = BeforeTheClue::None;
    options.handleTurns = HandleTurns::Never;
    options.coinsOnInstructions = false;
    options.infoPanel = true;
    options.soundShutsMenu = true;
    return {.number = 12, .saveFile = "qo1_12.conf", .options = std::move(options), .screens = screens()};
}

}  // namespace vantorels::levels::qo::level12
