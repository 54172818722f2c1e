#include "levels/zik/level18/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"

namespace vantorels::levels::zik::level18 {
namespace {

using Feedback = PressStyle::Feedback;

// Whatever opens at one tap slides open.
constexpr const char* opening = "zik_slide";

// Every press of the level's sequences clicks.
PressSequence pressOrder(PressRules rules, PressStyle style) {
    style.clicks = true;
    return PressSequence(std::move(rules), std::move(style));
}

// Nine pictures and a gap on ten places; the shortest way from the start to the goal takes 23 moves.
GapSlide figureheadSlide() {
    return GapSlide(
        {
            .links = {{2, 5, 8},
                      {1, 3, 5},
                      {2, 4, 6},
                      {3, 7},
                      {1, 2, 6, 8},
                      {3, 7, 5, 9},
                      {4, 6, 10},
                      {1, 5, 9},
                      {8, 10, 6},
                      {9, 7}},
            .start = {7, 9, 5, 10, 8, 3, 4, 6, 2, 1},
            .goal = {10, 2, 3, 4, 5, 6, 1, 7, 8, 9},
            .gap = 10,
        },
        {.tile = "a", .glow = {.blur = 10}, .blocksLevel = false});
}

std::vector<Screen> screens() {
    return {
        // The quay
        scene("main1").leadsTo("main2", "i2_hit"),
        closeUp("zoom1", "main1").marks("puzzlesolved1"),
        closeUp("zoom2", "main1", "puz2")
            .puzzle(pressOrder({.buttons = 4, .answer = {2, 1, 4, 2, 1, 3, 2, 4, 1}}, {.button = "d"}),
                    {.solved = "puzzlesolved2", .clue = "puzzlesolved1"})
            .gives(cutter, "obj1")
            .hint(1),
        closeUp("zoom3", "main1", "puz3").drop(cutter, "i1_hit").sets("puzzlesolved3").hint(2),
        closeUp("zoom4", "main1", "puz4")
            .lock({.answer = {3, 4, 2, 5},
                   .clue = "puzzlesolved3",
                   .solved = "puzzlesolved4",
                   .handle = "lock2",
                   .dial = "b"})
            .gives(gateKey, "obj2")
            .hint(3),
        closeUp("zoom5", "main1", "puz5")
            .drop(gateKey, "i2_hit")
            .hint(4)
            .jumps({.to = "main1", .once = "puzzlesolved5"})
            .leadsTo("main2", "i2_hit"),
        closeUp("zoom6", "main1", "puz6")
            .click("puzzlesolved6")
            .sound(opening)
            .drop(plunger, "i20_hit")
            .hint(5)
            .gives(ball, "obj19"),
        closeUp("zoom7", "main1").marks("puzzlesolved7"),

        // The deck
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom8", "main2").marks("puzzlesolved8"),
        closeUp("zoom9", "main2", "puz9")
            .lock({.answer = {5, 2, 4, 3},
                   .clue = "puzzlesolved8",
                   .solved = "puzzlesolved9",
                   .handle = "lock3",
                   .dial = "s"})
            .gives(flask, "obj9")
            .hint(6),
        closeUp("zoom10", "main2", "puz10")
            .click("puzzlesolved71")
            .sound(opening)
            .puzzle(pressOrder({.buttons = 27, .answer = {6,  9,  8,  7,  4,  5,  2,  1,  12, 15, 18, 17,
                                                          14, 11, 10, 13, 22, 19, 20, 21, 24, 27, 26, 23}},
                               {.button = "t", .feedback = Feedback::Latches, .refusesWrong = true}),
                    {.solved = "puzzlesolved10", .clue = "puzzlesolved62"})
            .after(100ms)
            .usesUp(flask)
            .gives(button3, "obj3")
            .hint(7),
        closeUp("zoom11", "main2").lying(button4, "obj4"),
        closeUp("zoom12", "main2").lying(button5, "obj5"),
        closeUp("zoom13", "main2", "puz11")
            .sockets({inTurn({button3, button4, button5, button6}, numbered("coin_hit", 1, 4), "c")})
            .sound(opening)
            .after(200ms)
            .hint(8)
            // The four go down without a sound.
            .sockets(
                {.places = inTurn({}, {"puzzlesolved78", "puzzlesolved86", "puzzlesolved87", "puzzlesolved88"}, "k"),
                 .silent = true}),
        closeUp("zoom14", "main2", "puz12")
            .lock({.answer = {4, 6, 5, 7},
                   .clue = "puzzlesolved78",
                   .solved = "puzzlesolved14",
                   .handle = "lock5",
                   .dial = "n"})
            .gives(logBook, "obj13")
            .hint(9),
        closeUp("zoom15", "main2").lying(spanner, "obj11"),
        closeUp("zoom16", "main2", "puz13")
            .lock({.answer = {3, 1, 2, 4},
                   .clue = "puzzlesolved23",
                   .solved = "puzzlesolved16",
                   .handle = "lock6",
                   .dial = "q"})
            .gives(plungerRubber, "obj8")
            .hint(10),
        closeUp("zoom17", "main2", "puz14")
            .lend(spanner, "i10_hit")
            .usesUp(spanner, {"i10_hit", "i2111_hit"})
            .gives(stick, "obj20")
            .hint(11),
        closeUp("zoom18", "main2"),
        closeUp("zoom19", "main2", "puz16")
            .puzzle(figureheadSlide(),
                    {.solved = "puzzlesolved19", .clue = "puzzlesolved61", .skip = "btnSkip", .video = 1})
            .usesUp(ball)
            .gives(box, "obj14")
            .hint(12),
        closeUp("zoom28", "main2").lying(scanner, "obj12"),

        // The cabin
        scene("main3").leadsTo("main2").leadsTo("main4", "i14_hit"),
        closeUp("zoom20", "main3").lying(button6, "obj6"),
        closeUp("zoom21", "main3", "puz18")
            .lend(spanner, "i2111_hit")
            .usesUp(spanner, {"i10_hit", "i2111_hit"})
            .gives(chartBook, "obj17")
            .hint(13),
        closeUp("zoom22", "main3", "puz19")
            .lock({.answer = {3, 5, 4},
                   .clue = "puzzlesolved73",
                   .solved = "puzzlesolved22",
                   .handle = "lock7",
                   .dial = "g"})
            .usesUp(logBook)
            .usesUp(chartBook)
            .gives(button7, "obj7")
            .hint(14),
        closeUp("zoom23", "main3", "puz20").drop(button7, "i7_hit").sets("puzzlesolved23").hint(15),
        closeUp("zoom24", "main3", "puz21")
            .lock({.answer = {2, 3, 5, 4},
                   .clue = "puzzlesolved79",
                   .solved = "puzzlesolved21",
                   .handle = "",
                   .dial = "h",
                   .silent = true})
            .after(300ms)
            .usesUp(stand)
            .gives(locket, "obj16")
            .hint(16),
        closeUp("zoom25", "main3", "puz22")
            .puzzle(pressOrder({.buttons = 4, .answer = {1, 2, 4, 3, 2, 2}}, {.button = "h"}),
                    {.solved = "puzzlesolved25", .clue = "puzzlesolved36"})
            .usesUp(locket)
            .gives(hatchKey, "obj15")
            .hint(17),
        closeUp("zoom26", "main3", "puz23")
            .entersSilently()
            .click("puzzlesolved26")
            .sound(opening)
            .drop(hatchKey, "i14_hit")
            .hint(18)
            .jumps({.to = "main3", .once = "puzzlesolved80"})
            .closedWhen("i14_hit"),

        // The brig
        scene("main4").leadsTo("main3").with("zik").awaits("puzzlesolved49").lasts(200).endsLevel(300ms),
        closeUp("zoom27", "main4", "puz24").click("puzzlesolved27").sound(opening).gives(codeBook, "obj18"),
        closeUp("zoom30", "main4", "puz25")
            .drop(pendrive, "i24_hit")
            .hint(19)
            .jumps({.to = "main4", .once = "puzzlesolved49"}),

        innerView("iner1", ball, "puz26").click("puzzlesolved61").sound(opening),
        innerView("iner2", flask, "puz27").click("puzzlesolved62").sound(opening),
        innerView("iner3", logBook, "puz28").click("puzzlesolved63").sound(opening),
        innerView("iner4", box, "puz29")
            // Step three takes tile 2 or 5, and so does step four.
            .puzzle(pressOrder({.buttons = 5, .answer = {3, 4, 2, 5, 1}, .alsoRight = {{3, 4, 5, 2, 1}}},
                               {.button = "t", .feedback = Feedback::Latches, .raisesAfter = 200ms}),
                    {.solved = "puzzlesolved34", .clue = "puzzlesolved7"})
            .gives(stand, "obj22")
            .usesUp(box, stand.flag)
            .hint(22),
        innerView("iner5", chartBook, "puz30").click("puzzlesolved65").sound(opening),
        innerView("iner6", locket, "puz31").click("puzzlesolved36").sound(opening),
        innerView("iner7", codeBook, "puz32")
            .drop(scanner, "i12_hit")
            .gives(readScanner, "pendrive")
            .usesUp(codeBook, readScanner.flag)
            .hint(21),
        innerView("iner8", plungerRubber, "puz15")
            .drop(stick, "i19_hit")
            .gives(plunger, "obj23")
            .usesUp(plungerRubber, plunger.flag)
            .hint(20),
        innerView("iner9", readScanner, "puz33")
            .click("click9")
            .sound(opening)
            .gives(pendrive, "obj24")
            .usesUp(readScanner, pendrive.flag),
        innerView("iner10", stand).marks("puzzlesolved79"),
    };
}

}  // namespace

Room room() {
    return {.number = 18,
            .saveFile = "zik18.conf",
            .options = {.aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1",
                        .puzzleButtons = BeforeTheClue::None,
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true,
                        .closeSoundsTwice = false,
                        .endingHoldsInput = true},
            .screens = screens(),
            .derived = {{"puzzlesolved73", {"puzzlesolved63", "puzzlesolved65"}}}};
}

}  // namespace vantorels::levels::zik::level18
