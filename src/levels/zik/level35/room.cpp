#include "levels/zik/level35/room.h"

#include "levels/common/play.h"
#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level35/boards.h"

namespace vantorels::levels::zik::level35 {
namespace {

// Six pictures round a hub; the goal turns the ring of them half a turn.
GapSlide gearWheel() {
    return GapSlide({.links = {{2, 3, 7}, {1, 4, 7}, {1, 7, 5}, {2, 7, 6}, {3, 7, 6}, {4, 7, 5}, {1, 2, 3, 4, 5, 6}},
                     .start = inOrder(7),
                     .goal = {6, 5, 4, 3, 2, 1, 7},
                     .gap = 7},
                    {.tile = "q", .glow = {.blur = 10, .inner = true}});
}

PressSequence bellPulls() {
    return PressSequence({.buttons = 4, .answer = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4}});
}

std::vector<Screen> screens() {
    return {
        // The armoury
        scene("main1").leadsTo("main2", "i5_hit"),
        closeUp("zoom1", "main1").marks("clue1_saw"),
        closeUp("zoom2", "main1", "m1zm2")
            .lock({.answer = {7}, .clue = "clue1_saw", .solved = "num9_corrected"})
            .gives(sword)
            .hint(1),
        closeUp("zoom3", "main1", "m1zm3")
            .lock({.answer = {1, 5, 2, 6, 4, 3}, .clue = "puzzlesolved2", .solved = "num1_corrected"})
            .usesUp(sword)
            .gives(horn1)
            .hint(2),
        closeUp("zoom4", "main1").marks("clue2_saw"),
        closeUp("zoom5", "main1", "m1zm5")
            .lock({.answer = {5, 2, 3, 4}, .clue = "clue2_saw", .solved = "num2_corrected"})
            .gives(horn2)
            .hint(3),
        closeUp("zoom6", "main1", "m1zm6")
            .sockets({.places = inTurn({horn1, horn2}, {"i2_hit", "i3_hit"}, "a"), .animated = false})
            .after(300ms)
            .keepsInput()
            .gives(lever)
            .hint(20),
        closeUp("zoom7", "main1", "m1zm7")
            .sockets({.places = inTurn({}, numbered("puzzlesolved", 10, 13), "n"), .silent = true})
            .hint(21)
            .hintAfterwards("num3_corrected"),
        closeUp("zoom8", "main1", "m1zm8")
            .lock({.answer = {2, 5, 4, 1}, .clue = "puzzlesolved14", .solved = "num3_corrected"})
            .gives(doorKey)
            .hint(4),
        closeUp("zoom9", "main1", "m1zm9").drop(doorKey, "i5_hit", "a1").jumps({.to = "main1"}).closedWhen("i5_hit"),
        closeUp("zoom31", "main1", "m1zm31").drop(wheel, "i9_hit").hint(5),

        // The clockwork loft
        scene("main2").leadsTo("main1").leadsTo("main3", "i8_hit"),
        // The lever and the sack open things elsewhere in the loft: the loft is shown, where they now stand.
        closeUp("zoom10", "main2", "m2zm10").drop(lever, "i4_hit").hint(6).jumps({.to = "main2"}).closedWhen("i4_hit"),
        closeUp("zoom32", "main2").marks("clue4_saw").shownWhen("i4_hit"),
        closeUp("zoom11", "main2", "m2zm11")
            .lock({.answer = {2, 5, 3, 1, 4}, .clue = "clue4_saw", .solved = "num4_corrected"})
            .gives(wheel)
            .hint(7),
        closeUp("zoom12", "main2", "m2zm12")
            .lock({.answer = {3, 2, 4, 5}, .clue = "i9_hit", .solved = "num5_corrected"})
            .gives(screwdriver)
            .hint(8),
        closeUp("zoom13", "main2", "m2zm13").drop(screwdriver, "i10_hit").gives(bellButton).hint(9, Needs("clue4_saw")),
        closeUp("zoom14", "main2", "m2zm14")
            .drop(bellButton, "i11_hit")
            .click("puzzlesolved1", "b1")
            .restsAt("", 13)
            .gives(caseKey)
            .hint(10),
        closeUp("zoom15", "main2", "m2zm15").drop(caseKey, "i7_hit", "a1").gives(cluePaper),
        closeUp("zoom16", "main2", "m2zm16")
            .puzzle(bellPulls(), {.solved = "num10_corrected", .clue = "clue5_saw"})
            .after(300ms)
            .usesUp(cluePaper)
            .gives(scissor)
            .hint(11),
        closeUp("zoom17", "main2", "m2zm17")
            .drop(scissor, "i12_hit")
            .hint(12)
            .jumps({.to = "main2"})
            .closedWhen("i12_hit"),
        closeUp("zoom18", "main2", "m2zm18")
            .puzzle(gearWheel(), {.solved = "num11_corrected"})
            .keepsInput()
            .gives(crank)
            .hint(13)
            .shownWhen("i12_hit"),
        closeUp("zoom19", "main2", "m2zm19").drop(crank, "i13_hit").gives(hatchKey).hint(14),
        closeUp("zoom20", "main2", "m2zm20").drop(hatchKey, "i8_hit", "a1").jumps({.to = "main3"}).closedWhen("i8_hit"),
        closeUp("zoom21", "main2", "m2zm21").drop(trapKey, "i6_hit", "a1").jumps({.to = "main4"}),

        // The bell chamber
        scene("main3").leadsTo("main2"),
        closeUp("zoom22", "main3", "m3zm22")
            .puzzle(StoneClaim(), {.solved = "num12_corrected", .skip = "btnSkip", .reset = "btn", .video = 2})
            .keepsInput(),
        closeUp("zoom23", "main3", "m3zm23")
            .lock({.answer = {2, 1, 3, 4}, .clue = "num12_corrected", .solved = "num6_corrected"})
            .gives(wheelHandle)
            .hint(15),
        closeUp("zoom24", "main3", "m3zm24").drop(wheelHandle, "i14_hit").hint(16),
        closeUp("zoom25", "main3", "m3zm25")
            .lock({.answer = {2, 6, 5, 3}, .clue = "i14_hit", .solved = "num7_corrected"})
            .gives(halfDisc1)
            .hint(17),
        closeUp("zoom26", "main3", "m3zm26")
            .puzzle(SquareBoard(), {.solved = "num15_corrected", .skip = "btnSkip", .video = 3})
            .keepsInput()
            .gives(halfDisc2),
        // The sun in its panel brings a stone tablet to light beside it: the chamber is shown, where it now stands.
        closeUp("zoom27", "main3", "m3zm27")
            .drop(sunDisc, "i18_hit")
            .hint(18)
            .jumps({.to = "main3"})
            .closedWhen("i18_hit"),
        closeUp("zoom28", "main3").marks("clue3_saw").shownWhen("i18_hit"),
        closeUp("zoom29", "main3", "m3zm29")
            .lock({.answer = {5, 4, 3, 2}, .clue = "clue3_saw", .solved = "num8_corrected"})
            .gives(trapKey)
            .hint(19),
        closeUp("zoom30", "main3"),

        // The boy, free
        scene("main4").with("boy").awaits("i6_hit").lasts(90).endsLevel(),

        innerView("iner1", sword, "iner1mc").click("puzzlesolved2"),
        innerView("iner2", cluePaper).marks("clue5_saw"),
        // The two halves of the sun make it whole.
        innerView("iner3", {halfDisc1, halfDisc2}, "iner3mc")
            .shows("iner3mc.a1", halfDisc1.flag)
            .shows("iner3mc.a2", halfDisc2.flag)
            .awaits({halfDisc1.flag, halfDisc2.flag})
            .gives(sunDisc)
            .usesUp(halfDisc1, sunDisc.flag)
            .usesUp(halfDisc2, sunDisc.flag),
    };
}

}  // namespace

Room room() {
    return {.number = 35,
            .saveFile = "zik35.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .hoverNames = HoverNames::OnEnter,
                        .openingDelay = 300ms,
                        .coinsOnInstructions = true},
            .screens = screens(),
            .derived = {{"puzzlesolved14", numbered("puzzlesolved", 10, 13)}},
            // The record notes that play has begun, though nothing reads it back.
            .whilePlaying = [](Play& play) { play.set("levelEnt"); }};
}

}  // namespace vantorels::levels::zik::level35
