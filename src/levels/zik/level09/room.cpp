#include "levels/zik/level09/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level09/staged_code.h"

namespace vantorels::levels::zik::level09 {
namespace {

// Any two tiles change places; the goal moves seven faces round one cycle and two others past each other.
Swap houseTiles() {
    return Swap({.start = inOrder(10), .goal = {3, 9, 4, 8, 10, 6, 2, 7, 1, 5}},
                {.tile = "i", .moveTime = 300ms, .tapAgainCancels = true});
}

PressSequence orderKeys() {
    return PressSequence(
        {.buttons = 24, .answer = {3, 16, 21}},
        {.button = "a", .feedback = PressStyle::Feedback::Latches, .clicks = true, .waitsForClue = true});
}

StagedCode safeCode() {
    return StagedCode({.values = {10, 10}, .stages = {{6, 9}, {3, 9}, {4, 9}}});
}

std::vector<Screen> screens() {
    // The sound of the one-click animations, and of the coin slots and the sockets as they fill.
    const std::string slide = Sounds{}.slide;
    return {
        // The dining room
        scene("main1").leadsTo("main2", "i2_hit"),
        closeUp("zoom1", "main1").lying(orderSlip, "obj1"),
        closeUp("zoom2", "main1").marks("puzzlesolved2"),
        closeUp("zoom3", "main1").marks("puzzlesolved3"),
        closeUp("zoom4", "main1", "puz4")
            .lock({.answer = {4, 2, 3}, .clue = "puzzlesolved52", .solved = "puzzlesolved4", .dial = "s"})
            .playsFrom("a4")
            .usesUp(orderSlip)
            .gives(kitchenKey, "obj2")
            .hint(1),
        closeUp("zoom5", "main1", "puz5")
            .drop(kitchenKey, "i2_hit")
            .hint(2)
            .leadsTo("main2", "i2_hit")
            .closedWhen("i2_hit"),
        closeUp("zoom11", "main1", "puz11")
            .sockets({.places = {{{knight}, "coin_hit1", "i1"},
                                 {{bishop}, "coin_hit2", "i2"},
                                 {{rook}, "coin_hit3", "i3"},
                                 {{queen}, "coin_hit4", "i4"}},
                      .flag = "puzzlesolved40",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(coldStoreKey, "obj8")
            .hint(11),
        closeUp("zoom17", "main1", "puz17")
            .lock({.answer = {2, 4, 5, 3}, .clue = "i9_hit", .solved = "puzzlesolved17", .dial = "n"})
            .playsFrom("a17")
            .usesUp(magnifier)
            .usesUp(statuette)
            .gives(pizzaBox1, "obj13")
            .hint(6),

        // The kitchen. Its steel door swings open on the scene itself, once its lock has taken the key.
        scene("main2")
            .leadsTo("main1")
            .leadsTo("main3", "puzzlesolved38")
            .with("door2")
            .awaits("i8_hit", "puzzlesolved38"),
        closeUp("zoom6", "main2", "puz6").click("puzzlesolved6").playsFrom("a6").sound(slide).gives(knight, "obj3"),
        closeUp("zoom7", "main2").lying(menuCard, "obj4"),
        closeUp("zoom8", "main2", "puz8")
            .lock({.answer = {5, 8, 9, 7}, .clue = "puzzlesolved33", .solved = "puzzlesolved8", .dial = "i"})
            .playsFrom("a8")
            .usesUp(menuCard)
            .gives(rook, "obj5")
            .hint(3),
        closeUp("zoom9", "main2").lying(burger, "obj6"),
        closeUp("zoom10", "main2", "puz10")
            .puzzle(houseTiles(), {.solved = "puzzlesolved10", .skip = "btnSkip", .video = 1})
            .after(300ms)
            .keepsInput()
            .gives(bishop, "obj7")
            .hint(16),
        closeUp("zoom12", "main2", "puz12")
            .drop(coldStoreKey, "i8_hit")
            .hint(4)
            .jumps({.to = "main2"})
            .closedWhen("i8_hit"),
        closeUp("zoom18", "main2", "puz18")
            .click("puzzlesolved18")
            .playsFrom("a18")
            .sound(slide)
            .gives(pizzaBox2, "obj9"),
        closeUp("zoom19", "main2", "puz19")
            .click("puzzlesolved19")
            .playsFrom("a19")
            .sound(slide)
            .gives(pizzaBox3, "obj15"),
        closeUp("zoom20", "main2", "puz20")
            .puzzle(orderKeys(), {.solved = "puzzlesolved29", .clue = "puzzlesolved53"})
            .after(100ms)
            .keepsInput()
            .usesUp(pizzaBox1)
            .usesUp(pizzaBox2)
            .usesUp(pizzaBox3)
            .gives(cabinetKey, "obj23")
            .hint(7),

        // The office behind the cold store
        scene("main3").leadsTo("main2"),
        closeUp("zoom13", "main3", "puz13")
            .click("puzzlesolved13")
            .playsFrom("a13")
            .sound(slide)
            .gives(magnifier, "obj10"),
        closeUp("zoom14", "main3", "puz14").click("puzzlesolved14").playsFrom("a14").sound(slide),
        closeUp("zoom15", "main3", "puz15")
            .lock({.answer = {2, 4, 5, 3}, .clue = "puzzlesolved14", .solved = "puzzlesolved15", .dial = "q"})
            .playsFrom("a15")
            .gives(statuette, "obj11")
            .hint(5),
        closeUp("zoom22", "main3", "puz22").drop(cabinetKey, "i18_hit", "hit").gives(diamond2, "obj14").hint(12),
        closeUp("zoom23", "main3").marks("puzzlesolved23"),
        closeUp("zoom24", "main3", "puz24")
            .lock({.answer = {1, 3, 4, 2}, .clue = "puzzlesolved23", .solved = "puzzlesolved24", .dial = "h"})
            .playsFrom("a24")
            .gives(diamond1, "obj19")
            .hint(8),
        closeUp("zoom26", "main3", "puz26")
            .sockets({.places = inTurn({diamond1, diamond2}, {"diamond_hit1", "diamond_hit2"}, "c"),
                      .flag = "puzzlesolved43",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(screwdriver, "obj25")
            .hint(13),
        closeUp("zoom27", "main3", "puz27").drop(screwdriver, "i15_hit").gives(ledgerPage, "obj24").hint(9),
        closeUp("zoom28", "main3", "puz28")
            .puzzle(safeCode(), {.solved = "puzzlesolved28", .clue = "puzzlesolved37"})
            .after(300ms)
            .keepsInput()
            .usesUp(ledgerPage)
            .gives(cellarKey, "obj22")
            .hint(10),
        // Each time the trapdoor stands open, Zik goes down.
        closeUp("zoom29", "main3", "puz29")
            .drop(cellarKey, "i17_hit")
            .sets("puzzlesolved49")
            .hint(14)
            .jumps({.to = "main4", .after = 200ms}),

        // The cellar
        scene("main4").with("zik").awaits("puzzlesolved49").lasts(90).endsLevel(300ms),

        innerView("iner1", orderSlip, "paper1").click("puzzlesolved31").playsFrom("l1").sound(slide),
        innerView("iner2", pizzaBox1, "pizza1").click("puzzlesolved32").playsFrom("l2").sound(slide),
        innerView("iner3", menuCard, "pizzabike").click("puzzlesolved33").playsFrom("l3").sound(slide),
        // The burger keeps its slot, and its view stays open, once the coin under its top is taken; it goes as the view
        // is closed.
        innerView("iner4", burger, "burger")
            .click("puzzlesolved34")
            .playsFrom("l4")
            .sound(slide)
            .gives(queen, "obj20")
            .emptied(burger, queen.flag),
        innerView("iner5", pizzaBox2, "pizza2").click("puzzlesolved35").playsFrom("l5").sound(slide),
        innerView("iner6", pizzaBox3, "pizza3").click("puzzlesolved36").playsFrom("l6").sound(slide),
        innerView("iner7", ledgerPage, "paper2").click("puzzlesolved37").playsFrom("l7").sound(slide),
        innerView("iner8", statuette, "puz16").lend(magnifier, "i9_hit").hint(15),
    };
}

}  // namespace

Room room() {
    return {.number = 9,
            .saveFile = "zik9.conf",
            .options = {.names = {.handle = ""},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1"},
            .screens = screens(),
            .derived = {{"puzzlesolved52", {"puzzlesolved2", "puzzlesolved3", "puzzlesolved31"}},
                        {"puzzlesolved53", {"puzzlesolved32", "puzzlesolved35", "puzzlesolved36"}}}};
}

}  // namespace vantorels::levels::zik::level09
