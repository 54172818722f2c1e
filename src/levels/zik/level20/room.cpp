#include "levels/zik/level20/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level20 {
namespace {

// The fashion plate pinned up in nine squares, three pairs of them pinned in each other's places.
Swap platesBoard() {
    return Swap({.start = {9, 8, 3, 6, 5, 4, 7, 2, 1}, .goal = inOrder(9)}, {.moveTime = 500ms});
}

// The spool carousel: six spools on two turntables of four, which share the two spools in the middle.
RingTurn spoolCarousel() {
    return RingTurn({.rings = {{1, 2, 5, 4}, {2, 3, 6, 5}}, .start = {1, 3, 4, 6, 5, 2}, .goal = inOrder(6)}, "n",
                    {.tile = "i"});
}

// The curtain's clasp: four coat buttons, each of which turns itself and the buttons beside it. Its dice stay as they
// were left, as the level's locks do.
CoupledDials buttonCard() {
    return CoupledDials({.groups = {{1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4}},
                         .values = std::vector(4, 4),
                         .start = std::vector(4, 1),
                         .goal = {3, 2, 4, 2}},
                        {.button = "b", .dial = "c", .clicks = true, .keepsFaces = true});
}

std::vector<Screen> screens() {
    return {
        // The shop floor
        scene("main1").leadsTo("main3", "i1_hit").leadsTo("main2", "i7_hit"),
        closeUp("zoom23", "main1").lying(hookPole, "m1zm23"),
        closeUp("zoom24", "main1", "m1zm24")
            .lend(hookPole, "i1_hit")
            .hint(1, hookPole.flag)
            .leadsTo("main3", "i1_hit")
            .closedWhen("i1_hit"),
        closeUp("zoom1", "main1").lying(scissors, "m1zm1"),
        closeUp("zoom2", "main1", "m1zm2").drop(scissors, "i2_hit").gives(paperPattern).hint(3, scissors.flag),
        closeUp("zoom3", "main1").marks("clue5_saw"),
        // The till's code is under the hub of the spool carousel upstairs, which opens once its spools are in order.
        closeUp("zoom4", "main1", "m1zm4")
            .lock({.answer = {3, 5, 1, 6}, .clue = "num2_corrected", .solved = "num3_corrected"})
            .gives(chalk)
            .hint(7),
        closeUp("zoom5", "main1", "m1zm5")
            .puzzle(platesBoard(), {.solved = "num5_corrected", .skip = "skip1", .reset = "reset1"})
            .after(300ms)
            .gives(button1)
            .hint(11),
        closeUp("zoom6", "main1", "m1zm6")
            .drop(doorKey, "i7_hit")
            .hint(10, doorKey.flag)
            .leadsTo("main2", "i7_hit")
            .closedWhen("i7_hit"),
        // The fitting room's curtain is clasped by a card of coat buttons that lacks two of them.
        closeUp("zoom25", "main1", "m1zm25")
            .sockets({.places = inTurn({button1, button2}, {"button_hit1", "button_hit2"}, "a"), .flag = "buttons_hit"})
            .hint(16)
            .puzzle(buttonCard(), {.solved = "num9_corrected", .clue = "clue3_saw"})
            .after(300ms)
            .hint(17)
            .jumps({.to = "main4"}),

        // The stockroom under the roof, up the hatch's ladder
        scene("main3").leadsTo("main1"),
        closeUp("zoom21", "main3", "m3zm21").drop(hookPole, "i1_hit2").gives(tapeMeasure).hint(2, hookPole.flag),
        closeUp("zoom19", "main3", "m3zm19")
            .lock({.answer = {2, 7, 4, 9}, .clue = "clue1_saw", .solved = "num1_corrected"})
            .gives(handWheel)
            .hint(4),
        closeUp("zoom17", "main3", "m3zm17")
            .drop(handWheel, "i5_hit")
            .hint(5, handWheel.flag)
            .puzzle(spoolCarousel(), {.solved = "num2_corrected", .skip = "skip2", .reset = "reset2"})
            .after(300ms)
            .hint(6),
        // A blank order slip, pressed with the wardrobe's code, which the chalk rubbed over it brings up.
        closeUp("zoom15", "main3", "m3zm15").shows("m3zm15.clue", "i6_hit").drop(chalk, "i6_hit").hint(8, chalk.flag),
        closeUp("zoom20", "main3", "m3zm20")
            .lock({.answer = {6, 3, 1, 5}, .clue = "i6_hit", .solved = "num4_corrected"})
            .gives(doorKey)
            .hint(9),
        closeUp("zoom18", "main3", "m3zm18").drop(hammer, "i11_hit").gives(patternBook).hint(15, hammer.flag),
        closeUp("zoom16", "main3"),
        closeUp("zoom22", "main3"),

        // The cutting room
        scene("main2").leadsTo("main1"),
        closeUp("zoom10", "main2").marks("clue4_saw"),
        closeUp("zoom8", "main2", "m2zm8")
            .lock({.answer = {8, 1, 5}, .clue = "clue4_saw", .solved = "num6_corrected"})
            .gives(smallKey)
            .hint(12),
        closeUp("zoom12", "main2", "m2zm12").drop(smallKey, "i9_hit").gives(button2).hint(13, smallKey.flag),
        closeUp("zoom11", "main2", "m2zm11")
            .lock({.answer = {4, 1, 6, 3}, .clue = "clue5_saw", .solved = "num7_corrected"})
            .gives(hammer)
            .hint(14),
        closeUp("zoom13", "main2"),
        closeUp("zoom14", "main2"),

        // The fitting room: the tailor, free
        scene("main4").with("tailor").awaits("num9_corrected").lasts(90).endsLevel(),

        innerView("iner1", tapeMeasure).marks("clue1a_saw"),
        innerView("iner3", paperPattern).marks("clue1b_saw"),
        innerView("iner2", patternBook).marks("clue3_saw"),
    };
}

}  // namespace

Room room() {
    return {.number = 20,
            .saveFile = "zik20.conf",
            .options = {.lyingOnScenes = true,
                        .handleTurns = HandleTurns::Never,
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true},
            .screens = screens(),
            // The drawers' measures are written half on the tape and half in chalk on the paper pattern.
            .derived = {{"clue1_saw", {"clue1a_saw", "clue1b_saw"}}}};
}

}  // namespace vantorels::levels::zik::level20
