#include "levels/qo/level08/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/shift.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"

namespace vantorels::levels::qo::level08 {
namespace {

constexpr const char* slide = "qo8slide";

// Six trial coins on the press's turning feed plate, to stand clockwise by their value from the gate. One lever turns
// the plate a place on, the other trades the two coins under the gate.
RingTurn feedPlate() {
    return RingTurn({.rings = {{1, 2, 3, 4, 5, 6}, {1, 2}}, .start = {1, 2, 4, 3, 5, 6}, .goal = inOrder(6)}, "n",
                    {.tile = "i", .clicks = true});
}

// The assayer's weighing case: three gauges read its three pans. The small weight loads the first pan, the great
// one all three, the rider the last; each gauge wants the mark on its face.
CoupledDials weighing() {
    return CoupledDials({.groups = {{1}, {1, 2, 3}, {3}}, .values = {6, 6, 6}, .start = {1, 1, 1}, .goal = {5, 3, 4}},
                        {.clicks = true});
}

// Nine coin dies in the press hall's rack, to stand in the order of their numbers. An arrow at the end of a row moves
// its dies one place on to the right, one below a column moves them one place down; three moves undo the start.
Shift dieRack() {
    return Shift({.columns = 3, .start = {5, 2, 6, 7, 9, 4, 1, 8, 3}, .goal = inOrder(9)},
                 {.names = {{ShiftRules::Way::Right, "r"}, {ShiftRules::Way::Down, "d"}}},
                 {.tile = "i", .clicks = true});
}

std::vector<Screen> screens() {
    return {
        // The press hall: the strongroom stands open, the lodge's door takes the night shift's check token.
        scene("main1").leadsTo("main3").leadsTo("main4", "i1_hit").onShow(remark("pop1", "pop1_over")),
        closeUp("zoom1", "main1").marks("clue_saw1"),
        closeUp("zoom3", "main1").lying(patternBook, "m1zoom3"),
        closeUp("zoom14", "main1", "m1zoom14")
            .puzzle(feedPlate(), {.solved = "puz1_Corrected", .reset = "btnrest"})
            .sound(slide)
            .gives(loupe)
            .hint(1),
        closeUp("zoom8", "main1", "m1zoom8")
            .drop(token, "i1_hit")
            .hint(2, token.flag)
            .jumps({"main1"})
            .closedWhen("i1_hit"),
        closeUp("zoom11", "main1", "m1zoom11")
            .drop(die, "i9_hit")
            .hint(15, die.flag)
            .puzzle(dieRack(), {.solved = "puz4_Corrected", .reset = "btnrest"})
            .sound(slide)
            .gives(cageKey)
            .hint(16),
        closeUp("zoom22", "main1"),
        // The coin sample case keeps the mint's check weights under glass; the watchman's log gives its numbers.
        closeUp("zoom24", "main1", "m1zoom24")
            .lock({{4, 1, 6}, "clue_saw7", "puz9_Corrected", "lock6"})
            .sound("qo8cage")
            .gives(checkWeight)
            .hint(20),

        // The strongroom: the great balance stands behind the cage, one pan empty.
        scene("main3").leadsTo("main1").leadsTo("main2", "i6_hit"),
        closeUp("zoom17", "main3").lying(token, "m3zoom17"),
        closeUp("zoom18", "main3", "m3zoom18")
            .lock({{3, 5, 1}, "clue_saw5", "puz7_Corrected", "lock4"})
            .sound("qo8drawer")
            .gives(tongs)
            .hint(13),
        // The stamp is struck too finely to read; under the loupe its hallmarks stand out, and stay so.
        closeUp("zoom20", "main3", "m3zoom20")
            .shows("m3zoom20.clue", "i3_hit2")
            .lend(loupe, "i3_hit2")
            .sets("clue_saw6")
            .usesUp(loupe, {"i3_hit1", "i3_hit2"})
            .hint(6, loupe.flag),
        closeUp("zoom7", "main3", "m3zoom7")
            .drop(spanner, "i5_hit")
            .hint(7, spanner.flag)
            .drop(ladder, "i6_hit")
            .hint(8, ladder.flag)
            .jumps({"main3"})
            .closedWhen("i6_hit"),
        closeUp("zoom19", "main3", "m3zoom19").drop(cageKey, "i11_hit").hint(17, cageKey.flag).closedWhen("i11_hit"),
        closeUp("zoom10", "main3", "m3zoom10")
            .drop(leadBar, "i7_hit")
            .hint(18, leadBar.flag)
            .drop(goldBar, "i13_hit")
            .hint(19, goldBar.flag)
            .lasts(30)
            .endsLevel(600ms)
            .shownWhen("i11_hit"),

        // The watchman's lodge: his card, his coat and the bar that he set aside; his desk and cabinet are locked.
        scene("main4").leadsTo("main1"),
        closeUp("zoom5", "main4").lying(clockCard, "m4zoom5"),
        closeUp("zoom6", "main4", "m4zoom6")
            .lock({{2, 9, 5}, "clue_saw2", "puz3_Corrected", "lock2"})
            .sound("qo8cage")
            .gives(ladder)
            .hint(5),
        closeUp("zoom4", "main4").lying(leadBar, "m4zoom4"),
        closeUp("zoom23", "main4").lying(roundsBook, "m4zoom23"),
        closeUp("zoom2", "main4", "m4zoom2")
            .lock({{7, 1, 8}, "clue_saw1", "puz2_Corrected", "lock1"})
            .sound("qo8drawer")
            .gives(spanner)
            .hint(3),

        // The assay laboratory, down the hatch. The weighing case lacks its check weight; weighed true, it opens on
        // the assayer's slip with his own tally of the bars.
        scene("main2").leadsTo("main3"),
        closeUp("zoom16", "main2", "m2zoom16")
            .drop(checkWeight, "i15_hit")
            .hint(21, checkWeight.flag)
            .puzzle(weighing(), {.solved = "puz6_Corrected", .reset = "btnrest"})
            .sound("qo8cage")
            .gives(assayNote)
            .hint(9),
        closeUp("zoom21", "main2", "m2zoom21")
            .lock({{2, 6, 1, 4}, "clue_saw6", "puz8_Corrected", "lock5"})
            .gives(barCase)
            .hint(10),
        closeUp("zoom12", "main2", "m2zoom12")
            .lock({{5, 2, 4, 1}, "clue_saw3", "puz5_Corrected", "lock3"})
            .sound("qo8cage")
            .gives(mallet)
            .hint(11),
        closeUp("zoom13", "main2", "m2zoom13").drop(tongs, "i8_hit").hint(14, tongs.flag).gives(die),

        // What the things in the inventory hold
        innerView("iner1", patternBook).marks("clue_saw3"),
        // The watchman's card is pencilled too small to read; the loupe brings out the hours.
        innerView("iner3", clockCard, "iner3mc")
            .shows("iner3mc.clue", "i3_hit1")
            .lend(loupe, "i3_hit1")
            .sets("clue_saw2")
            .hint(4, loupe.flag),
        // The watchman keeps the sample case's numbers in his book of rounds, in the figures of its dials.
        innerView("iner5", roundsBook).marks("clue_saw7"),
        innerView("iner6", assayNote).marks("clue_saw5"),
        innerView("iner4", barCase, "iner4mc")
            .drop(mallet, "i10_hit")
            .gives(goldBar)
            .usesUp(barCase, goldBar.flag)
            .hint(12, mallet.flag),
    };
}

}  // namespace

Room room() {
    return {.number = 8, .saveFile = "qo1_08.conf", .options = numberedOptions(8, "cage"), .screens = screens()};
}

}  // namespace vantorels::levels::qo::level08
