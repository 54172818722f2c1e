#include "levels/zik/level01/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level01 {
namespace {

GapSlide counterSlide() {
    return GapSlide({
        .links = {{2, 7, 8}, {1, 3}, {2, 4, 8}, {3, 5, 9}, {4, 6}, {5, 7, 9}, {1, 6, 8, 9}, {1, 3, 7}, {4, 6, 7}},
        .start = inOrder(9),
        .goal = {4, 2, 6, 1, 5, 3, 9, 8, 7},
        .gap = 9,
    });
}

Swap roadSwap() {
    return Swap({.links = gridLinks(3, 3),
                 .start = {8, 4, 7, 3, 9, 2, 6, 1, 5},
                 .goal = inOrder(9),
                 .alsoGoals = {exchanged(inOrder(9), 5, 9)}},
                {.tile = "i", .moveTime = 700ms, .glow = {.blur = 10}, .turnedByDesign = true});
}

std::vector<Screen> screens() {
    return {
        scene("main1").passage({.to = "main2", .by = "btn1"}),

        // The yard
        scene("main2").lying(wheel3, "m2mc1").leadsTo("main3", "i4_hit").with("m2door").drop(lever, "i4_hit").hint(1),
        closeUp("zoom1", "main2", "m2zm1").click("puzzlesolved11").gives(wheel1).hint(2),
        closeUp("zoom2", "main2").lying(stick, "m2zm2"),
        closeUp("zoom3", "main2", "m2zm3").drop(stick, "i3_hit", "a1").gives(wheel2).hint(3),
        closeUp("zoom4", "main2", "m2zm4")
            .sockets({inTurn({wheel1, wheel2}, {"i1_hit", "i2_hit"}, "a")})
            .gives(lever)
            .hint(4),
        closeUp("zoom7", "main2", "m2zm7").drop(bottleKey, "i10_hit", "a1").gives(spring2).hint(5),
        closeUp("zoom16", "main2", "m2zm16")
            .lock({.answer = {3, 5, 1, 2, 4}, .clue = "i17_hit", .solved = "num7_corrected"})
            .gives(doorKey)
            .hint(11),

        // The storeroom
        scene("main3").leadsTo("main2").leadsTo("main4", "i9_hit"),
        closeUp("zoom5", "main3").lying(spring1, "m3zm5"),
        closeUp("zoom6", "main3").lying(bottle, "m3zm6"),
        closeUp("zoom8", "main3", "m3zm8")
            .puzzle(counterSlide(), {.solved = "num8_corrected", .skip = "skip1", .reset = "btn1", .bounce = "zoom38"})
            .keepsInput()
            .gives(spring3)
            .hint(6),
        closeUp("zoom9", "main3", "m3zm9")
            .sockets(
                {.places = inTurn({spring1, spring2, spring3}, numbered("i", 5, 7, "_hit"), "a"), .animated = false})
            .gives(screwdriver)
            .hint(29),
        closeUp("zoom10", "main3").lying(scroll, "m3zm10"),
        closeUp("zoom11", "main3", "m3zm11")
            .lock({.answer = {9, 7, 10, 5}, .clue = "puzzlesolved4", .solved = "num1_corrected"})
            .usesUp(scroll)
            .gives(greenButton)
            .hint(7),
        closeUp("zoom12", "main3").lying(redButton, "m3zm12"),
        closeUp("zoom13", "main3", "m3zm13")
            .sockets({{{{greenButton}, "i14_hit", "a1"}, {{redButton}, "i15_hit", "a2"}}})
            .gives(spanner)
            .hint(8),
        closeUp("zoom14", "main3", "m3zm14").lend(spanner, "i16_hit").gives(cloth).hint(9),
        closeUp("zoom15", "main3", "m3zm15").drop(cloth, "i17_hit").hint(10),
        closeUp("zoom17", "main3", "m3zm17")
            .drop(doorKey, "i9_hit")
            .hint(12)
            .leadsTo("main4", "i9_hit")
            .closedWhen("i9_hit"),
        closeUp("zoom19", "main3", "m3zm19").drop(ring, "i18_hit").gives(symbol1).hint(13),
        closeUp("zoom20", "main3").marks("clue1_saw"),
        closeUp("zoom22", "main3", "m3zm22").drop(lockerKey, "i11_hit").gives(symbol2).hint(28),
        closeUp("zoom26", "main3").lying(yellowSpring1, "m3zm26"),
        closeUp("zoom31", "main3").lying(wheel4, "m3zm31"),

        // The garage
        scene("main4").leadsTo("main3"),
        closeUp("zoom18", "main4", "m4zm18").click("puzzlesolved2").gives(ring),
        closeUp("zoom21", "main4", "m4zm21")
            .lock({.answer = {3, 4, 5}, .clue = "clue1_saw", .solved = "num4_corrected"})
            .gives(lockerKey)
            .hint(14),
        closeUp("zoom23", "main4", "m4zm23")
            .puzzle(roadSwap(), {.solved = "num9_corrected", .skip = "skip", .reset = "btn2", .bounce = "zoom39"})
            .after(500ms)
            .keepsInput()
            .gives(symbol3)
            .hint(15),
        closeUp("zoom24", "main4", "m4zm24")
            .sockets(
                {.places = inTurn({symbol1, symbol2, symbol3}, numbered("i", 19, 21, "_hit"), "a"), .animated = false})
            .gives(handle)
            .hint(16),
        closeUp("zoom25", "main4", "m4zm25").drop(handle, "i22_hit").gives(yellowSpring2).hint(17),
        closeUp("zoom27", "main4", "m4zm27")
            .sockets({.places = inTurn({yellowSpring1, yellowSpring2}, {"i23_hit", "i24_hit"}, "a"), .animated = false})
            .gives(bareJack)
            .hint(18),
        closeUp("zoom28", "main4", "m4zm28").drop(screwdriver, "i12_hit").hint(19),
        closeUp("zoom29", "main4", "m4zm29")
            .lock({.answer = {2, 3, 1, 4, 5, 6}, .clue = "i12_hit", .solved = "num3_corrected"})
            .gives(jackHandle)
            .hint(20),
        closeUp("zoom30", "main4", "m4zm30")
            .drop(jack, "i27_hit")
            .restsAt("s1")
            .drop(spanner, "i16_hit1")
            .restsAt("s2")
            .playsFrom("p2")
            .endsAt("s3")
            .leadsTo("zoom34", "i16_hit1")
            .hint(21),
        closeUp("zoom32", "main4").marks("clue3_saw"),
        closeUp("zoom33", "main4", "m4zm33")
            .lock({.answer = {4, 2, 5, 4, 6}, .clue = "clue3_saw", .solved = "num6_corrected"})
            .gives(wheel6)
            .hint(22),
        closeUp("zoom34", "main4").marks("clue4_saw").shownWhen("i16_hit1"),
        closeUp("zoom35", "main4", "m4zm35")
            .lock({.answer = {2, 5}, .clue = "clue4_saw", .solved = "num5_corrected"})
            .gives(wheel5)
            .hint(23),
        closeUp("zoom36", "main4", "m4zm36")
            .sockets({inTurn({wheel3, wheel4, wheel5, wheel6}, numbered("i", 28, 31, "_hit"), "a")})
            .gives(crowbar)
            .hint(24),
        closeUp("zoom37", "main4", "m4zm37")
            .drop(crowbar, "i32_hit", "a1")
            .hint(25)
            .press("btn1")
            .restsAt("", 69)
            .lasts(1)
            .sound("")
            .endsLevel(2000ms),

        innerView("iner1", bottle, "iner1mc")
            .click("puzzlesolved3")
            .gives(bottleKey)
            .usesUp(bottle, bottleKey.flag)
            .hint(26),
        innerView("iner2", scroll, "iner2mc").click("puzzlesolved4"),
        innerView("iner3", bareJack, "iner3mc")
            .drop(jackHandle, "i26_hit")
            .gives(jack)
            .usesUp(bareJack, jack.flag)
            .hint(27),
    };
}

}  // namespace

Room room() {
    return {.number = 1,
            .saveFile = "zik1_01.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flightTime = 400ms,
                        .dialsReset = true,
                        .openingDelay = 300ms},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level01
