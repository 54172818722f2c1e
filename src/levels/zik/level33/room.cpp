#include "levels/zik/level33/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/zik/level33/puzzles.h"

namespace vantorels::levels::zik::level33 {
namespace {

CoupledDials compasses() {
    return CoupledDials({.groups = {{1}, {2}}, .values = {16, 16}, .start = {8, 6}, .goal = {1, 5}},
                        {.button = "b", .dial = "b"});
}

void offerPower(Play& play) {
    if (play.is("puzzlesolved28")) return;
    play.scope().onClick(play.clip()["b1"], [&play] {
        play.set("puzzlesolved28");
        play.goTo("zoom10");
    });
}

std::vector<Screen> screens() {
    const std::string slide = Sounds{}.slide;
    return {
        // The camp
        scene("main1")
            .leadsTo("main2")
            .leadsTo("main3", "i15_hit")

            .with("puz4")
            .drop(shovel, "i2_hit")
            .gives(buriedBox)
            .hint(1),
        closeUp("zoom1", "main1").lying(copperBall, "obj1"),
        closeUp("zoom2", "main1").lying(shovel, "obj2"),
        closeUp("zoom3", "main1"),
        closeUp("zoom4", "main1"),
        closeUp("zoom5", "main1"),
        closeUp("zoom6", "main1", "puz6")
            .lock({.answer = {2, 3, 4, 5, 6}, .clue = "puzzlesolved33", .solved = "puzzlesolved2"})
            .usesUp(letter)
            .gives(cutter)
            .hint(2),
        closeUp("zoom7", "main1").marks("puzzlesolved3"),
        closeUp("zoom8", "main1", "puz8")
            .lock({.answer = {5, 3, 6, 4, 5}, .clue = "puzzlesolved3", .solved = "puzzlesolved4", .handle = "lock2"})
            .gives(engine1)
            .hint(3),
        closeUp("zoom9", "main1").marks("puzzlesolved5"),
        closeUp("zoom10", "main1", "puz10")
            .hides("puz10.sparks", "puzzlesolved24")
            .shows("puz10.armed", "puzzlesolved40")
            .sockets({.places = {{{copperBall}, "ball_hit1", "i1"}, {{turquoiseBall}, "ball_hit2", "i2"}},
                      .flag = "puzzlesolved6",
                      .animated = false})
            .restsAt("a1")
            .playsFrom("a1")
            .sound(slide)
            .after(200ms)
            .sets("puzzlesolved7")
            .drop(cutter, "i4_hit")
            .restsAt("a2")
            .playsFrom("a2")
            .drop(tape, "i21_hit")
            .needs("puzzlesolved24")
            .restsAt("a6")
            .playsFrom("a7")
            .hint(4)
            .awaits("puzzlesolved28", "puzzlesolved55")
            .restsAt("a3")
            .playsFrom("a3")
            .awaits("puzzlesolved40", "puzzlesolved52")
            .restsAt("a4")
            .playsFrom("a4")
            .lasts(30)
            .endsAt("a5")
            .jumps({.to = "main4"}),
        closeUp("zoom11", "main1", "puz11")
            .drop(doorKey, "i15_hit")
            .restsAt("a1")
            .playsFrom("a1")
            .hint(5)
            .leadsTo("main3", "i15_hit")
            .closedWhen("i15_hit"),
        closeUp("zoom12", "main1", "puz12")
            .puzzle(OreSorter(),
                    {.solved = "puzzlesolved8", .skip = "skip", .reset = "btn1", .bounce = "zoom38", .video = 1})
            .lasts(36)
            .gives(wagon2, "objq7")
            .hint(17),
        closeUp("zoom13", "main1", "puz13")
            .lock(
                {.answer = {1, 2, 3, 4, 5, 6}, .clue = "puzzlesolved31", .solved = "puzzlesolved9", .handle = "lock3"})
            .sets("puzzlesolved10")
            .hint(6),
        closeUp("zoom14", "main1"),

        // The assay office
        scene("main2").leadsTo("main1"),
        closeUp("zoom15", "main2", "puz15").click("puzzlesolved11").sound(slide).gives(wagon1),
        closeUp("zoom16", "main2", "puz16").click("puzzlesolved12").sound(slide).gives(engine2),
        closeUp("zoom17", "main2").lying(wagon3, "obj10").takenFromScene(),
        closeUp("zoom18", "main2").lying(engine3, "obj11").takenFromScene(),
        closeUp("zoom19", "main2", "puz19")
            // The wagons are alike, and so are the engines: each goes to the place of its kind that it is let go on.
            // A place names first the one that the hint sends for.
            .sockets({.places = {{{wagon1, wagon2, wagon3}, "symbol_hit1", "i1"},
                                 {{wagon2, wagon1, wagon3}, "symbol_hit2", "i2"},
                                 {{wagon3, wagon1, wagon2}, "symbol_hit3", "i3"},
                                 {{engine1, engine2, engine3}, "symbol_hit4", "i4"},
                                 {{engine2, engine1, engine3}, "symbol_hit5", "i5"},
                                 {{engine3, engine1, engine2}, "symbol_hit6", "i6"}},
                      .flag = "puzzlesolved13",
                      .animated = false,
                      .onPlace = true})
            .restsAt("a1")
            .sound(slide)
            .after(200ms)
            .puzzle(Shunting(), {.solved = "puzzlesolved63", .skip = "btnSkip", .video = 2})
            .restsAt("a2")
            .playsFrom("a2")
            .endsAt("a3")
            .gives(bearings),
        closeUp("zoom21", "main2", "puz21")
            .puzzle(compasses(), {.solved = "puzzlesolved14", .clue = "puzzlesolved15"})
            .usesUp(bearings)
            .gives(safeKey)
            .hint(7),
        closeUp("zoom22", "main2", "puz22").drop(safeKey, "i13_hit").gives(turquoiseBall),
        closeUp("zoom23", "main2", "puz23").puzzle(lightSignals, {.solved = "puzzlesolved16"}).lasts(1),
        closeUp("zoom24", "main2", "puz24")
            .lock({.answer = {2, 3, 4, 5}, .clue = "puzzlesolved16", .solved = "puzzlesolved17", .handle = "lock4"})
            .gives(doorKey)
            .hint(8),
        closeUp("zoom25", "main2", "puz25")
            .lock({.answer = {1, 2, 3, 4, 1}, .clue = "puzzlesolved51", .solved = "puzzlesolved18", .handle = "lock5"})
            .gives(tape)
            .hint(9),
        closeUp("zoom27", "main2", "puz27")
            .lock({.answer = {4, 5, 3, 6, 2}, .clue = "puzzlesolved5", .solved = "puzzlesolved19", .handle = "lock6"})
            .sets("puzzlesolved20")
            .hint(10),
        closeUp("zoom28", "main2", "puz28")
            // Either card goes in the slot it is let go on; each slot names first the card that the hint sends for.
            .sockets({.places = {{{redCard, greenCard}, "card_hit1", "i1"}, {{greenCard, redCard}, "card_hit2", "i2"}},
                      .flag = "puzzlesolved21",
                      .animated = false,
                      .onPlace = true})
            .restsAt("a1")
            .playsFrom("a1")
            .sound(slide)
            .after(200ms)
            .hint(11)
            .lock({.answer = {5, 3, 6, 3, 2, 4}, .clue = "puzzlesolved37", .solved = "puzzlesolved23", .handle = ""})
            .restsAt("a3")
            .lasts(1)
            .usesUp(map)
            .hint(15)
            .endsAt("a4")
            .jumps({.to = "zoom10", .once = "puzzlesolved40"}),
        closeUp("zoom29", "main2", "puz29")
            .lock({.answer = {3, 7, 10, 5}, .clue = "puzzlesolved7", .solved = "puzzlesolved24", .handle = "lock7"})
            .gives(greenCard)
            .gives(map)
            .hint(12),

        // The engine house
        scene("main3").leadsTo("main1"),
        closeUp("zoom20", "main3"),
        closeUp("zoom26", "main3"),
        closeUp("zoom30", "main3"),
        closeUp("zoom31", "main3"),
        closeUp("zoom32", "main3").marks("puzzlesolved51"),
        closeUp("zoom33", "main3", "puz33")
            .lock({.answer = {5, 4, 6, 5, 8}, .clue = "puzzlesolved20", .solved = "puzzlesolved26", .handle = "lock8"})
            .hint(13)
            .jumps({.to = "zoom34", .once = "puzzlesolved54"})
            .closedWhen("puzzlesolved54"),
        closeUp("zoom34", "main3", "puz34")
            .shownWhen("puzzlesolved54")
            .hides("puz34.fault", "i21_hit")
            .shows("puz34.powered", "puzzlesolved28")
            .click("puzzlesolved27")
            .needs({"puzzlesolved26", "i21_hit"})
            .sound(slide)
            .whenDone(offerPower),
        closeUp("zoom35", "main3", "puz35")
            .lock({.answer = {2, 5, 3, 3, 4}, .clue = "puzzlesolved10", .solved = "puzzlesolved29", .handle = "lock9"})
            .gives(redCard)
            .hint(14),
        closeUp("zoom36", "main3").marks("puzzlesolved31"),
        closeUp("zoom37", "main3"),

        // The blast
        scene("main4").with("blast").awaits({}).playsFrom("a1").lasts(190).endsLevel(300ms),

        innerView("iner1", letter, "cluepaper").click("puzzlesolved32").sound(slide).sets("puzzlesolved33"),
        innerView("iner3", bearings, "cluepaper1").click("puzzlesolved36").sound(slide).sets("puzzlesolved15"),
        innerView("iner4", map).marks("puzzlesolved37"),
        innerView("iner5", buriedBox, "box")
            .click("puzzlesolved38")
            .sound(slide)
            .gives(letter)
            .usesUp(buriedBox, letter.flag),
    };
}

}  // namespace

Room room() {
    return {.number = 33,
            .saveFile = "zik33.conf",
            .options = {.names = {.dial = "q", .reward = "obj#"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1",
                        .coinsOnInstructions = true},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level33
