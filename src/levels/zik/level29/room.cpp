#include "levels/zik/level29/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level29 {
namespace {

Shift mosaicShift() {
    using enum ShiftRules::Way;
    return Shift({.columns = 5,
                  .start = {2, 1, 2, 7, 2, 8, 2, 2, 4, 5, 14, 9, 15, 16, 13, 6, 11, 17, 18, 3, 19, 15, 15, 1, 1},
                  .goal = {4, 5, 2, 2, 2, 1, 7, 1, 1, 8, 14, 9, 2, 2, 15, 16, 13, 6, 11, 15, 17, 18, 3, 19, 15}},
                 {.names = {{Down, "h"}, {Left, "k"}}, .firstNumber = 0}, {.tile = "i"});
}

TileStyle markedPieces(bool blocksLevel) {
    return {.tile = "M",
            .restTime = 500ms,
            .goalDelay = 100ms,
            .marker = "m",
            .tapAgainCancels = true,
            .blocksLevel = blocksLevel};
}

Swap animalSwap() {
    return Swap({.links = {{2, 4}, {1, 4, 3, 5, 6}, {2, 6}, {1, 2, 5, 7}, {2, 4, 6, 7}, {3, 2, 5, 7}, {4, 5, 6}},
                 .start = {7, 2, 6, 3, 4, 5, 1},
                 .goal = inOrder(7)},
                markedPieces(/*blocksLevel=*/false));
}

Swap offeringSwap() {
    return Swap({.links = gridLinks(4, 1), .start = {3, 1, 4, 2}, .goal = inOrder(4)},
                markedPieces(/*blocksLevel=*/true));
}

GapSlide gemSlide() {
    return GapSlide(
        {.links = {{2, 3, 4}, {1, 3, 5}, {1, 2, 6}, {1, 7}, {2, 6, 7}, {3, 5, 7}, {6, 5, 4}},
         .start = {1, 6, 5, 7, 4, 3, 2},
         .goal = {3, 4, 1, 7, 6, 2, 5},
         .gap = 7},
        {.tile = "q", .goalDelay = 600ms, .glow = {.blur = 10, .inner = true}, .clicks = true, .blocksLevel = false});
}

std::vector<Screen> screens() {
    const std::string slide = Sounds{}.slide;
    return {
        // The clearing
        scene("main1").leadsTo("main2", "puzzlesolved52"),
        closeUp("zoom1", "main1").marks("puzzlesolved1"),
        closeUp("zoom2", "main1", "mc2")
            .lock({.answer = {2, 6, 10, 4, 10}, .clue = "puzzlesolved1", .solved = "puzzlesolved2"})
            .gives(doorKey)
            .hint(1),
        closeUp("zoom3", "main1").lying(lever, "pt2"),
        closeUp("zoom4", "main1", "mc4").drop(lever, "lever_hit").gives(handle).hint(2),
        closeUp("zoom5", "main1", "mc5")
            .drop(doorKey, "key_hit5")
            .hint(3)
            .jumps({.to = "main2", .once = "puzzlesolved52"})
            .closedWhen("puzzlesolved52"),

        // The lodge
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom6", "main2", "mc6").drop(handle, "handle_hit", "hit").gives(woodenMask).hint(4),
        closeUp("zoom7", "main2").lying(greenStatue, "mc7.pt5"),
        closeUp("zoom8", "main2").lying(blueStatue, "pt6"),
        closeUp("zoom9", "main2", "mc9")
            .sockets({{{{woodenMask}, "head_hit1", "h1"},
                       {{blueStatue}, "head_hit2", "bl"},
                       {{greenStatue}, "head_hit3", "gr"}}})
            .after(300ms)
            .playsFrom("", 19)
            .endsAt("", 40)
            .gives(fan)
            .hint(5),
        closeUp("zoom10", "main2", "mc10").click("puzzlesolved10"),
        closeUp("zoom11", "main2").marks("puzzlesolved11"),
        closeUp("zoom12", "main2", "mc12")
            .lock({.answer = {4, 2, 5, 3}, .clue = "puzzlesolved59", .solved = "puzzlesolved12"})
            .usesUp(fan)
            .gives(scroll)
            .hint(6),
        closeUp("zoom13", "main2", "mc13").click("puzzlesolved13"),
        closeUp("zoom14", "main2", "mc14"),
        closeUp("zoom32", "main2"),
        closeUp("zoom42", "main2"),

        // The temple
        scene("main3").leadsTo("main2").leadsTo("main4"),
        closeUp("zoom15", "main3").marks("puzzlesolved15"),
        closeUp("zoom16", "main3", "mc16")
            .lock({.answer = {5, 3, 2, 4}, .clue = "click_clue1", .solved = "puzzlesolved16"})
            .usesUp(scroll)
            .gives(battery1)
            .hint(7),
        closeUp("zoom17", "main3", "mc17")
            .lock({.answer = {2, 3, 5, 5, 6}, .clue = "puzzlesolved13", .solved = "puzzlesolved17"})
            .gives(battery2)
            .hint(8),
        closeUp("zoom18", "main3").lying(trunkKey, "pt11"),
        closeUp("zoom19", "main3", "mc19").drop(trunkKey, "key_hit19", "hit").gives(deadRemote).hint(9),
        closeUp("zoom20", "main3", "mc20")
            .drop(remote, "remote_hit")
            .hint(10)
            .jumps({.to = "zoom38", .once = "puzzlesolved50"}),
        // The remote brings it up the first time, as the level's rules have it.
        closeUp("zoom38", "main3", "mc38").shownWhen("puzzlesolved50").broughtUp(),
        closeUp("zoom21", "main3", "mc21")
            .lock({.answer = {3, 2, 5, 4}, .clue = "puzzlesolved50", .solved = "puzzlesolved21"})
            .gives(turtleSymbol)
            .hint(11),
        closeUp("zoom22", "main3", "mc22")
            .puzzle(mosaicShift(),
                    {.solved = "puzzlesolved22", .skip = "btnSkip", .reset = "rest", .video = 1, .resetsInPlace = true})
            .sound(slide)
            .after(300ms)
            .gives(jadeMask)
            .hint(12),
        closeUp("zoom23", "main3", "mc23")
            .drop(jadeMask, "mask_hit")
            .gives(ball)
            .gives(mango)
            .gives(jam)
            .gives(bone)
            .hint(13),
        closeUp("zoom24", "main3", "mc24")
            .sockets({inTurn({serpentDisc1, serpentDisc2}, {"cricle_hit1", "cricle_hit2"}, "c")})
            .after(300ms)
            .restsAt("c1")
            .playsFrom("c1")
            .lock({.answer = {5, 5, 3, 4, 3, 2, 2}, .solved = "puzzlesolved24"})
            .restsAt("c2", 2)
            .playsFrom("c2")
            .gives(greenTriangle)
            .hint(14),
        closeUp("zoom25", "main3", "mc25")
            .sockets({{{{frogSymbol}, "ball_hit1", "gre1"},
                       {{turtleSymbol}, "ball_hit2", "gre2"},
                       {{toucanSymbol}, "ball_hit3", "yell"}}})
            .after(200ms)
            .puzzle(animalSwap(), {.solved = "puzzlesolved25"})
            .restsAt("", 15)
            .sound(slide)
            .after(300ms)
            .gives(serpentDisc1)
            .hint(15),
        closeUp("zoom26", "main3").lying(toucanSymbol, "pt21"),
        closeUp("zoom27", "main3").lying(serpentDisc2, "mc27.pt22"),
        // A second way to the triangle of zoom24: whichever is opened first gives it, and the other is then empty.
        closeUp("zoom28", "main3", "mc28").click("puzzlesolved28").gives(greenTriangle),
        closeUp("zoom29", "main3", "mc29")
            .click("puzzlesolved29")
            .playsFrom("f1")
            .drop(sunSymbol, "sym_hit")
            .restsAt("f2", 10)
            .playsFrom("", 33)
            .hint(16)
            .awaits("sym_hit")  // the door stands open while the thief speaks
            .restsAt("", 64)
            .lasts(75)
            .endsLevel(),

        // The terrace
        scene("main4").leadsTo("main3"),
        closeUp("zoom30", "main4").lying(stick, "pt25"),
        closeUp("zoom31", "main4", "mc31").drop(stick, "stick_hit", "hit").gives(orangeTriangle).hint(17),
        closeUp("zoom33", "main4", "mc33")
            .puzzle(gemSlide(),
                    {.solved = "puzzlesolved33", .skip = "btnSkip", .reset = "btn", .video = 3, .resetsInPlace = true})
            .sound(slide)
            .keepsInput()
            .gives(blueTriangle)
            .hint(18),
        closeUp("zoom34", "main4", "mc34")
            .sockets({{{{greenTriangle}, "tri_hit1", "gren"},
                       {{blueTriangle}, "tri_hit2", "blue"},
                       {{orangeTriangle}, "tri_hit3", "org"}}})
            .after(300ms)
            .gives(wheel)
            .hint(19),
        closeUp("zoom35", "main4", "mc35").drop(wheel, "wheel_hit").gives(sunSymbol).hint(20),
        closeUp("zoom36", "main4", "mc36")
            .sockets({{{{bone}, "match_hit1", "bone"},
                       {{jam}, "match_hit2", "jam"},
                       {{mango}, "match_hit3", "mang"},
                       {{ball}, "match_hit4", "bl"}}})
            .after(200ms)
            .puzzle(offeringSwap(), {.solved = "puzzlesolved36"})
            .restsAt("", 16)
            .sound(slide)
            .after(300ms)
            .gives(frogSymbol)
            .hint(21),
        closeUp("zoom37", "main4"),
        closeUp("zoom39", "main4"),
        closeUp("zoom40", "main4"),
        closeUp("zoom41", "main4"),
        closeUp("zoom43", "main4"),
        closeUp("zoom44", "main4"),

        innerView("iner1", scroll, "mci1").click("click_clue1"),
        innerView("iner2", fan, "mci2").click("click_clue2"),
        innerView("iner3", deadRemote, "mci3")
            .click("click_remote")
            .restsAt("r1")
            .playsFrom("r1")
            .click("click_remote2")
            .restsAt("r2")
            .playsFrom("r2")
            .drop({{battery1, battery2}, "battery_hit1"})
            .restsAt("r3")
            .lasts(14)
            .drop({{battery1, battery2}, "battery_hit2"})
            .restsAt("r4")
            .endsAt("r5")
            .gives(remote)
            .usesUp(deadRemote, remote.flag)
            .hint(22),
    };
}

}  // namespace

Room room() {
    return {.number = 29,
            .saveFile = "zik29.conf",
            .options = {.names = {.reward = "pt#"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .handleTurns = HandleTurns::Never,
                        .coinsOnInstructions = true},
            .screens = screens(),
            .derived = {{"puzzlesolved59", {"puzzlesolved10", "puzzlesolved11", "puzzlesolved15", "click_clue2"}}}};
}

}  // namespace vantorels::levels::zik::level29
