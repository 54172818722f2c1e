#include "levels/zik/level22/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level22/puzzles.h"

namespace vantorels::levels::zik::level22 {
namespace {

// Two rows of three pictures; a picture changes places only within its own row.
Swap starSlides() {
    return Swap({.links = {{2, 3}, {1, 3}, {2, 1}, {5, 6}, {6, 4}, {5, 4}},
                 .start = {2, 3, 1, 2, 3, 1},
                 .goal = {1, 2, 3, 1, 2, 3}},
                {.moveTime = 700ms, .glow = {.blur = 10, .inner = true}});
}

PressSequence twoKeys() {
    return PressSequence({.buttons = 2, .answer = {1, 1, 1, 1, 2, 2, 2, 2, 2}},
                         {.feedback = PressStyle::Feedback::Counts, .waitsForClue = true});
}

PressSequence threeKeys() {
    return PressSequence({.buttons = 3, .answer = {1, 3, 2}},
                         {.feedback = PressStyle::Feedback::Latches, .waitsForClue = true});
}

const Needs knifeDone{"i22_hit", "i22_hit1"};
const std::vector<Item> wheels{wheel1, wheel2, wheel3, wheel4, wheel5, wheel6};

std::vector<Screen> screens() {
    return {
        // The miller's parlour
        scene("main1").leadsTo("main2", "i6_hit"),
        closeUp("zoom1", "main1").marks("clue1_saw"),
        closeUp("zoom2", "main1").lying(key1, "m1zm2.mc"),
        closeUp("zoom3", "main1", "m1zm3").drop(key1, "i1_hit").hint(1),
        closeUp("zoom4", "main1").marks("clue2_saw"),
        closeUp("zoom5", "main1", "m1zm5")
            .lock({.answer = {5, 6, 2, 3, 4}, .clue = "clue2_saw", .solved = "num1_corrected"})
            .hint(2),
        closeUp("zoom6", "main1").marks("clue3_saw"),
        closeUp("zoom7", "main1", "m1zm7")
            .lock({.answer = {3, 4, 2, 5, 6, 3, 7}, .clue = "clue3_saw", .solved = "num2_corrected"})
            .gives(wheel6)
            .hint(3),
        closeUp("zoom8", "main1").lying(cluePaper1, "m1zm8"),
        closeUp("zoom9", "main1", "m1zm9")
            .puzzle(starSlides(), {.solved = "puzzlesolved15", .clue = "puzzlesolved4"})
            .keepsInput()
            .usesUp(cluePaper1)
            .hint(4),
        closeUp("zoom10", "main1", "m1zm10")
            .lock({.answer = {2, 3, 4, 5, 6}, .clue = "puzzlesolved18", .solved = "num3_corrected"})
            .hint(5)
            .closedWhen("num3_corrected"),
        closeUp("zoom11", "main1", "m1zm11")
            .shownWhen("num3_corrected")
            .puzzle(twoKeys(), {.solved = "num13_corrected", .clue = "num3_corrected"})
            .after(300ms)
            .keepsInputUntilItPlays()
            .gives(accessCard)
            .hint(6),
        closeUp("zoom12", "main1", "m1zm12")
            .drop(accessCard, "i6_hit")
            .hint(7)
            .jumps({.to = "main1"})
            .closedWhen("i6_hit"),
        closeUp("zoom13", "main1").lying(blueButton, "m1zm13"),
        closeUp("zoom14", "main1").marks("clue4_saw"),
        closeUp("zoom15", "main1", "laptop").puzzle(LaptopDodge(), {.solved = "puzzlesolved26"}),
        closeUp("zoom16", "main1", "puzz1")
            .puzzle(SwipeMaze(), {.solved = "puzzlesolved25", .skip = "btnSkip", .reset = "rst", .video = 1})
            .after(300ms)
            .keepsInput()
            .gives(wheel5, "oc"),
        closeUp("zoom17", "main1", "m1zm17")
            .lock({.answer = {8, 7, 9, 10}, .clue = "i2_hit", .solved = "num4_corrected"})
            .gives(scroll)
            .hint(8),

        // The gear floor
        scene("main2").leadsTo("main1").leadsTo("main3", "i14_hit").leadsTo("main4", "i13_hit"),
        closeUp("zoom19", "main2", "m2zm19")
            .lock({.answer = {10, 7}, .clue = "clue8_saw", .solved = "num5_corrected"})
            .hint(9),
        closeUp("zoom20", "main2", "m2zm20")
            .lock({.answer = {3, 2, 4, 5, 6}, .clue = "num13_corrected", .solved = "num6_corrected"})
            .hint(10),
        closeUp("zoom21", "main2").marks("clue5_saw"),
        closeUp("zoom22", "main2", "m2zm22").click("puzzlesolved2").sound("zik_click"),
        closeUp("zoom23", "main2", "m2zm23")
            .lock({.answer = {2, 1, 3, 4}, .clue = "puzzlesolved20", .solved = "num7_corrected"})
            .gives(handle)
            .hint(11),
        closeUp("zoom24", "main2").lying(ladder, "m2zm24"),
        closeUp("zoom25", "main2", "m2zm25")
            .drop(ladder, "i14_hit")
            .restsAt("s1")
            .hint(12)
            .awaits("i13_hit")
            .restsAt("s2")
            .endsAt("s3")
            .leadsTo("main3", "i14_hit"),
        closeUp("zoom26", "zoom25", "m2zm26").drop(handle, "i13_hit").leadsTo("main4", "i13_hit"),
        closeUp("zoom27", "main2").marks("clue6_saw"),
        closeUp("zoom28", "main2").marks("clue7_saw"),
        closeUp("zoom29", "main2", "m2zm29")
            .lock({.answer = {2, 3, 1, 4}, .clue = "puzzlesolved5", .solved = "num8_corrected"})
            .usesUp(cluePaper2)
            .gives(manButton)
            .hint(13),
        closeUp("zoom30", "main2", "m2zm30")
            .drop(manButton, "i15_hit")
            .restsAt("s1")
            .drop(key2, "i2_hit")
            .restsAt("s2")
            .playsFrom("p2")
            .hint(14)
            .endsAt("s3"),
        closeUp("zoom31", "main2"),
        closeUp("zoom32", "main2", "m2zm32")
            .sockets({.places = inTurn(wheels, numbered("i", 7, 12, "_hit"), "a"), .blocksInput = false})
            .lasts(90)
            .endsLevel(),
        closeUp("zoom34", "main2").marks("clue8_saw"),

        // The grain loft
        scene("main3").leadsTo("main2"),
        closeUp("zoom35", "main3", "m3zm35")
            .lock({.answer = {5, 4, 2, 3}, .clue = "puzzlesolved6", .solved = "num9_corrected"})
            .usesUp(scroll)
            .gives(greenButton)
            .hint(15),
        closeUp("zoom36", "main3", "m3zm36")
            .sockets({.places = {{{blueButton}, "i17_hit", "a1"},
                                 {{greenButton}, "i16_hit", "a2"},
                                 {{yellowButton}, "i18_hit", "a3"}},
                      .blocksInput = false})
            .keepsInput()
            .gives(wheel1)
            .hint(16),
        closeUp("zoom37", "main3").marks("clue9_saw"),
        closeUp("zoom38", "main3", "m3zm38")
            .lock({.answer = {8, 6, 10}, .clue = "puzzlesolved19", .solved = "num10_corrected"})
            .gives(knife1)
            .hint(17),
        closeUp("zoom39", "main3", "m3zm39")
            .lend(knife2, "i22_hit")
            .gives(cluePaper2)
            .usesUp(knife2, knifeDone)
            .hint(18),
        closeUp("zoom40", "main3").marks("clue10_saw"),
        closeUp("zoom41", "main3"),

        // The sluice vault
        scene("main4").leadsTo("main2"),
        closeUp("zoom42", "main4").lying(yellowButton, "m4zm42"),
        closeUp("zoom43", "main4").marks("clue11_saw"),
        closeUp("zoom44", "main4", "m4zm44").lend(knife2, "i22_hit1").gives(wheel4).usesUp(knife2, knifeDone).hint(19),
        closeUp("zoom45", "main4", "m4zm45")
            .lock({.answer = {4, 3, 1, 2}, .clue = "clue11_saw", .solved = "num11_corrected"})
            .gives(wheel2)
            .hint(20),
        closeUp("zoom46", "main4", "m4zm46")
            .puzzle(threeKeys(), {.solved = "puzzlesolved17", .clue = "clue10_saw"})
            .after(300ms)
            .keepsInputUntilItPlays()
            .gives(key2)
            .hint(21),
        closeUp("zoom47", "main4", "m4zm47")
            .lock({.answer = {4, 2, 5, 7, 3, 6}, .clue = "clue7_saw", .solved = "num12_corrected"})
            .gives(wheel3)
            .hint(22),
        closeUp("zoom48", "main4"),

        innerView("iner1", cluePaper1, "iner1mc").click("puzzlesolved4"),
        innerView("iner2", cluePaper2, "iner2mc").click("puzzlesolved5"),
        innerView("iner3", scroll, "iner3mc").click("puzzlesolved6"),
        innerView("iner4", knife1, "iner4mc").click("puzzlesolved7").gives(knife2).emptied(knife1, knife2.flag),
    };
}

}  // namespace

Room room() {
    return {
        .number = 22,
        .saveFile = "zik22.conf",
        .options = {.names = {.opening = "p1"}, .openingDelay = 300ms, .pause = PauseStyle::OwnPanel},
        .screens = screens(),
        .derived = {{"puzzlesolved18", {"clue1_saw", "puzzlesolved15", "num1_corrected", "puzzlesolved26", "i1_hit"}},
                    {"puzzlesolved20", {"puzzlesolved2", "clue5_saw", "num5_corrected", "num6_corrected"}},
                    {"puzzlesolved19", {"clue4_saw", "clue6_saw", "clue9_saw"}}},
        // Each envelope, once opened in its view, is open in the side bar too.
        .laterLooks = {{cluePaper1, {"puzzlesolved4"}}, {cluePaper2, {"puzzlesolved5"}}}};
}

}  // namespace vantorels::levels::zik::level22
