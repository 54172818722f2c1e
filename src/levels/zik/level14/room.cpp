#include "levels/zik/level14/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/zik/level14/boards.h"

namespace vantorels::levels::zik::level14 {
namespace {

// Between them they light the code of the filing cabinet.
Needs keyPanelButtons() {
    return numbered("puzzlesolved", 61, 64);
}

Lock dialLock(std::vector<int> answer, Needs clue, std::string solved) {
    return {.answer = std::move(answer), .clue = std::move(clue), .solved = std::move(solved)};
}

// Two rings of eight tiles, each turned either way, and a spare place beside each that trades with one tile of it.
RingTurn tapeReels() {
    return RingTurn({.rings = {inOrder(8),
                               {8, 7, 6, 5, 4, 3, 2, 1},
                               {9, 10, 11, 12, 13, 14, 15, 16},
                               {16, 15, 14, 13, 12, 11, 10, 9},
                               {17, 7},
                               {11, 18}},
                     .start = {10, 13, 14, 8, 9, 8, 12, 11, 7, 3, 5, 1, 1, 2, 4, 6, 15, 15},
                     .goal = {8, 8, 9, 10, 11, 12, 13, 14, 1, 1, 2, 3, 4, 5, 6, 7, 15, 15}},
                    "n", {.tile = "i"});
}

std::vector<Screen> screens() {
    return {
        // The back street, at the museum's loading door
        scene("main1").leadsTo("main2", "door_hit"),
        closeUp("zoom1", "main1").marks("clue1_saw"),
        closeUp("zoom2", "main1", "puzz1")
            .lock({.answer = {2, 3, 4, 5}, .clue = "clue1_saw", .solved = "puzzlesolved1", .handle = "lock2"})
            .gives(screwdriver, "screwdrive")
            .hint(1),
        closeUp("zoom3", "main1", "ebox1")
            .drop(screwdriver, "i1_hit")
            .hint(2)
            .click("clue2_saw", "gbtn")
            .sound("")
            .keepsInput(),
        closeUp("zoom4", "main1", "puzz4")
            .lock(dialLock({1, 2, 3, 4}, "clue2_saw", "num4_corrected"))
            .gives(accessCard, "acard")
            .hint(3),
        closeUp("zoom5", "main1", "m1door")
            .drop(accessCard, "door_hit")
            .hint(4)
            .closedWhen("door_hit")
            .leadsTo("main2", "door_hit"),

        // The gallery of calculating machines
        // The key panel's four buttons count once it is looked at again, here or in its close-up.
        scene("main2").leadsTo("main1").leadsTo("main3").leadsTo("main4").marks("puzzlesolved12", keyPanelButtons()),
        closeUp("zoom6", "main2", "book").click("puzzlesolved6"),
        closeUp("zoom7", "main2", "puzz7")
            .lock(dialLock({9, 7, 10, 8}, "puzzlesolved33", "num7_corrected"))
            .gives(foldedNote, "cluepaper1")
            .hint(5),
        closeUp("zoom8", "main2").lying(button1, "call1").takenFromScene(),
        closeUp("zoom9", "main2", "puzz9")
            .sockets({{{{button1}, "i4_hit", "a1"}, {{button2}, "i5_hit", "a2"}, {{button3}, "i6_hit", "a3"}}})
            .gives(box1, "cb1")
            .hint(7),
        closeUp("zoom10", "main2").lying(box2, "cb2").takenFromScene(),
        closeUp("zoom11", "main2", "puzz11")
            .lock(dialLock({2, 3, 4, 5}, "clue11_saw", "puzzlesolved11"))
            .usesUp(box1)
            .usesUp(box2)
            .gives(panelKey, "key1")
            .hint(8),
        closeUp("zoom12", "main2", "puzz12")
            .drop(panelKey, "i17_hit")
            .restsAt("s1")
            .buttons(numbered("puzzlesolved", 61, 64), "b")
            .restsAt("s2")
            .lasts(1)
            .hint(9)
            .marks("puzzlesolved12", keyPanelButtons()),

        // The computer room, where the mainframe stands
        scene("main3").leadsTo("main2"),
        closeUp("zoom14", "main3", "puzz14")
            .lock(dialLock({4, 5, 3, 2}, "puzzlesolved12", "puzzlesolved14"))
            .gives(rod, "rod")
            .hint(10),
        closeUp("zoom15", "main3", "puzz15")
            .lock(dialLock({5, 4, 2, 3}, "clue4_saw", "puzzlesolved15"))
            .usesUp(foldedNote)
            .gives(button3, "call3")
            .hint(11),
        closeUp("zoom16", "main3", "jack").drop(rod, "i9_hit").sets("puzzlesolved16").hint(13),
        closeUp("zoom17", "main3", "puzz17")
            .lock(dialLock({6, 9, 10, 7}, "puzzlesolved16", "puzzlesolved17"))
            .gives(wheel, "wheel")
            .hint(12),
        closeUp("zoom18", "main3", "puzz18")
            .puzzle(CratePlan(), {.solved = "puzzlesolved18", .skip = "btnSkip", .video = 3})
            .after(300ms)
            .keepsInput()
            .sets("puzzlesolved35")
            .gives(pendrive, "pendrive")
            .hint(14),
        // The teleprinter's note hangs on a cabinet that its message unlocks, where a second drive waits: the store
        // plan need not be solved for it.
        closeUp("zoom35", "main3", "m3zm35")
            .marks("puzzlesolved35")
            .awaits("puzzlesolved19")
            .gives(pendrive, "pendrive"),
        closeUp("zoom19", "main3", "cpuzz")
            .puzzle(PressSequence({.buttons = 5, .answer = {4, 2, 5, 1, 3}},
                                  {.button = "c", .feedback = PressStyle::Feedback::Latches, .waitsForClue = true}),
                    {.solved = "puzzlesolved19", .clue = "puzzlesolved35"})
            .after(300ms)
            .keepsInputUntilItPlays()
            .hint(27),
        closeUp("zoom20", "main3", "bag").drop(knife, "i16_hit").gives(printout, "cluepaper2").hint(20),
        // Its two buttons leave the player free as the console wakes.
        closeUp("zoom21", "main3", "computer")
            .click("puzzlesolved51", "sw1")
            .restsAt("s1")
            .playsFrom("p1")
            .sound("")
            .keepsInput()
            .click("puzzlesolved52", "d1")
            .restsAt("s2")
            .playsFrom("p2")
            .sound("")
            .keepsInput()
            .drop(scanner, "i13_hit")
            .restsAt("s3")
            .playsFrom("p3")
            .hint(19)
            // While the console waits for the drive, the tape cabinet's hint is the one that helps.
            .awaits("i11_hit")
            .restsAt("s4")
            .hint(19)
            .hintUntil("i13_hit")
            .lock({.answer = {1, 3, 4, 5, 4}, .clue = "clue13_saw", .solved = "puzzlesolved21", .handle = ""})
            .restsAt("s5")
            .playsFrom("p5")
            // The file comes open slowly enough to be watched before the case closes.
            .lasts(60)
            .hint(26)
            .endsAt("s6")
            .endsLevel(600ms),
        closeUp("zoom23", "main3", "cpu")
            .hides("asksForScanner", "i13_hit")
            .drop(pendrive, "i11_hit")
            .needs("i13_hit")
            .hint(18, Needs{"i13_hit"})
            .jumps({.to = "main3"})
            .closedWhen("i11_hit"),
        closeUp("zoom24", "main3", "puzz24")
            .drop(drawerKey, "i18_hit")
            .restsAt("s1")
            .puzzle(BarCircuit(),
                    {.solved = "puzzlesolved24", .skip = "btnSkip", .reset = "btnrest", .bounce = "zoom36", .video = 2})
            .restsAt("s2")
            .playsFrom("a3")
            .after(500ms)
            .keepsInput()
            .hint(17)
            .endsAt("s3"),
        closeUp("zoom25", "main3").marks("clue20_saw"),

        // The restorers' workshop
        scene("main4").leadsTo("main2"),
        closeUp("zoom26", "main4", "scanbox").drop(wheel, "i10_hit").gives(scanner, "scanner").hint(16),
        closeUp("zoom27", "main4", "puzz27")
            .lock(dialLock({1, 2, 3, 4, 5}, "puzzlesolved19", "puzzlesolved27"))
            .gives(pressButton1, "ppwheel")
            .hint(15),
        closeUp("zoom28", "main4", "puzz28")
            .sockets({{{{pressButton1}, "i14_hit", "a1"}, {{pressButton2}, "i15_hit", "a2"}}})
            .restsAt("s1")
            .hint(21)
            .puzzle(KnobPanel(), {.solved = "puzzlesolved28"})
            .restsAt("s2")
            .sound("")
            .hint(21),
        closeUp("zoom29", "main4", "locker").drop(lockerKey, "i19_hit").gives(knife, "knife").hint(22),
        closeUp("zoom30", "main4", "puzz30")
            .lock(dialLock({1, 2, 3, 4}, "puzzlesolved24", "puzzlesolved30"))
            .gives(pressButton2, "pwheel")
            .hint(24),
        closeUp("zoom31", "main4", "draw1").click("puzzlesolved31").gives(drawerKey, "key2"),
        closeUp("zoom32", "main4", "puzz32")
            .puzzle(tapeReels(), {.solved = "puzzlesolved32", .skip = "btnSkip", .video = 1})
            .gives(button2, "call2")
            .hint(25),
        closeUp("zoom33", "main4", "puzz33")
            .puzzle(PressSequence({.buttons = 2, .answer = {1, 1, 1, 1, 2, 2, 2}},
                                  {.feedback = PressStyle::Feedback::Counts, .waitsForClue = true}),
                    {.solved = "puzzlesolved33", .clue = "puzzlesolved6"})
            .after(700ms)
            .keepsInputUntilItPlays()
            .hint(6),
        closeUp("zoom34", "main4", "puzz34")
            .lock(dialLock({2, 3, 4, 5}, "puzzlesolved28", "puzzlesolved34"))
            .gives(lockerKey, "key3")
            .hint(23),

        innerView("iner1", foldedNote, "iner1mc").click("clue4_saw"),
        innerView("iner2", {box1, box2})
            .onShow([found = showsFound("mci2", {{box1, "b1"}, {box2, "b2"}}, "clue11_saw")](Play& play) {
                found(play);
                // The hollow of a box that is still missing, and only of that one.
                play.clip()["mci2"]["h1"].setVisible(!play.is(box1.flag));
                play.clip()["mci2"]["h2"].setVisible(!play.is(box2.flag));
            }),
        innerView("iner3", printout).marks("clue13_saw"),
    };
}

}  // namespace

Room room() {
    return {.number = 14,
            .saveFile = "zik14.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flightTime = 800ms,
                        .openingDelay = 300ms,
                        .infoButton = false,
                        .coinsOnInstructions = true,
                        .endingHoldsInput = true},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level14
