#include "levels/zik/level17/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level17/station_puzzles.h"

namespace vantorels::levels::zik::level17 {
namespace {

// The poster of the night mail is cut into twelve squares; the square of each tile is where its picture belongs.
// Any two tiles change places; a tile tapped twice changes places with itself, which is to say it is let go.
Swap posterTiles() {
    return Swap({.start = {2, 8, 7, 5, 4, 10, 12, 11, 6, 1, 3, 9}, .goal = {8, 5, 7, 9, 12, 10, 3, 1, 4, 6, 11, 2}},
                {.moveTime = 250ms, .tapAgainCancels = true});
}

// The four clocks of the timer box are set to the departures of the four night trains.
TimerBox timerBox() {
    return TimerBox({.answer = {{{7, 12}, {7, 3}, {5, 9}, {4, 9}}}});
}

std::vector<Screen> screens() {
    return {
        // The booking hall
        scene("main1")
            .leadsTo("main2", "i1_hit")
            .leadsTo("main3", "num15_corrected")
            .with("gate")
            .awaits("num10_corrected", "num15_corrected")
            .markedAtEnd(),
        closeUp("zoom1", "main1", "m1zm1").click("puzzlesolved1"),
        closeUp("zoom2", "main1", "m1zm2")
            .lock({.answer = {7, 5, 4, 8}, .clue = "puzzlesolved1", .solved = "num1_corrected", .handle = "lock1"})
            .gives(officeKey)
            .hint(1),
        closeUp("zoom3", "main1", "m1zm3")
            .drop(officeKey, "i1_hit")
            .hint(2)
            .jumps({.to = "main1"})
            .closedWhen("i1_hit"),
        closeUp("zoom4", "main1").marks("clue1_saw"),
        closeUp("zoom5", "main1", "m1zm5")
            // The till opens only to the player who has read both halves of its number, each where it hangs.
            .lock({.answer = {7, 8},
                   .clue = Needs{"clue1_saw", "clue2_saw"},
                   .solved = "num2_corrected",
                   .handle = "lock2"})
            .gives(bladePart)
            .hint(3),
        // The screwdriver only turns the screws here: it comes back to its slot when the plate is off.
        closeUp("zoom6", "main1", "m1zm6").lend(screwdriver, "i17_hit").gives(leverKey).hint(4),
        closeUp("zoom7", "main1").marks("clue3_saw"),
        closeUp("zoom8", "main1").marks("clue5_saw"),
        closeUp("zoom9", "main1", "m1zm9").drop(cloth, "i12_hit").hint(5),
        // The lever frame: three levers go into their sockets, then the levers are set as the wiped chart shows.
        // It opens the gate, which is seen from the hall.
        closeUp("zoom10", "main1", "m1zm10")
            .sockets(
                {.places = inTurn({lever1, lever2, lever3}, {"i9_hit", "i10_hit", "i11_hit"}, "a"), .animated = false})
            .restsAt("p1", 1)
            .hint(6, Needs("i12_hit"))
            // The levers are thrown without a sound, and the frame swings open at once when they are right.
            .lock({.answer = {2, 1, 2}, .clue = "i12_hit", .solved = "num10_corrected", .handle = "", .silent = true})
            .after(0ms)
            .sound("")
            .restsAt("p2")
            .hint(6)
            .endsAt("p3")
            .jumps({.to = "main1", .after = 300ms}),
        closeUp("zoom11", "main1"),
        closeUp("zoom12", "main1", "m1zm12")
            .lock({.answer = {2, 3, 2, 4}, .clue = "clue10_saw", .solved = "num8_corrected", .handle = "lock3"})
            .gives(bellPush)
            .hint(7),

        // The station master's office
        scene("main2").leadsTo("main1"),
        closeUp("zoom13", "main2").marks("clue2_saw"),
        closeUp("zoom14", "main2", "m2zm14")
            .puzzle(TokenBoard(sortingRules()), {.solved = "puzzlesolved18", .skip = "skip", .video = 2})
            .gives(timer4)
            .hint(8),
        closeUp("zoom15", "main2", "m2zm15").drop(drawerHandle, "i2_hit").gives(register_).hint(9),
        closeUp("zoom16", "main2", "m2zm16").click("puzzlesolved5", "k").hint(10),
        closeUp("zoom17", "main2", "m2zm17")
            .lock({.answer = {2, 4, 1, 3}, .clue = "puzzlesolved5", .solved = "num6_corrected", .handle = "lock5"})
            .gives(drawerHandle, "mc")
            .gives(gripPart, "mc1")
            .hint(11),
        closeUp("zoom18", "main2", "m2zm18").drop(leverKey, "i3_hit").gives(lever3).hint(12),
        closeUp("zoom19", "main2", "m2zm19")
            .lock({.answer = {4, 2, 1, 1}, .clue = "clue3_saw", .solved = "num3_corrected", .handle = "lock6"})
            .gives(lever2)
            .hint(13),
        closeUp("zoom20", "main2", "m2zm20")
            .lock({.answer = {4, 3, 2, 1}, .clue = "clue5_saw", .solved = "num5_corrected", .handle = "lock7"})
            .gives(lever1)
            .hint(14),
        closeUp("zoom21", "main2").lying(cloth, "m2zm21.mc"),
        closeUp("zoom22", "main2", "m2zm22").drop(diamond, "i18_hit").gives(vanKey).hint(15),
        closeUp("zoom23", "main2", "m2zm23").click("puzzlesolved6").gives(timer1),

        // The platform. The van's door takes its key once the guard's register has been opened at its stamp.
        scene("main3").leadsTo("main1").leadsTo("main4", "i13_hit"),
        closeUp("zoom24", "main3", "m3zm24")
            .shows("m3zm24.stamp", "puzzlesolved2")
            .drop(vanKey, "i13_hit", "a1")
            .needs("puzzlesolved2")
            .usesUp(register_)
            .hint(16, Needs("puzzlesolved2"))
            .jumps({.to = "main4"})
            .closedWhen("i13_hit"),
        closeUp("zoom25", "main3", "m3zm25").drop(crossScrewdriver, "i19_hit").hint(17),
        closeUp("zoom26", "main3", "m3zm26")
            .lock({.answer = {1, 2, 3, 4}, .clue = "i19_hit", .solved = "num7_corrected", .handle = "lock8"})
            .gives(diamond)
            .hint(18),
        closeUp("zoom27", "main3", "m3zm27").click("puzzlesolved7").gives(timer2),
        closeUp("zoom28", "main3", "m3zm28")
            .puzzle(posterTiles(), {.solved = "puzzlesolved9", .video = 1})
            .gives(timer3)
            .hint(19),
        closeUp("zoom29", "main3", "m3zm29")
            .sockets(
                {.places = inTurn({timer1, timer2, timer3, timer4}, {"i5_hit", "i14_hit", "i15_hit", "i16_hit"}, "c"),
                 .animated = false})
            .restsAt("s1", 1)
            .hint(20, Needs("clue6_saw"))
            .puzzle(timerBox(), {.solved = "num13_corrected", .clue = "clue6_saw"})
            .restsAt("s2")
            .hint(20)
            .endsAt("s3")
            .sets("clue10_saw"),

        // The mail van
        scene("main4").leadsTo("main3"),
        closeUp("zoom30", "main4").marks("clue6_saw"),
        closeUp("zoom31", "main4", "m4zm31")
            .drop(bellPush, "i4_hit")
            .restsAt("s1", 1)
            .hint(21)
            .click("puzzlesolved8", "btn")
            .restsAt("s2")
            .playsFrom("p1")
            .endsAt("s3")
            // Once the driver's bell has rung, the van sends the player on to the departing train as well: the bell
            // is seen pressed from the van, and a moment later the mail pulls out.
            .jumps({.to = "main5", .after = 300ms, .fromCopy = true}),

        // The night mail leaves
        scene("main5").with("m5zm32").awaits({}).keepsInput().lasts(90).endsLevel(),
        closeUp("zoom32", "main5"),

        innerView("iner1", bladePart, "iner1mc")
            .hides("iner1mc.parts", screwdriver.flag)
            .drop(gripPart, "i8_hit")
            .restsAt("s1", 1)
            .hint(22)
            .endsAt("s2")
            .gives(screwdriver)
            .usesUp(bladePart, screwdriver.flag),
        innerView("iner2", register_, "iner2mc").click("puzzlesolved2"),
        innerView("iner3", screwdriver, "iner3mc")
            .opensWhen("i17_hit")
            .click("puzzlesolved20")
            .gives(crossScrewdriver)
            .usesUp(screwdriver, crossScrewdriver.flag),
    };
}

}  // namespace

Room room() {
    return {.number = 17,
            .saveFile = "zik17.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}},
                        .openingDelay = 300ms,
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true,
                        .endingHoldsInput = true},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level17
