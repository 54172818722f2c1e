#include "levels/zik/level28/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level28/wheels.h"

namespace vantorels::levels::zik::level28 {
namespace {

// The bells take no press until the note that gives their order has been seen.
PressSequence henhouseBells() {
    return PressSequence({.buttons = 5, .answer = inOrder(5)},
                         {.feedback = PressStyle::Feedback::Latches, .waitsForClue = true});
}

std::vector<Screen> screens() {
    const std::vector<Item> balls{ball1, ball2, ball3};
    return {
        // The orchard
        scene("main1").leadsTo("main2"),
        closeUp("zoom1", "main1").marks("clue1_saw"),
        closeUp("zoom2", "main1").marks("clue2_saw"),
        closeUp("zoom3", "main1").marks("clue3_saw"),
        closeUp("zoom4", "main1", "m1zm4")
            .lock({.answer = {3, 2, 4}, .clue = "puzzlesolved13", .solved = "num1_corrected"})
            .hint(1),
        closeUp("zoom5", "main1", "m1zm5")
            .lock({.answer = {1, 4, 3, 2}, .clue = "num1_corrected", .solved = "num2_corrected"})
            .gives(hammer)
            .hint(2),
        closeUp("zoom6", "main1").marks("clue4_saw"),
        closeUp("zoom7", "main1").lying(fruits, "m1zm7.mc"),
        closeUp("zoom8", "main1").lying(carrot, "m1zm8.mc"),
        closeUp("zoom9", "main1", "m1zm9")
            .puzzle(WheelBoard(),
                    {.solved = "puzzlesolved14", .skip = "btnSkip", .reset = "btnrest", .bounce = "zoom40", .video = 1})
            .gives(button)
            .hint(3),

        // The kitchen
        scene("main2").leadsTo("main1").leadsTo("main3").leadsTo("main4"),
        closeUp("zoom10", "main2", "m2zm10").drop(hammer, "i1_hit").gives(rightHalf).hint(4),
        closeUp("zoom11", "main2", "m2zm11")
            .lock({.answer = {9, 7, 5}, .clue = "clue4_saw", .solved = "num3_corrected"})
            .gives(sword)
            .hint(5),
        closeUp("zoom12", "main2", "m2zm12")
            .lock({.answer = {2, 10, 3, 4}, .clue = "puzzlesolved5", .solved = "num4_corrected"})
            .usesUp(leftHalf)
            .usesUp(rightHalf)
            .gives(hat)
            .hint(6),
        closeUp("zoom13", "main2", "m2zm13")
            .lock({.answer = {2, 4, 1, 3}, .clue = "puzzlesolved6", .solved = "num5_corrected"})
            .usesUp(hatNote)
            .gives(umbrella)
            .hint(7),
        closeUp("zoom14", "main2", "m2zm14").drop(lever, "i17_hit").hint(8),
        closeUp("zoom15", "zoom14").marks("clue5_saw").shownWhen("i17_hit"),
        closeUp("zoom16", "main2", "m2zm16")
            .puzzle(henhouseBells(), {.solved = "num13_corrected", .clue = "clue8_saw"})
            .after(300ms)
            .gives(puzzleBox)
            .hint(9),
        closeUp("zoom17", "main2", "m2zm17").drop(carrot, "i3_hit").hint(10).closedWhen("i3_hit"),
        closeUp("zoom18", "main2").marks("clue6_saw").shownWhen("i3_hit"),
        closeUp("zoom19", "main2", "m2zm19").drop(magnetRod, "i20_hit").gives(henKey).hint(11),
        closeUp("zoom20", "main2", "m2zm20")
            .lock({.answer = {3, 1, 4, 2}, .clue = "puzzlesolved8", .solved = "num6_corrected"})
            .usesUp(book)
            .gives(ball1)
            .hint(12),
        closeUp("zoom21", "main2", "m2zm21")
            .lock({.answer = {4, 2, 3}, .clue = "clue9_saw", .solved = "num7_corrected"})
            .gives(wand)
            .hint(13),

        // The attic
        scene("main3").leadsTo("main2"),
        closeUp("zoom22", "main3", "m3zm22")
            .lock({.answer = {2, 3, 4, 5}, .clue = "puzzlesolved7", .solved = "num8_corrected"})
            .usesUp(umbrella)
            .gives(lever)
            .hint(14),
        closeUp("zoom23", "main3", "m3zm23").drop(button, "i4_hit").hint(15).closedWhen("i4_hit"),
        closeUp("zoom24", "main3").marks("clue8_saw").shownWhen("i4_hit"),
        closeUp("zoom25", "main3", "m3zm25")
            .lock({.answer = {1, 3, 2, 4}, .clue = "clue6_saw", .solved = "num9_corrected"})
            .gives(book)
            .hint(16),
        closeUp("zoom26", "main3", "m3zm26").drop(fruits, "i2_hit").drop(rod, "i19_hit").gives(magnetRod).hint(17),
        closeUp("zoom27", "main3").lying(rod, "m3zm27"),
        closeUp("zoom28", "main3", "m3zm28")
            .lock({.answer = {1, 2, 2, 1, 2, 1, 2, 2, 4, 3, 2, 4, 2, 2, 2, 3}, .solved = "num14_corrected"})
            .gives(cardBox)
            .hint(18),
        closeUp("zoom29", "main3", "m3zm29")
            .drop(cardBox, "i21_hit", "box")
            .lasts(1)
            .drop({.items = balls, .flag = "i13_hit"})
            .click("puzzlesolved1", "a1")
            .drop({.items = balls, .flag = "i14_hit"})
            .click("puzzlesolved2", "a2")
            .drop({.items = balls, .flag = "i15_hit"})
            .click("puzzlesolved3", "a3")
            .hint(19)
            .closedWhen("puzzlesolved3"),
        closeUp("zoom30", "main3").marks("clue9_saw").shownWhen("puzzlesolved3"),

        // The cellar, beneath the kitchen. Once the winch has raised the grille, the cage stands in the open.
        scene("main4").leadsTo("main2").with("cage").awaits("i16_hit", "puzzlesolved10").markedAtEnd(),
        closeUp("zoom31", "main4", "m4zm31")
            .lock({.answer = {1, 3, 2, 4}, .clue = "clue10_saw", .solved = "num10_corrected"})
            .usesUp(sword)
            .gives(leftHalf)
            .hint(20),
        closeUp("zoom32", "main4", "m4zm32")
            .lock({.answer = {2, 1, 3}, .clue = "i4_hit", .solved = "num11_corrected"})
            .gives(toy)
            .hint(21),
        closeUp("zoom33", "main4", "m4zm33")
            .lock({.answer = {3, 6, 5, 3, 4, 1}, .clue = "clue5_saw", .solved = "num12_corrected"})
            .gives(wheel)
            .hint(23),
        closeUp("zoom34", "main4", "m4zm34").drop(henKey, "i11_hit").gives(chicken).hint(24),
        closeUp("zoom35", "main4", "m4zm35").drop(chicken, "i24_hit").gives(cageKey).hint(25),
        closeUp("zoom36", "main4", "m4zm36")
            .drop(wheel, "i16_hit")
            .hint(26)
            .jumps({.to = "main4"})
            .closedWhen("i16_hit"),
        closeUp("zoom37", "main4", "m4zm37")
            .shownWhen("puzzlesolved10")
            .drop(cageKey, "i12_hit")
            .lasts(90)
            .hint(27)
            .endsLevel(),

        innerView("iner1", {leftHalf, rightHalf})
            .onShow(showsFound("iner1mc", {{leftHalf, "a1"}, {rightHalf, "a2"}}, "puzzlesolved5")),
        innerView("iner2", sword).marks("clue10_saw"),
        innerView("iner3", hat, "iner3mc").drop(wand, "i23_hit").gives(hatNote).usesUp(hat, hatNote.flag).hint(28),
        innerView("iner4", hatNote, "iner4mc").click("puzzlesolved6"),
        innerView("iner5", umbrella, "iner5mc").click("puzzlesolved7"),
        innerView("iner6", book, "iner6mc").click("puzzlesolved8"),
        // Each turn of the key is done again until the last, which opens the box. The hint is of the toy alone, and
        // goes once the toy is in.
        innerView("iner7", puzzleBox, "iner7mc")
            .drop(toy, "i22_hit")
            .hint(29)
            .click("", "a1")
            .sets("puzzlesolved11")
            .click("", "a1")
            .click("", "a1")
            .click("", "a1")
            .click("puzzlesolved12", "a1")
            .gives(ball2, "mc")
            .gives(ball3, "mc1")
            .usesUp(puzzleBox, {ball2.flag, ball3.flag}),
    };
}

}  // namespace

Room room() {
    return {.number = 28,
            .saveFile = "zik28.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .openingDelay = 300ms},
            .screens = screens(),
            .derived = {{"puzzlesolved13", {"clue1_saw", "clue2_saw", "clue3_saw"}}}};
}

}  // namespace vantorels::levels::zik::level28
