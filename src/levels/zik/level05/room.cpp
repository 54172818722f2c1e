#include "levels/zik/level05/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level05/puzzles.h"

namespace vantorels::levels::zik::level05 {
namespace {

std::vector<int> gateCode() {
    std::vector<int> answer{2, 2, 2, 3, 2};
    answer.resize(25, 1);
    return answer;
}

// The mobile takes the four keys of its note in turn, and none before the note has been seen.
PressSequence keypad() {
    return PressSequence({.buttons = 9, .answer = inOrder(4)},
                         {.feedback = PressStyle::Feedback::Latches, .waitsForClue = true});
}

const Needs knifeDone{"i8_hit", "i8_hit1"};

std::vector<Screen> screens() {
    return {
        // The battlefield
        scene("main1")
            .passage({.to = "main2", .needs = "i8_hit1", .by = "bmain2"})
            .hides("m1boomp", "i8_hit1")
            .shows("defused", "i8_hit1")
            .with("m1boomp")
            .drop(bombDetector, "i26_hit")
            .hint(8),
        closeUp("zoom1", "main1").lying(shovel, "m1zm1"),
        closeUp("zoom2", "main1").lying(stick1, "m1zm2"),
        closeUp("zoom3", "main1").lying(stick2, "m1zm3"),
        closeUp("zoom4", "main1").marks("clue1_saw"),
        closeUp("zoom5", "main1"),
        closeUp("zoom9", "main1", "m1zm9")
            .lock({.answer = {4, 6, 7, 9, 10}, .clue = "clue1_saw", .solved = "num1_corrected", .handle = "lock1"})
            .gives(detectorStick)
            .gives(cutter)
            .hint(6),
        closeUp("zoom10", "main1", "m1zm10").click("puzzlesolved1").gives(knife),
        closeUp("zoom11", "main1").lying(lever, "m1zm11"),
        closeUp("zoom12", "main1", "m1zm12").click("puzzlesolved2").gives(cap),
        closeUp("zoom13", "main1", "m1zm13").drop(longStick, "i4_hit", "a1").gives(map).hint(24),
        closeUp("zoom14", "main1", "m1zm14")
            .lock({.answer = {5, 2, 4, 1}, .clue = "clue4_saw", .solved = "num2_corrected", .handle = "lock2"})
            .usesUp(map)
            .gives(screwdriver)
            .hint(3),
        closeUp("zoom15", "main1", "m1zm15")
            .drop(screwdriver, "i12_hit")
            .restsAt("s1")
            .drop(lever, "i9_hit")
            .restsAt("s2")
            .playsFrom("p2")
            .endsAt("s3")
            .gives(display)
            .hint(4),
        closeUp("zoom16", "main1", "m1zm16").shownWhen("i26_hit").drop(shovel, "i1_hit").gives(bomb).hint(9),
        closeUp("zoom17", "main1", "puzz2")
            .puzzle(JumpBoard(),
                    {.solved = "num14_corrected", .skip = "skip", .reset = "btn1", .bounce = "zoom36", .video = 1})
            .after(500ms)
            .gives(binocular)
            .hint(25),

        // The fort's gate
        scene("main2")
            .leadsTo("main1")
            .hides("bolt", "num3_corrected")
            .leadsTo("main3", "puzzlesolved10")
            .with("chain")
            .drop(cutter, "i7_hit")
            .hint(11)
            .with("m2gate")
            .awaits({"num3_corrected", "i7_hit"}, "puzzlesolved10")
            .markedAtEnd()
            .with("view")
            .lend(binocular, "i14_hit")
            .repeats(1500ms)
            .hint(12, "i7_hit")
            .hintUntil("num3_corrected")
            .shows("view.placed", "i14_hit"),
        closeUp("zoom7", "main2"),
        closeUp("zoom18", "main2").shownWhen("i14_hit"),
        closeUp("zoom19", "main2", "m2zm19")
            .lock({.answer = gateCode(), .clue = "i14_hit", .solved = "num3_corrected", .handle = "lock3"})
            .usesUp(binocular)
            .hint(13)
            .jumps({.to = "main2"})
            .closedWhen("num3_corrected"),

        // The bunker
        scene("main3").leadsTo("main2").leadsTo("main4", "num10_corrected").with("gate").awaits("num10_corrected"),
        closeUp("zoom6", "main3"),
        closeUp("zoom8", "main3"),
        closeUp("zoom20", "main3"),
        closeUp("zoom21", "main3").marks("clue2_saw"),
        closeUp("zoom22", "main3", "m3zm22")
            .lock({.answer = {4, 2, 1, 3}, .clue = "clue2_saw", .solved = "num4_corrected", .handle = "lock4"})
            .gives(cluePaper)
            .hint(14),
        closeUp("zoom23", "main3", "m3zm23")
            .lock({.answer = {4, 1, 5, 2, 1, 6, 8, 1, 5, 6, 1, 2},
                   .clue = "puzzlesolved5",
                   .solved = "num5_corrected",
                   .handle = "lock5"})
            .usesUp(cluePaper)
            .gives(greenButton)
            .hint(15),
        closeUp("zoom24", "main3").lying(redButton, "m3zm24"),
        closeUp("zoom25", "main3", "m3zm25")
            .sockets(
                {{{{greenButton}, "i16_hit", "a1"}, {{redButton}, "i17_hit", "a2"}, {{yellowButton}, "i18_hit", "a3"}}})
            .restsAt("", 1)
            .lock({.answer = {7, 6, 5}, .solved = "num8_corrected", .handle = "lock8"})
            .restsAt("s1")
            .gives(mobile)
            .hint(16),
        closeUp("zoom26", "main3").marks("clue3_saw"),
        closeUp("zoom27", "main3", "m3zm27")
            .lock({.answer = {6, 5, 4, 3}, .clue = "num12_corrected", .solved = "num6_corrected", .handle = "lock6"})
            .usesUp(mobile)
            .gives(wire)
            .hint(18),
        closeUp("zoom28", "main3", "m3zm28")
            .drop(wire, "i20_hit")
            .puzzle(KnobBoard(), {.solved = "num9_corrected"})
            .restsAt("s1")
            .hint(19)
            .jumps({.to = "main3"})
            .closedWhen("num9_corrected"),
        closeUp("zoom29", "main3").shownWhen("num9_corrected").lying(blade, "m3zm29.mc"),
        closeUp("zoom30", "main3").lying(magnifier, "m3zm30"),
        closeUp("zoom31", "main3", "m3zm31")
            .shows("m3zm31.clue", "i22_hit")
            .drop(blade, "i21_hit")
            .restsAt("s1")
            .lend(magnifier, "i22_hit")
            .restsAt("s2")
            .playsFrom("p2")
            .repeats(5000ms)
            .hint(20, Needs{}),
        closeUp("zoom32", "main3", "m3zm32")
            .lock({.answer = {4, 2, 1, 3}, .clue = "i22_hit", .solved = "num11_corrected", .handle = "lock7"})
            .usesUp(magnifier)
            .gives(book)
            .hint(22),
        closeUp("zoom33", "main3", "m3zm33")
            .click("puzzlesolved3")
            .restsAt("s1")
            .puzzle(ShellBoard(), {.solved = "num10_corrected", .clue = "puzzlesolved6"})
            .restsAt("s2")
            .playsFrom("p2")
            .after(300ms)
            .usesUp(book)
            .hint(23, Needs{})
            .endsAt("s3")
            .jumps({.to = "main3"})
            .closedWhen("num10_corrected"),
        closeUp("zoom34", "main3", "m3zm34")
            .puzzle(SlideBoard(), {.solved = "num13_corrected", .video = 2})
            .gives(yellowButton),
        closeUp("zoom35", "main3").marks("clue7_saw"),

        // Out of the fort
        scene("main4").with("man").awaits({}).lasts(150).endsLevel(),

        innerView("iner1", cap, "iner1mc")
            .lend(knife, "i8_hit")
            .gives(thread)
            .usesUp(cap, thread.flag)
            .usesUp(knife, knifeDone)
            .hint(1),
        innerView("iner2", thread, "iner2mc")
            .click("puzzlesolved4")
            .gives(threadPiece)
            .usesUp(thread, threadPiece.flag),
        innerView("iner3", stick1, "iner3mc")
            .drop(stick2, "i3_hit")
            .restsAt("s1")
            .drop(threadPiece, "i25_hit")
            .restsAt("s2")
            .playsFrom("p2")
            .endsAt("s3")
            .gives(longStick)
            .usesUp(stick1, longStick.flag)
            .hint(2),
        innerView("iner4", map).marks("clue4_saw"),
        innerView("iner5", detectorStick, "iner5mc")
            .drop(display, "i5_hit")
            .gives(bombDetector)
            .usesUp(detectorStick, bombDetector.flag)
            .hint(7),
        innerView("iner6", bomb, "iner6mc").lend(knife, "i8_hit1").usesUp(bomb).usesUp(knife, knifeDone).hint(10),
        innerView("iner7", cluePaper, "iner7mc").click("puzzlesolved5"),
        innerView("iner8", mobile, "mobile")
            .puzzle(keypad(), {.solved = "num12_corrected", .clue = "clue3_saw"})
            .hint(17, Needs{}),
        innerView("iner9", book, "iner9mc").click("puzzlesolved6"),
    };
}

}  // namespace

Room room() {
    return {
        .number = 5,
        .saveFile = "zik5.conf",
        .options = {.names = {.opening = "p1"},
                    .aliases = {{"main1A", "main1"}, {"bmain2", "main2"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                    .openingDelay = 300ms,
                    .coinsOnInstructions = true},
        .screens = screens()};
}

}  // namespace vantorels::levels::zik::level05
