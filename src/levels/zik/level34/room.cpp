#include "levels/zik/level34/room.h"

#include "levels/common/play.h"
#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/puzzles/shift.h"
#include "levels/zik/level34/puzzles.h"

namespace vantorels::levels::zik::level34 {
namespace {

// A tray of nine labels in the crate store. The buttons "n" and "s" move a column down or up, "j" and "k" a row
// right or left, silently; only the corners and the middle have to match.
Shift labelTray() {
    return Shift({.columns = 3,
                  .start = {8, 9, 1, 2, 3, 4, 5, 6, 7},
                  .goal = {3, 1, 5, 6, 8, 9, 4, 7, 2},
                  .counted = {1, 3, 5, 7, 9}},
                 {.names = {{ShiftRules::Way::Down, "n"},
                            {ShiftRules::Way::Up, "s"},
                            {ShiftRules::Way::Right, "j"},
                            {ShiftRules::Way::Left, "k"}},
                  .firstNumber = 0},
                 {.tile = "i"});
}

const Needs knifeDone{"i29_hit", "i29_hit2", "i29_hit3", "i29_hit4"};
const Needs openerDone{"i33_hit", "i33_hit2", "i33_hit3"};
const Needs dropperDone{"i25_hit", "i25_hit2", "i25_hit3"};
const Needs thermometerDone{"i28_hit", "i28_hit2", "i28_hit3"};
const Needs doorOpen{"i20_hit"};

// Each of the three sodas is opened with the one bottle opener, for a sample to test and a cap to read.
struct Soda {
    std::string view;
    Item bottle, sample, cap;
    int number;  // of its clip, its sample and cap children, and its use of the opener
    int hint;
};

Statement openedSoda(const Soda& soda) {
    const std::string number = std::to_string(soda.number);
    return innerView(soda.view, soda.bottle, "b" + number)
        .lend(opener, soda.number == 1 ? "i33_hit" : "i33_hit" + number)
        .gives(soda.sample, "tbottle" + number)
        .gives(soda.cap, "cap" + number)
        .usesUp(opener, openerDone)
        .emptied(soda.bottle, {soda.sample.flag, soda.cap.flag})
        .hint(soda.hint);
}

// A hint that brings an item is offered once the item is held: before, the steps that lead to it come first.
std::vector<Screen> screens() {
    return {
        // The loading yard
        scene("main1")
            .leadsTo("main2")
            .leadsTo("main3", "shutterdoor_hit")
            .with("shutterdoor")
            .awaits("shutter_hit", "shutterdoor_hit")
            .onShow(shutUntil("shutterdoor", "shutter_hit", "zoom9")),
        closeUp("zoom1", "main1", "puzz1")
            .lock({.answer = {7, 9, 10, 8}, .clue = "clue1_saw", .solved = "puzzlesolved1"})
            .gives(greenButton, "btn1")
            .gives(redButton, "btn2")
            .hint(1),
        closeUp("zoom2", "main1").lying(shovel, "shoval"),
        closeUp("zoom3", "main1").lying(rod, "rod"),
        closeUp("zoom4", "main1", "sand").drop(rod, "i4_hit").drop(shovel, "i3_hit").gives(ironBox, "ironbox").hint(2),
        closeUp("zoom5", "main1", "wall")
            .drop(drill, "i26_hit")
            .gives(screwdriver, "screwdriver")
            .hint(3, Needs{drill.flag}),
        closeUp("zoom6", "main1").lying(scissors, "scissors"),
        closeUp("zoom7", "main1", "drainage")
            .drop(crowbar, "i18_hit")
            .gives(powderBox, "cbox1")
            .hint(4, Needs{crowbar.flag}),
        closeUp("zoom9", "main1", "shutterbox")
            .drop(fingerPrint, "i11_hit")
            .hint(6, Needs{fingerPrint.flag})
            .drop(accessCard, "i8_hit")
            .sets("shutter_hit")
            .hint(6, Needs{accessCard.flag})
            // The opened box is seen a moment before the yard, where its shutter rolls up.
            .jumps({.to = "main1", .after = 900ms}),
        closeUp("zoom10", "main1", "m1door").drop(doorKey, "i20_hit").hint(20, Needs{doorKey.flag}),

        // The guard's room behind the yard door
        closeUp("zoom11", "zoom10", "locker")
            .shownWhen(doorOpen)
            .drop(screwdriver, "i7_hit")
            .gives(accessCard, "acard")
            .hint(7),
        closeUp("zoom12", "zoom10", "telephone")
            .shownWhen(doorOpen)
            .drop(powderBox, "i9_hit")
            .drop(brush, "i30_hit")
            .drop(tape, "i19_hit")
            .drop(scissors, "i10_hit")
            .gives(fingerPrint, "cluepaper1")
            .hint(8),
        closeUp("zoom13", "zoom10").shownWhen(doorOpen).marks("clue13_saw"),
        closeUp("zoom14", "zoom10", "puzz14")
            .shownWhen(doorOpen)
            .lock({.answer = {7, 3, 9, 8}, .clue = "clue14_saw", .solved = "puzzlesolved14"})
            .gives(drawerKey, "key1")
            .hint(9),
        closeUp("zoom15", "zoom10").shownWhen(doorOpen).lying(brush, "brush"),

        // The foreman's office
        scene("main2").leadsTo("main1"),
        closeUp("zoom16", "main2", "puzz16")
            .lock({.answer = {3, 5, 4}, .clue = "clue16_saw", .solved = "puzzlesolved16"})
            .usesUp(colaCap)
            .usesUp(orangeCap)
            .usesUp(limeCap)
            .gives(microscope, "microscope")
            .hint(10),
        closeUp("zoom17", "main2").marks("clue14_saw"),
        closeUp("zoom18", "main2").marks("clue1_saw"),
        closeUp("zoom19", "main2", "puzz19")
            .lock({.answer = {7, 5, 9}, .clue = "puzzlesolved33", .solved = "puzzlesolved19"})
            .gives(reagent, "bottle1")
            .hint(11),
        closeUp("zoom20", "main2").lying(burner, "fire"),
        closeUp("zoom21", "main2", "draw1")
            .drop(drawerKey, "i12_hit")
            .gives(indicator, "bottle4")
            .hint(21, Needs{drawerKey.flag}),
        closeUp("zoom22", "main2").lying(crowbar, "crowbar"),
        closeUp("zoom23", "main2").lying(tape, "tape"),
        closeUp("zoom24", "main2").lying(doorKey, "key2"),
        closeUp("zoom25", "main2").lying(parcel, "box1"),
        closeUp("zoom26", "main2").marks("puzzlesolved26"),
        closeUp("zoom27", "main2").lying(knife, "knife"),

        // The bottling hall, behind the yard's shutter
        scene("main3")
            .leadsTo("main1")
            .leadsTo("main4", "shutterdoor_hit2")
            .with("shutterdoor2")
            .awaits("shutter_hit2", "shutterdoor_hit2")
            .onShow(shutUntil("shutterdoor2", "shutter_hit2", "zoom30")),
        closeUp("zoom28", "main3").marks("puzzlesolved28"),
        // The bottle lanes bring it up as they come right, as the level's rules have it.
        closeUp("zoom30", "main3", "puzz30")
            .broughtUp()
            .awaits("puzzlesolved30")
            .click("shutter_hit2", "gbtn")
            .sound("")
            // The switch is seen thrown a moment before the hall, where its shutter rolls up.
            .jumps({.to = "main3", .after = 900ms}),
        closeUp("zoom29", "main3").lying(emptyBottle, "bottle3"),
        closeUp("zoom32", "main3").lying(stand, "stand"),
        closeUp("zoom41", "main3", "balls")
            .puzzle(BottleLanes(), {.solved = "puzzlesolved30", .clue = "puzzlesolved26", .again = true})
            .hint(BottleLanes::hint)
            // The solved lanes stand a moment before the switch box comes up.
            .after(1200ms)
            .goesTo("zoom30"),

        // The crate store, behind the hall's shutter
        scene("main4").leadsTo("main3"),
        closeUp("zoom33", "main4", "puzz33")
            .puzzle(SwitchBoard(), {.solved = "puzzlesolved33", .clue = "puzzlesolved28"})
            .hint(13),
        closeUp("zoom34", "main4", "crain")
            .drop(lever, "i27_hit")
            .drop(greenButton, "i1_hit")
            .drop(redButton, "i2_hit")
            .gives(craneBox, "box2")
            .hint(14),
        closeUp("zoom35", "main4", "box3")
            .lend(knife, "i29_hit3")
            .gives(cola, "cbottle1")
            .usesUp(knife, knifeDone)
            .hint(15),
        closeUp("zoom36", "main4", "box4")
            .lend(knife, "i29_hit4")
            .gives(orangeade, "cbottle2")
            .usesUp(knife, knifeDone),
        closeUp("zoom37", "main4", "puzz37")
            .lock({.answer = {5, 2, 7, 9, 8, 3}, .clue = "clue13_saw", .solved = "puzzlesolved37"})
            .gives(dropper, "tube")
            .hint(16),
        closeUp("zoom38", "main4", "puzz38")
            .puzzle(labelTray(),
                    {.solved = "puzzlesolved38", .skip = "btnSkip", .reset = "btnrest", .bounce = "zoom40", .video = 2})
            .after(200ms)
            .keepsInput()
            .gives(thermometer, "tempscale")
            .hint(22),
        closeUp("zoom39", "main4").lying(opener, "opener"),

        // What the items hold
        innerView("iner1", ironBox, "ironbox")
            .click("puzzlesolved55")
            .sound("zik_click")
            .gives(drill, "machine")
            .emptied(ironBox, drill.flag),
        innerView("iner2", parcel, "box1")
            .lend(knife, "i29_hit")
            .gives(lever, "lever")
            .usesUp(knife, knifeDone)
            .emptied(parcel, lever.flag)
            .hint(17),
        innerView("iner3", craneBox, "box2")
            .lend(knife, "i29_hit2")
            .gives(limeade, "cbottle3")
            .usesUp(knife, knifeDone)
            .emptied(craneBox, limeade.flag),
        openedSoda({"iner4", cola, colaSample, colaCap, 1, 18}),
        openedSoda({"iner7", orangeade, orangeSample, orangeCap, 2, 23}),
        openedSoda({"iner8", limeade, limeSample, limeCap, 3, 24}),
        innerView("iner5", {colaCap, orangeCap, limeCap})
            .onShow(showsFound("caps", {{colaCap, "cap1"}, {orangeCap, "cap2"}, {limeCap, "cap3"}}, "clue16_saw")),

        // The lab test: thirteen steps, each with its own item, in the order that the bench shows.
        innerView("iner6", microscope, "finaltest")
            .drop(stand, "i21_hit")
            .drop(burner, "i34_hit")
            .drop(reagent, "i14_hit")
            .drop(orangeSample, "i36_hit")
            .lend(dropper, "i25_hit")
            .drop(indicator, "i17_hit")
            .lend(thermometer, "i28_hit")
            .drop(limeSample, "i37_hit")
            .lend(dropper, "i25_hit2")
            .lend(thermometer, "i28_hit2")
            .drop(colaSample, "i35_hit")
            .lend(dropper, "i25_hit3")
            .lend(thermometer, "i28_hit3")
            .usesUp(dropper, dropperDone)
            .usesUp(thermometer, thermometerDone)
            .hint(19)
            // The result: the cola has been poisoned, and the one whose print opened the shutter is caught. The
            // completion follows at once; a game left before it comes back to the bench, which shows it again.
            .awaits(Needs{})
            .lasts(150)
            .endsLevel(),
    };
}

}  // namespace

Room room() {
    return {.number = 34,
            .saveFile = "zik34.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .openingDelay = 300ms,
                        .clearWritesAtOnce = true},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level34
