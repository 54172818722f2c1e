#include "levels/zik/level11/room.h"

#include "levels/common/play.h"
#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level11/puzzles.h"

namespace vantorels::levels::zik::level11 {
namespace {

// The terminal of the guard house takes "825AP" from its six keys 8, 2, 5, A, P and K.
PressSequence terminalKeys() {
    return PressSequence({.buttons = 6, .answer = {1, 2, 3, 4, 5}},
                         {.button = "n", .feedback = PressStyle::Feedback::Latches});
}

// The documents and the passport together end the case: on whichever of the two is looked at last.
Needs caseClosed() {
    return {"clue6_saw", "puzzlesolved9", "puzzlesolved10", "puzzlesolved11"};
}

// How long the closed case is told before the level ends: two and a half seconds.
constexpr int closingFrames = 75;

// However the panel came to stand open, played just now or found so after a break, the level ends on it.
void endsCase(Play& play) {
    play.endLevel(0ms);
}

std::vector<Screen> screens() {
    return {
        // The barrier yard
        scene("main1")
            .lying(ladder, "leader")
            .leadsTo("main2", "i14_hit")
            .with("leader1")
            .drop(ladder, "i4_hit")
            .hint(1),
        closeUp("zoom1", "main1", "m1zm1").click("puzzlesolved1", "oc").keepsInput().sound(""),
        closeUp("zoom2", "zoom1").marks("clue1_saw").shownWhen("puzzlesolved1"),
        closeUp("zoom3", "main1", "m1zm3")
            .lock({.answer = {4, 5, 2}, .clue = "puzzlesolved1", .solved = "num1_corrected", .handle = "lock1"})
            .gives(cluePaper)
            .hint(2),
        closeUp("zoom4", "main1", "m1zm4")
            .lock({.answer = {7, 5, 2, 4, 3}, .clue = "clue8_saw", .solved = "num2_corrected", .handle = "lock2"})
            .usesUp(cluePaper)
            .gives(rod)
            .hint(3),
        closeUp("zoom5", "main1", "m1zm5").drop(rod, "i2_hit").gives(screwdriver).hint(4),
        closeUp("zoom7", "main1", "m1zm7")
            .lend(screwdriver, "i3_hit")
            .usesUp(screwdriver, {"i3_hit", "i3_hit1"})
            .gives(pipeWrench)
            .hint(5),
        closeUp("zoom8", "main1", "m1zm8").drop(pipeWrench, "i5_hit").gives(toolBox).hint(6),
        closeUp("zoom9", "main1", "m1zm9")
            .lock({.answer = {6, 9, 3, 8}, .clue = "clue10_saw", .solved = "num3_corrected", .handle = "lock3"})
            .usesUp(truckPlate)
            .gives(crank)
            .hint(7),
        // The shutter box high on the watchtower, out of reach until the ladder stands against it.
        closeUp("zoom10", "main1", "m1zm10").drop(crank, "i7_hit").gives(towerKey).hint(8).opensWhen("i4_hit"),
        // The guard house door.
        closeUp("zoom11", "main1", "m1zm11")
            .drop(towerKey, "i14_hit", "a1")
            .hint(21)
            .jumps({.to = "main1"})
            .closedWhen("i14_hit"),

        // The guard house
        scene("main2")
            .leadsTo("main1")
            .leadsTo("main3", "i13_hit")
            .lying(bottle, "bottle")
            .shows("lamp1", "puzzlesolved15")
            .shows("lamp2", "puzzlesolved16")
            .with("m2gate")
            .awaits("i13_hit"),
        closeUp("zoom12", "main2"),
        closeUp("zoom13", "main2").marks("clue2_saw"),
        closeUp("zoom14", "main2", "m2zm14")
            .lock({.answer = {2, 2, 2, 2}, .solved = "num9_corrected", .handle = ""})
            .restsAt("s1")
            .lock({.answer = {5, 2, 4, 3}, .clue = "clue2_saw", .solved = "num10_corrected", .handle = "lock8"})
            .restsAt("s2")
            .playsFrom("p2")
            .gives(brush)
            .gives(liquid)
            .hint(9),
        closeUp("zoom15", "main2", "m2zm15")
            .drop(liquid, "i8_hit")
            .restsAt("s1")
            .drop(brush, "i9_hit")
            .restsAt("s2")
            .hint(10)
            .shows("m2zm15.code", "puzzlesolved19")
            .hides("m2zm15.dark", "puzzlesolved19")
            .shows("lamp1", "puzzlesolved15")
            .shows("lamp2", "puzzlesolved16"),
        // The two switches of the lamps turn on in silence and leave the player free.
        closeUp("zoom16", "main2", "m2zm16")
            .sockets(
                {.places = inTurn({}, {"puzzlesolved15", "puzzlesolved16"}, "s"), .silent = true, .blocksInput = false})
            .sound("")
            .keepsInput(),
        closeUp("zoom17", "main2", "m2zm17")
            .lock({.answer = {1, 2, 4}, .clue = "puzzlesolved19", .solved = "num4_corrected", .handle = "lock4"})
            .gives(pinkFile)
            .hint(11),
        closeUp("zoom18", "main2", "m2zm18")
            .lock({.answer = {9, 10, 8}, .clue = "puzzlesolved4", .solved = "num5_corrected", .handle = "lock5"})
            .usesUp(bottle)
            .gives(wireCutter)
            .hint(12),
        closeUp("zoom19", "main2", "m2zm19").drop(wireCutter, "i23_hit").gives(powerCable).hint(13),
        closeUp("zoom20", "main2").lying(tape, "m2zm20"),
        closeUp("zoom21", "main2", "puzz1")
            .puzzle(TokenArms(), {.solved = "num12_corrected", .skip = "btnSkip", .video = 1})
            .after(500ms)
            .keepsInput()
            .gives(carPlate)
            .hint(22),
        closeUp("zoom22", "main2", "m2zm22")
            .drop(powerCable, "i10_hit")
            .restsAt("s1")
            .drop(tape, "i11_hit")
            .restsAt("s2")
            .playsFrom("p2")
            .click("puzzlesolved17")
            .restsAt("s3")
            .sound(Sounds{}.click)
            .puzzle(terminalKeys(), {.solved = "num11_corrected", .clue = "clue9_saw", .reset = "reset"})
            .restsAt("s4")
            .after(200ms)
            .keepsInput()
            .usesUp(carPlate)
            .hint(14)
            .endsAt("s5"),
        // Once the drawer is out, its lock no longer stands in front of the card in it.
        closeUp("zoom23", "main2", "m2zm23")
            .awaits("num6_corrected")
            .gives(accessCard)
            .hides("zoom24", "num6_corrected")
            .hides("m2zm24", "num6_corrected"),
        closeUp("zoom24", "zoom23", "m2zm24")
            .lock({.answer = {5, 3, 2, 4}, .clue = "num11_corrected", .solved = "num6_corrected", .handle = "lock6"})
            .hint(15)
            .jumps({.to = "zoom23"})
            .closedWhen("num6_corrected"),
        closeUp("zoom25", "main2", "m2zm25")
            .drop(accessCard, "i13_hit")
            .hint(16)
            .jumps({.to = "main2"})
            .closedWhen("i13_hit"),

        // The records room
        scene("main3").leadsTo("main2").leadsTo("main4", caseClosed()),
        closeUp("zoom6", "main3"),
        closeUp("zoom26", "main3"),
        closeUp("zoom27", "main3"),
        closeUp("zoom28", "main3").marks("clue3_saw"),
        closeUp("zoom29", "main3").marks("clue4_saw"),
        closeUp("zoom30", "main3", "m3zm30")
            .lock({.answer = {3, 7, 6, 9}, .clue = "puzzlesolved20", .solved = "num7_corrected", .handle = "lock7"})
            .gives(cabinetKey)
            .hint(17),
        closeUp("zoom31", "main3", "m3zm31").drop(cabinetKey, "i15_hit", "a1").gives(blueFile),
        closeUp("zoom32", "main3").lying(crowbar, "m3zm32"),
        closeUp("zoom33", "main3", "m3zm33")
            .click("puzzlesolved2")
            .restsAt("s1")
            .sound(Sounds{}.click)
            .drop(crowbar, "i21_hit", "a1")
            .restsAt("s2")
            .playsFrom("p2")
            .gives(puzzleBox)
            .hint(18),
        closeUp("zoom34", "main3", "m3zm34").drop(deskKey, "i16_hit").gives(passport).hint(19),

        // The way out, once the case is closed; the walk-off plays each time the yard is entered.
        scene("main4").with("man").awaitsEachTime(caseClosed()).lasts(60).whenDone(endsCase),

        innerView("iner1", toolBox, "iner1mc")
            .lend(screwdriver, "i3_hit1")
            .usesUp(screwdriver, {"i3_hit", "i3_hit1"})
            .gives(truckPlate)
            .emptied(toolBox, truckPlate.flag)
            .hint(20),
        innerView("iner2", bottle, "iner2mc").click("puzzlesolved4").sound(Sounds{}.click),
        innerView("zoom36", puzzleBox, "board")
            .puzzle(SlidingBlocks(), {.solved = "puzzlesolved24", .skip = "btnSkip", .reset = "_reset", .video = 2})
            .keepsInput()
            .jumps({.to = "iner3", .after = 300ms, .asItPlays = true, .live = true}),
        // Once its bolts are out, the box opens straight into its inside, and its board is not seen again.
        innerView("iner3", puzzleBox, "iner3mc")
            .opensWhen("puzzlesolved24")
            .awaits("puzzlesolved24")
            .gives(deskKey)
            .emptied(puzzleBox, deskKey.flag),
        // The blue file is read once: it goes as its view closes.
        innerView("iner4", blueFile).usesUpOnClose(blueFile),
        innerView("iner7", pinkFile, "iner7mc")
            .click("puzzlesolved8")
            .sound(Sounds{}.click)
            .gives(documents)
            .emptied(pinkFile, documents.flag),
        // Whichever paper closes the case, it is told there, over the paper, before the level ends.
        innerView("iner8", documents, "panel")
            .marks("clue6_saw")
            .awaitsEachTime(caseClosed())
            .lasts(closingFrames)
            .whenDone(endsCase),
        innerView("iner9", passport, "iner9mc1")
            .click("puzzlesolved9")
            .sound(Sounds{}.click)
            .with("iner9mc2")
            .click("puzzlesolved10")
            .sound(Sounds{}.click)
            .with("iner9mc3")
            .click("puzzlesolved11")
            .keepsInput()
            .sound("")
            .with("panel")
            .awaits(caseClosed())
            .lasts(closingFrames)
            .whenDone(endsCase),
        innerView("iner10", cluePaper).marks("clue8_saw"),
        innerView("iner11", carPlate).marks("clue9_saw"),
        innerView("iner12", truckPlate).marks("clue10_saw"),
    };
}

}  // namespace

Room room() {
    return {.number = 11,
            .saveFile = "zik11.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .openingDelay = 300ms,
                        .moreGamesLeadHome = true,
                        .coinsOnInstructions = true},
            .screens = screens(),
            .derived = {{"puzzlesolved19", {"puzzlesolved15", "puzzlesolved16", "i9_hit"}},
                        {"puzzlesolved20", {"clue3_saw", "clue4_saw"}}},
            .laterLooks = {{bottle, {"puzzlesolved4"}}}};
}

}  // namespace vantorels::levels::zik::level11
