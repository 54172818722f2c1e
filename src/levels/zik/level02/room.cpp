#include "levels/zik/level02/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level02/devices.h"

namespace vantorels::levels::zik::level02 {
namespace {

constexpr const char* slide = "zik_slide";

PressSequence keys(int buttons, std::vector<int> answer) {
    return PressSequence({buttons, std::move(answer)}, {.button = "N", .clicks = true});
}

std::vector<Screen> screens() {
    return {
        // The front garden
        scene("main1").leadsTo("main2", "i2_hit"),
        closeUp("zoom1", "main1").lying(broom, "obj1"),
        closeUp("zoom2", "main1", "puz2").drop(broom, "i1_hit").sets("puzzlesolved1").hint(1),
        closeUp("zoom3", "main1", "puz3")
            .lock({.answer = {4, 1, 2, 3}, .clue = "puzzlesolved1", .solved = "puzzlesolved2"})
            .gives(ironRod)
            .hint(2),
        closeUp("zoom4", "main1", "puz4")
            .drop(ironRod, "i2_hit")
            .hint(3)
            .leadsTo("main2", "i2_hit")
            .closedWhen("i2_hit"),
        closeUp("zoom5", "main1"),
        closeUp("zoom6", "main1").lying(owlStatue, "obj3"),
        closeUp("zoom7", "main1").marks("puzzlesolved4"),
        closeUp("zoom44", "main1").marks("puzzlesolved3"),

        // The hall
        scene("main2").leadsTo("main1").leadsTo("main3").leadsTo("main4"),
        closeUp("zoom8", "main2").marks("puzzlesolved58"),
        closeUp("zoom9", "main2", "puz9")
            .drop(organLever, "i15_hit")
            .lasts(14)
            .hint(4)
            .puzzle([](Board& board) { windOrgan(board, [&board] { board.solve(); }); }, {.solved = "puzzlesolved63"}),
        closeUp("zoom10", "main2").lying(swanStatue, "obj4"),
        closeUp("zoom11", "main2").marks("puzzlesolved5"),
        closeUp("zoom12", "main2", "puz12")
            .puzzle(keys(6, {1, 4, 2, 6, 3, 5}), {.solved = "puzzlesolved41", .clue = "puzzlesolved56"})
            .after(200ms)
            .gives(emptyTorch)
            .hint(5, Needs{"puzzlesolved56b", "battery_hit1", "battery_hit2"}),
        closeUp("zoom13", "main2").marks("puzzlesolved6"),
        closeUp("zoom43", "main2").marks("puzzlesolved21"),
        closeUp("zoom45", "main2"),
        closeUp("zoom46", "main2"),
        closeUp("zoom47", "main2"),
        closeUp("zoom48", "main2"),
        closeUp("zoom49", "main2"),
        closeUp("zoom50", "main2"),

        // The music room
        scene("main3").leadsTo("main2"),
        closeUp("zoom14", "main3").marks("puzzlesolved7"),
        closeUp("zoom15", "main3", "puz15").click("puzzlesolved8").sound(slide).gives(roseSymbol),
        closeUp("zoom16", "main3").lying(catStatue, "obj7"),
        closeUp("zoom17", "main3", "puz17")
            .lock({.answer = {3, 2, 4, 4}, .clue = "puzzlesolved24", .solved = "puzzlesolved9"})
            .usesUp(statueBox)
            .gives(cageKey)
            .hint(6),
        closeUp("zoom18", "main3", "puz18")
            .drop(needle, "i19_hit")
            .click("puzzlesolved47", "watchbtn")
            .shows("puz18.order", "puzzlesolved47")
            .restsAt("a2", 19)
            .playsFrom("a2")
            .lasts(130)
            .sound("")
            .repeats(300ms)
            .hint(7)
            .hintUntil("puzzlesolved48"),
        closeUp("zoom19", "main3", "puz19")
            .puzzle(keys(4, {4, 2, 1, 3}), {.solved = "puzzlesolved48", .clue = "puzzlesolved47"})
            .after(200ms)
            .gives(propRod)
            .hint(8),
        closeUp("zoom20", "main3").marks("puzzlesolved10"),
        closeUp("zoom21", "main3").marks("puzzlesolved11"),
        closeUp("zoom22", "main3", "puz22")
            .drop({.items = {propRod}, .flag = "i32_hit", .accepts = shutterIsUp})
            .restsAt("a1")
            .lasts(20)
            .whileWaiting(workShutter)
            .hint(9)
            .lock({.answer = {1, 9, 8, 2, 3}, .clue = "puzzlesolved53", .solved = "puzzlesolved49"})
            .restsAt("a2")
            .playsFrom("a2")
            .gives(lamp)
            .hint(27)
            .endsAt("a3"),
        closeUp("zoom23", "main3", "puz23")
            .drop(redButton, "i20_hit")
            .lasts(14)
            .click("puzzlesolved43", "ball1.redbtn")
            .shows("puz23.found", "puzzlesolved43")
            .lasts(110)
            .sound("")
            .repeats()
            .hint(10)
            .hintUntil("puzzlesolved34"),
        closeUp("zoom24", "main3", "puz24")
            .puzzle(keys(9, {1, 3, 5, 7, 9}), {.solved = "puzzlesolved40", .clue = "puzzlesolved29"})
            .after(200ms)
            .usesUp(heartCard)
            .gives(pumpRod)
            .hint(11),
        closeUp("zoom25", "main3", "puz25")
            .drop(pumpRod, "i10_hit")
            .restsAt("a1")
            .lasts(12)
            .drop(pumpLever1, "i33_hit")
            .restsAt("a2")
            .lasts(12)
            .whileWaiting(pumpAndTake(1, pumpLever1))
            .drop(pumpLever2, "i34_hit")
            .restsAt("a3")
            .lasts(12)
            .whileWaiting(pumpAndTake(2, pumpLever2))
            .drop(pumpLever3, "i35_hit")
            .restsAt("a4")
            .lasts(12)
            .whileWaiting(pumpAndTake(3, pumpLever3))
            .puzzle(pumpLast, {.solved = gauges.back().flag})
            .restsAt("a5")
            .sets("puzzlesolved56")
            .gives(theatreBattery1)
            .gives(theatreBattery2)
            .hint(12)
            .endsAt("a6"),
        closeUp("zoom26", "main3").lying(torchBattery1, "obj13"),
        closeUp("zoom27", "main3", "puz27")
            .click("puzzlesolved12")
            .restsAt("a1")
            .playsFrom("a1")
            .sound(slide)
            .lend(torch, "i29_hit")
            .restsAt("a2")
            .hint(13)
            .endsAt("a3")
            .leadsTo("zoom28", "i29_hit"),
        closeUp("zoom28", "main3").marks("puzzlesolved12"),
        closeUp("zoom29", "main3", "puz29")
            .lock({.answer = {7, 6, 5, 4}, .clue = "puzzlesolved32", .solved = "puzzlesolved13"})
            .usesUp(doveCard)
            .gives(diary)
            .hint(14),

        // The conservatory, which has a door of its own to the garden
        scene("main4", "main1").lying(mirror, "obj31").leadsTo("main2"),
        closeUp("zoom30", "main4").marks("puzzlesolved14"),
        closeUp("zoom31", "main4", "puz31")
            .lock({.answer = {8, 7, 6, 5, 4}, .clue = "puzzlesolved52", .solved = "puzzlesolved15"})
            .usesUp(roseSymbol)
            .gives(organLever)
            .hint(15),
        closeUp("zoom32", "main4", "puz32")
            .lock({.answer = {3, 2, 1, 6}, .clue = "puzzlesolved63", .solved = "puzzlesolved17"})
            .gives(statueBox)
            .hint(16),
        closeUp("zoom33", "main4").lying(rabbitStatue, "obj17"),
        closeUp("zoom34", "main4", "puz34").drop(cageKey, "i8_hit").gives(birdSymbol).hint(17),
        closeUp("zoom35", "main4", "puz35")
            .puzzle(keys(8, {6, 3, 8, 5, 1, 2, 4, 7}), {.solved = "puzzlesolved35", .clue = "puzzlesolved25"})
            .after(300ms)
            .usesUp(birdSymbol)
            .gives(needle)
            .hint(18),
        closeUp("zoom36", "main4").marks("puzzlesolved18"),
        closeUp("zoom37", "main4", "puz37")
            .puzzle(Swap(figureOfEight(), {.tile = "i",
                                           .restTime = 600ms,
                                           .glow = {.color = movie::rgb(0xFFE14D), .blur = 20},
                                           .lift = 1.2,
                                           .blocksLevel = false}),
                    {.solved = "puzzlesolved46",
                     .clue = "i18_hit",
                     .skip = "skip",
                     .reset = "btn1",
                     .bounce = "zoom51",
                     .video = 1})
            .usesUp(lamp)
            .gives(redButton)
            .hint(19),
        closeUp("zoom38", "main4", "puz38")
            .lock({.answer = {6, 5}, .clue = "puzzlesolved43", .solved = "puzzlesolved34"})
            .gives(heartCard)
            .hint(20),
        closeUp("zoom39", "main4", "puz39")
            .puzzle(countLeaves, {})
            .hint(21)
            .hintSays(HintSign::Tap)
            .hintUntil(pumpLever2.flag),
        closeUp("zoom40", "main4", "puz40")
            .click("puzzlesolved36")
            .restsAt("a1")
            .playsFrom("a1")
            .sound(slide)
            .sockets({.places = inTurn({theatreBattery1, theatreBattery2}, numbered("battery_hit", 1, 2), "i"),
                      .flag = "puzzlesolved37",
                      .animated = false})
            .restsAt("a2")
            .sound(slide)
            .after(200ms)
            .click("puzzlesolved56b", "btn2")
            .shows("puz40.shown", "puzzlesolved56b")
            .restsAt("a3")
            .lasts(170)
            .sound("")
            .repeats()
            .hint(22)
            .hintUntil(emptyTorch.flag)
            .endsAt("a4"),
        closeUp("zoom41", "main4").lying(torchBattery2, "obj25"),
        closeUp("zoom42", "main4", "puz42")
            .lock({.answer = {4, 6, 5, 3}, .clue = "puzzlesolved12", .solved = "puzzlesolved55"})
            .usesUp(torch)
            .gives(doveCard)
            .hint(23, "i29_hit"),

        innerView("iner1", emptyTorch, "torch")
            .click("puzzlesolved22")
            .restsAt("a1")
            .playsFrom("a1")
            .sound(slide)
            .sockets({.places = inTurn({torchBattery1, torchBattery2}, numbered("torch_hit", 1, 2), "i"),
                      .flag = "puzzlesolved38"})
            .restsAt("a2")
            .sound(slide)
            .after(200ms)
            .gives(torch)
            .usesUp(emptyTorch, torch.flag)
            .hint(24)
            .endsAt("a3"),
        innerView("iner2", lamp, "mirror1").drop(mirror, "i18_hit").hint(25),
        innerView("iner3", diary, "book").click("puzzlesolved23").sound(slide).lasts(170).endsLevel(),
        innerView("iner4", statueBox, "box")
            .sockets({.places = {{{swanStatue}, "piece_hit1", "i1"},
                                 {{catStatue}, "piece_hit2", "i2"},
                                 {{rabbitStatue}, "piece_hit3", "i3"},
                                 {{owlStatue}, "piece_hit4", "i4"}},
                      .flag = "puzzlesolved24",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .hint(26),
        innerView("iner5", birdSymbol).marks("puzzlesolved25"),
        innerView("iner9", heartCard, "heart").click("puzzlesolved29").sound(slide),
        innerView("iner12", doveCard).marks("puzzlesolved32"),
        innerView("iner14", roseSymbol).marks("puzzlesolved54"),
    };
}

}  // namespace

SwapRules figureOfEight() {
    return {.links = {{2, 5},
                      {1, 7},
                      {4, 7},
                      {3, 9},
                      {1, 10},
                      {7},
                      {6, 8, 2, 3, 11, 15},
                      {7},
                      {4, 12},
                      {5, 13},
                      {13, 7},
                      {14, 9},
                      {10, 11},
                      {15, 12},
                      {14, 7}},
            .start = {2, 3, 4, 5, 6, 1, 1, 1, 7, 8, 9, 10, 11, 12, 13},
            .goal = {3, 2, 13, 12, 4, 1, 1, 1, 11, 5, 7, 10, 6, 9, 8},
            .gap = 1,
            .intoGapOnly = true};
}

Room room() {
    return {.number = 2,
            .saveFile = "Quillon1.conf",
            .options = {.names = {.dial = "q", .handle = "", .reward = "obj#"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1",
                        .puzzleButtons = BeforeTheClue::None},
            .screens = screens(),
            .derived = {{"puzzlesolved52",
                         {"puzzlesolved3", "puzzlesolved58", "puzzlesolved7", "puzzlesolved14", "puzzlesolved54"}},
                        {"puzzlesolved53",
                         {"puzzlesolved18", "puzzlesolved4", "puzzlesolved5", "puzzlesolved10", "puzzlesolved11"}}},
            .otherItems = {pumpLever1, pumpLever2, pumpLever3}};
}

}  // namespace vantorels::levels::zik::level02
