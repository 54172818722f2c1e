#include "levels/zik/level07/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level07 {
namespace {

// The shed's painted board, three pairs of its squares exchanged.
Swap shedBoard() {
    return Swap({.start = {4, 2, 7, 1, 5, 9, 3, 8, 6}, .goal = inOrder(9)}, {.moveTime = 500ms});
}

// The bee's dance: six flowers, visited in the order of the notebook.
PressSequence dancePanel() {
    return PressSequence({.buttons = 6, .answer = {4, 1, 5, 2, 6}},
                         {.feedback = PressStyle::Feedback::Latches, .refusesWrong = true});
}

// The candle moulds: eight numbered candles and an empty mould, to be set in order.
GapSlide candleMoulds() {
    return GapSlide({.links = gridLinks(3, 3), .start = {1, 3, 5, 7, 2, 6, 8, 4, 9}, .goal = inOrder(9), .gap = 9});
}

std::vector<Screen> screens() {
    return {
        // The apiary
        scene("main1").leadsTo("main2", "i3_hit"),
        closeUp("zoom1", "main1").lying(hiveTool, "m1zm1"),
        closeUp("zoom2", "main1", "m1zm2").drop(hiveTool, "i1_hit").gives(honeyJar).hint(1, hiveTool.flag),
        closeUp("zoom3", "main1").marks("clue1_saw"),
        closeUp("zoom4", "main1", "m1zm4")
            .lock({.answer = {4, 2, 6, 1}, .clue = "clue1_saw", .solved = "num1_corrected"})
            .gives(doorKey)
            .hint(2),
        closeUp("zoom5", "main1", "m1zm5")
            .puzzle(shedBoard(), {.solved = "num2_corrected", .skip = "skip1", .reset = "reset1"})
            .after(300ms)
            .gives(bee1)
            .hint(3),
        closeUp("zoom6", "main1", "m1zm6")
            .drop(doorKey, "i3_hit")
            .hint(4, doorKey.flag)
            .leadsTo("main2", "i3_hit")
            .closedWhen("i3_hit"),
        closeUp("zoom7", "main1"),

        // The honey house
        scene("main2").leadsTo("main1").leadsTo("main3", "bees_hit"),
        closeUp("zoom8", "main2", "m2zm8")
            .lock({.answer = {5, 2, 8}, .clue = "clue2_saw", .solved = "num3_corrected"})
            .gives(notebook)
            .hint(5),
        closeUp("zoom9", "main2", "m2zm9")
            .puzzle(dancePanel(), {.solved = "num4_corrected", .clue = "clue3_saw"})
            .after(300ms)
            .gives(bee2)
            .hint(6),
        closeUp("zoom10", "main2").marks("clue4_saw"),
        closeUp("zoom11", "main2", "m2zm11")
            .lock({.answer = {2, 5, 3, 6}, .clue = "clue4_saw", .solved = "num5_corrected"})
            .gives(crank)
            .hint(7),
        closeUp("zoom12", "main2", "m2zm12").drop(crank, "i7_hit").gives(bee3).hint(8, crank.flag),
        closeUp("zoom13", "main2", "m2zm13")
            .sockets(
                {.places = inTurn({bee1, bee2, bee3}, {"bee_hit1", "bee_hit2", "bee_hit3"}, "a"), .flag = "bees_hit"})
            .hint(9)
            .leadsTo("main3", "bees_hit")
            .closedWhen("bees_hit"),
        closeUp("zoom14", "main2"),

        // The wax cellar
        scene("main3").leadsTo("main2"),
        closeUp("zoom15", "main3").marks("clue5_saw"),
        closeUp("zoom16", "main3", "m3zm16").drop(hammer, "i11_hit").hint(13, hammer.flag),
        closeUp("zoom17", "main3", "m3zm17")
            .puzzle(candleMoulds(), {.solved = "num6_corrected", .skip = "skip2", .reset = "reset2"})
            .after(300ms)
            .gives(brassKey)
            .hint(10),
        closeUp("zoom18", "main3", "m3zm18").drop(brassKey, "i9_hit").gives(scroll).hint(11, brassKey.flag),
        closeUp("zoom19", "main3", "m3zm19")
            .lock({.answer = {3, 7, 5}, .clue = "clue6_saw", .solved = "num7_corrected"})
            .gives(hammer)
            // Offered once the scroll is held: until it has been read, the hint leads to it first.
            .hint(12, scroll.flag),
        closeUp("zoom20", "main3", "m3zm20")
            .lock({.answer = {2, 6, 1, 4}, .clue = "clue7_saw", .solved = "num8_corrected"})
            .gives(storeKey)
            .hint(14),
        closeUp("zoom21", "main3", "m3zm21")
            .drop(storeKey, "i12_hit", "a1")
            .hint(15, storeKey.flag)
            .jumps({.to = "main4"}),
        closeUp("zoom22", "main3"),

        // The honey store: the beekeeper, free
        scene("main4").with("keeper").awaits("i12_hit").lasts(90).endsLevel(),

        innerView("iner1", honeyJar).marks("clue2_saw"),
        innerView("iner2", notebook).marks("clue3_saw"),
        innerView("iner3", scroll).marks("clue6_saw"),
    };
}

}  // namespace

Room room() {
    return {.number = 7,
            .saveFile = "zik7.conf",
            .options = {.lyingOnScenes = true,
                        .handleTurns = HandleTurns::Never,
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true},
            .screens = screens(),
            // The safe's code is written half on the cellar's note and half under the plate on its wall.
            .derived = {{"clue7_saw", {"clue5_saw", "i11_hit"}}}};
}

}  // namespace vantorels::levels::zik::level07
