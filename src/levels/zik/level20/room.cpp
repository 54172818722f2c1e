#include "levels/zik/level20/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level20 {
namespace {

// The fashion plate pinned up in nine squares, three pairs of them pinned in each other's places.
Swap platesBoard() {
    return Swap({.start = {9, 8, 3, 6, 5, 4, 7, 2, 1}, .goal = inOrder(9)}, {.moveTime = 500ms});
}

// Six spools of thread, pulled in the order that the pattern book stitches them.
PressSequence spoolBoard() {
    return PressSequence({.buttons = 6, .answer = {3, 6, 1, 4, 2}},
                         {.feedback = PressStyle::Feedback::Latches, .refusesWrong = true});
}

// The spool tray: eight numbered spools and an empty peg, to be set in order.
GapSlide spoolTray() {
    return GapSlide({.links = gridLinks(3, 3), .start = {2, 9, 4, 8, 5, 3, 1, 7, 6}, .goal = inOrder(9), .gap = 9});
}

std::vector<Screen> screens() {
    return {
        // The shop floor
        scene("main1").leadsTo("main2", "i3_hit"),
        closeUp("zoom1", "main1").lying(scissors, "m1zm1"),
        closeUp("zoom2", "main1", "m1zm2").drop(scissors, "i1_hit").gives(tapeMeasure).hint(1, scissors.flag),
        closeUp("zoom3", "main1").marks("clue1_saw"),
        closeUp("zoom4", "main1", "m1zm4")
            .lock({.answer = {3, 5, 1, 6}, .clue = "clue1_saw", .solved = "num1_corrected"})
            .gives(doorKey)
            .hint(2),
        closeUp("zoom5", "main1", "m1zm5")
            .puzzle(platesBoard(), {.solved = "num2_corrected", .skip = "skip1", .reset = "reset1"})
            .after(300ms)
            .gives(button1)
            .hint(3),
        closeUp("zoom6", "main1", "m1zm6")
            .drop(doorKey, "i3_hit")
            .hint(4, doorKey.flag)
            .leadsTo("main2", "i3_hit")
            .closedWhen("i3_hit"),
        closeUp("zoom7", "main1"),
        closeUp("zoom23", "main1"),

        // The cutting room
        scene("main2").leadsTo("main1").leadsTo("main3", "buttons_hit"),
        closeUp("zoom8", "main2", "m2zm8")
            .lock({.answer = {7, 3, 9}, .clue = "clue2_saw", .solved = "num3_corrected"})
            .gives(patternBook)
            .hint(5),
        closeUp("zoom9", "main2", "m2zm9")
            .puzzle(spoolBoard(), {.solved = "num4_corrected", .clue = "clue3_saw"})
            .after(300ms)
            .gives(button2)
            .hint(6),
        closeUp("zoom10", "main2").marks("clue4_saw"),
        closeUp("zoom11", "main2", "m2zm11")
            .lock({.answer = {4, 1, 6, 3}, .clue = "clue4_saw", .solved = "num5_corrected"})
            .gives(handWheel)
            .hint(7),
        closeUp("zoom12", "main2", "m2zm12").drop(handWheel, "i7_hit").gives(button3).hint(8, handWheel.flag),
        closeUp("zoom13", "main2", "m2zm13")
            .sockets({.places = inTurn({button1, button2, button3}, {"button_hit1", "button_hit2", "button_hit3"}, "a"),
                      .flag = "buttons_hit"})
            .hint(9)
            .leadsTo("main3", "buttons_hit")
            .closedWhen("buttons_hit"),
        closeUp("zoom14", "main2"),

        // The stockroom under the roof
        scene("main3").leadsTo("main2"),
        closeUp("zoom15", "main3").marks("clue5_saw"),
        closeUp("zoom16", "main3", "m3zm16").drop(hammer, "i11_hit").hint(13, hammer.flag),
        closeUp("zoom17", "main3", "m3zm17")
            .puzzle(spoolTray(), {.solved = "num6_corrected", .skip = "skip2", .reset = "reset2"})
            .after(300ms)
            .gives(smallKey)
            .hint(10),
        closeUp("zoom18", "main3", "m3zm18").drop(smallKey, "i9_hit").gives(paperPattern).hint(11, smallKey.flag),
        closeUp("zoom19", "main3", "m3zm19")
            .lock({.answer = {5, 2, 4}, .clue = "clue6_saw", .solved = "num7_corrected"})
            .gives(hammer)
            .hint(12),
        closeUp("zoom20", "main3", "m3zm20")
            .lock({.answer = {6, 3, 1, 5}, .clue = "clue7_saw", .solved = "num8_corrected"})
            .gives(fittingKey)
            .hint(14),
        closeUp("zoom21", "main3", "m3zm21")
            .drop(fittingKey, "i12_hit", "a1")
            .hint(15, fittingKey.flag)
            .jumps({.to = "main4"}),
        closeUp("zoom22", "main3"),

        // The fitting room: the tailor, free
        scene("main4").with("tailor").awaits("i12_hit").lasts(90).endsLevel(),

        innerView("iner1", tapeMeasure).marks("clue2_saw"),
        innerView("iner2", patternBook).marks("clue3_saw"),
        innerView("iner3", paperPattern).marks("clue6_saw"),
    };
}

}  // namespace

Room room() {
    return {.number = 20,
            .saveFile = "zik20.conf",
            .screens = screens(),
            // The wardrobe's code is written half on the stockroom's note and half under the plate on its wall.
            .derived = {{"clue7_saw", {"clue5_saw", "i11_hit"}}}};
}

}  // namespace vantorels::levels::zik::level20
