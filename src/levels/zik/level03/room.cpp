#include "levels/zik/level03/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level03/displays.h"

namespace vantorels::levels::zik::level03 {
namespace {

// Two shelves of six, with no way from one to the other.
Swap cultureSwap() {
    return Swap(
        {.links = {{2}, {3, 1}, {2, 4}, {3, 5}, {4, 6}, {5}, {8}, {7, 9}, {8, 10}, {9, 11}, {10, 12}, {11}},
         .start = {3, 6, 1, 4, 5, 2, 3, 6, 1, 4, 5, 2},
         .goal = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}},
        {.tile = "M", .restTime = 500ms, .goalDelay = 100ms, .marker = "m", .clicks = true, .tapAgainCancels = true});
}

// Only the samples that have been found stand in the view; the others' plates show their outlines. Once measured, they
// are measured again at every opening.
void showSamples(Play& play) {
    const stage::Clip view = play.clip()["mci3"];
    if (play.is("thermo_hit")) return play.playTo(view, 2, view.frameCount());
    for (const Item& sample : {sample1, sample2, sample3}) {
        view["pt" + std::to_string(sample.id)].setVisible(play.is(sample.flag));
        view["h" + std::to_string(sample.id)].setVisible(!play.is(sample.flag));
    }
}

std::vector<Screen> screens() {
    return {
        // The shop
        scene("main1").leadsTo("main2", "puzzlesolved41"),
        closeUp("zoom1", "main1", "mc1").click("puzzlesolved1"),
        closeUp("zoom2", "main1", "mc2")
            .lock({.answer = {4, 8, 6, 5}, .clue = "puzzlesolved1", .solved = "puzzlesolved2"})
            .gives(tube1)
            .gives(tube2)
            .gives(tube3)
            .gives(tube4)
            .hint(1),
        closeUp("zoom3", "main1", "mc3").click("puzzlesolved3").gives(corkedFlask),
        closeUp("zoom4", "main1", "mc4").lock({.answer = {2, 2, 2, 2}, .solved = "puzzlesolved4", .handle = ""}),
        closeUp("zoom5", "main1", "mc5")
            .lock({.answer = {5, 7, 9, 5}, .clue = "puzzlesolved4", .solved = "puzzlesolved5"})
            .gives(bottle1)
            .gives(bottle2)
            .gives(bottle3)
            .gives(bottle4)
            .hint(2),
        closeUp("zoom6", "main1", "mc6").click("puzzlesolved6").gives(greenFlask),
        closeUp("zoom7", "main1"),
        closeUp("zoom8", "main1", "mc8")
            .sockets({inTurn({tube1, tube2, tube3, tube4}, numbered("testtube_hit", 1, 4), "t"), "altesttube_hit"})
            .restsAt("f1")
            .after(500ms)
            .lasts(1)
            .sockets(
                {inTurn({bottle1, bottle2, bottle3, bottle4}, numbered("testbottle_hit", 1, 4), "b"), "albottle_hit"})
            .restsAt("f2")
            .after(500ms)
            .lasts(1)
            .drop(reagent, "ybottle_hit9")
            .restsAt("f3")
            .playsFrom("f4")
            .lasts(70)
            .endsAt("f5")
            .hint(3),
        closeUp("zoom9", "main1", "mc9")
            .lock({.answer = {1, 2, 3, 4}, .clue = "ybottle_hit9", .solved = "puzzlesolved9"})
            .gives(crossSymbol)
            .hint(4),
        closeUp("zoom10", "main1").marks("puzzlesolved10"),
        closeUp("zoom11", "main1", "mc11")
            .lock({.answer = {3, 5, 4, 2}, .clue = "puzzlesolved10", .solved = "puzzlesolved11", .handle = ""})
            .hint(5),
        closeUp("zoom12", "main1", "mc12")
            .lock({.answer = {1, 2, 3, 4}, .clue = "puzzlesolved11", .solved = "puzzlesolved12"})
            .gives(scissors)
            .hint(6),
        closeUp("zoom13", "main1").lying(microscope, "pt14"),
        closeUp("zoom14", "main1", "mc14")
            .drop(microscope, "machine_hit14", "hit")
            .restsAt("d1")
            .playsFrom("d1")
            .lasts(16)
            .drop(scissors, "scissor_hit", "hit")
            .restsAt("d2")
            .playsFrom("d2")
            .lasts(50)
            .click("puzzlesolved14")
            .restsAt("d3")
            .playsFrom("d3")
            .endsAt("d4")
            .hint(7)
            .jumps({.to = "zoom15", .once = "puzzlesolved51", .after = 300ms})
            .leadsTo("zoom15", "puzzlesolved51"),
        closeUp("zoom15", "main1").marks("puzzlesolved15"),
        closeUp("zoom16", "main1", "mc16")
            .lock({.answer = {10, 9, 7, 6}, .clue = "puzzlesolved15", .solved = "puzzlesolved16"})
            .gives(snakeSymbol)
            .hint(8),
        closeUp("zoom17", "main1", "mc17")
            .sockets({{{{crossSymbol}, "piece_hit1", "c1"}, {{snakeSymbol}, "piece_hit2", "c2"}}})
            .after(300ms)
            .gives(doorKey)
            .hint(9),
        closeUp("zoom18", "main1", "mc18")
            .drop(doorKey, "key_hit18", "hit")
            .hint(10)
            .jumps({.to = "main2", .once = "puzzlesolved41"})
            .closedWhen("puzzlesolved41"),

        // The laboratory
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom19", "main2", "mc19")
            .puzzle(cultureSwap(),
                    {.solved = "puzzlesolved19", .skip = "skip", .reset = "btn1", .bounce = "zoom45", .video = 1})
            .after(500ms)
            .sound(Sounds{}.slide)
            .gives(notebook)
            .hint(11),
        closeUp("zoom20", "main2").lying(sample1, "pt18"),
        closeUp("zoom21", "main2").lying(sample2, "pt19"),
        closeUp("zoom22", "main2", "mc22").click("puzzlesolved22").gives(sample3),
        closeUp("zoom23", "main2", "mc23")
            .lock({.answer = {6, 9, 7}, .clue = "thermo_hit", .solved = "puzzlesolved23"})
            .usesUp(sample1)
            .usesUp(sample2)
            .usesUp(sample3)
            .gives(torqueWrench)
            .hint(12),
        // The lock rests on frame 2, so the wrench does its work in a part of its own.
        closeUp("zoom24", "main2", "mc24")
            .sockets({{{{torqueWrench}, "screw_hit", "srw"}}})
            .after(1200ms)
            .lock({.answer = {4, 4, 4, 4}, .solved = "puzzlesolved24", .handle = ""})
            .restsAt("a2", 2)
            .playsFrom("a2")
            .sound("")
            .hint(13),
        closeUp("zoom25", "main2", "mc25")
            .lock({.answer = {3, 1, 2, 2, 4, 5, 6, 4}, .solved = "puzzlesolved25", .video = 2})
            .gives(emptyNeedle)
            .hint(14),
        closeUp("zoom26", "main2", "mc26").drop(fullNeedle, "needle_hit").hint(15),
        closeUp("zoom27", "main2", "mc27")
            .lock({.answer = {1, 2, 3}, .clue = "needle_hit", .solved = "puzzlesolved27"})
            .gives(screwdriver)
            .hint(16),
        closeUp("zoom28", "main2", "mc28")
            .lend(screwdriver, "screwdriver_hit")
            .usesUp(screwdriver, {"screwdriver_hit", "scremdriver33_hit"})
            .hint(17),
        closeUp("zoom29", "main2", "mc29")
            .lock({.answer = {2, 4, 4, 4}, .clue = "screwdriver_hit", .solved = "puzzlesolved29"})
            .gives(lever)
            .hint(18),
        closeUp("zoom36", "main2", "mc36")
            .lock({.answer = {14, 18, 8, 8, 8, 15, 3, 19}, .solved = "puzzlesolved36"})
            .usesUp(notebook)
            .gives(thermometer)
            .hint(21),
        closeUp("zoom37", "main2", "mc37")
            .lock({.answer = {7, 10, 6, 9}, .solved = "puzzlesolved37"})
            .gives(bloodBag)
            .hint(22),
        closeUp("zoom42", "main2"),

        // The cold room
        scene("main3").leadsTo("main2"),
        closeUp("zoom30", "main3", "mc30").click("puzzlesolved30"),
        closeUp("zoom31", "main3", "mc31")
            .lock({.answer = {2, 1, 1, 1, 2, 2, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 2, 2, 1},
                   .clue = "puzzlesolved30",
                   .solved = "puzzlesolved31",
                   .handle = ""})
            .gives(cable)
            .hint(19),
        closeUp("zoom32", "main3", "mc32").click("puzzlesolved32"),
        closeUp("zoom33", "main3", "mc33")
            .drop(cable, "powerguard_hit")
            .restsAt("b1")
            .playsFrom("b1")
            .puzzle(Displays("puzzlesolved32"), {.solved = "puzzlesolved33"})
            .restsAt("b2")
            .playsFrom("b2")
            .after(300ms)
            .lasts(12)
            .lend(screwdriver, "scremdriver33_hit")
            .restsAt("b3")
            .playsFrom("b3")
            .drop(lever, "lever_hit")
            .restsAt("b4")
            .playsFrom("b4")
            .lasts(120)
            .hint(20)
            .endsAt("text1")
            .endsLevel(300ms),

        innerView("iner1", notebook, "mci1").click("book_click"),
        innerView("iner2", bloodBag, "mci2")
            .drop(emptyNeedle, "blood_hit")
            .gives(fullNeedle)
            .usesUp(bloodBag, fullNeedle.flag)
            .hint(23),
        innerView("iner3", {sample1, sample2, sample3}, "mci3")
            .drop(thermometer, "thermo_hit")
            .needs({sample1.flag, sample2.flag, sample3.flag})
            .restsAt("a1")
            .lasts(80)
            .sets("puzzlesolved55")
            .hint(24)
            .onShow(showSamples),
        innerView("iner4", corkedFlask, "mci4")
            .click("puzzlesolved65")
            .playsFrom("y1")
            .drop(greenFlask, "gbowl_hit")
            .restsAt("y2", 11)
            .playsFrom("y2")
            .lasts(56)
            .gives(reagent)
            .usesUp(corkedFlask, reagent.flag)
            .hint(25),
    };
}

}  // namespace

Room room() {
    return {.number = 3,
            .saveFile = "zik3.conf",
            .options = {.names = {.reward = "pt#"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .handleTurns = HandleTurns::Never},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level03
