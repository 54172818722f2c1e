#include "levels/qo/level08/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/peg_jump.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/shift.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"
#include "levels/qo/level08/tray.h"

namespace vantorels::levels::qo::level08 {
namespace {

constexpr const char* click = "qo8click";
constexpr const char* slide = "qo8slide";

// Nine coin dies in the press hall's rack, to stand in the order of their numbers. An arrow at the end of a row moves
// its dies one place on to the right, one below a column moves them one place down; three moves undo the start.
Shift dieRack() {
    return Shift({.columns = 3, .start = {5, 2, 6, 7, 9, 4, 1, 8, 3}, .goal = inOrder(9)},
                 {.names = {{ShiftRules::Way::Right, "r"}, {ShiftRules::Way::Down, "d"}}},
                 {.tile = "i", .clicks = true});
}

// The assayer's brass weights, pressed into the pan in the order chalked on the board.
PressSequence weighing() {
    return PressSequence({4, {3, 1, 4, 2}}, {.clicks = true, .refusesWrong = true});
}

std::vector<Screen> screens() {
    return {
        // The press hall
        scene("main1").leadsTo("main2", "i1_hit").leadsTo("main3", "i9_hit").onShow(remark("pop1", "pop1_over")),
        closeUp("zoom1", "main1").marks("clue_saw1"),
        closeUp("zoom2", "main1", "m1zoom2")
            .lock({{4, 9, 2}, "clue_saw1", "puz1_Corrected", "lock1"})
            .sound("qo8drawer")
            .gives(labKey)
            .hint(1),
        closeUp("zoom3", "main1").lying(patternBook, "m1zoom3"),
        closeUp("zoom4", "main1").lying(token, "m1zoom4"),
        closeUp("zoom5", "main1").marks("clue_saw2"),
        closeUp("zoom6", "main1", "m1zoom6")
            .lock({{10, 3, 6}, "clue_saw2", "puz2_Corrected", "lock2"})
            .gives(mallet)
            .hint(2),
        closeUp("zoom7", "main1", "m1zoom7").drop(token, "i3_hit").gives(spanner).hint(3, token.flag),
        closeUp("zoom8", "main1", "m1zoom8")
            .drop(labKey, "i1_hit")
            .hint(4, labKey.flag)
            .jumps({"main1"})
            .closedWhen("i1_hit"),
        closeUp("zoom9", "main1", "m1zoom9")
            .drop(vaultKey, "i9_hit")
            .hint(5, vaultKey.flag)
            .jumps({"main1"})
            .closedWhen("i9_hit"),
        closeUp("zoom10", "main1", "m1zoom10")
            .drop(goldBar, "i14_hit")
            .hint(6, goldBar.flag)
            .lasts(30)
            .endsLevel(600ms),
        closeUp("zoom11", "main1", "m1zoom11")
            .drop(spanner, "i4_hit")
            .hint(7, spanner.flag)
            .drop(die, "i7_hit")
            .hint(8, die.flag)
            .puzzle(dieRack(), {.solved = "puz4_Corrected", .reset = "btnrest"})
            .sound(slide)
            .gives(plasterModel)
            .hint(9),
        closeUp("zoom22", "main1"),

        // The assay laboratory
        scene("main2").leadsTo("main1"),
        closeUp("zoom12", "main2", "m2zoom12")
            .lock({{3, 1, 4, 2}, "clue_saw3", "puz3_Corrected", "lock3"})
            .sound("qo8cage")
            .gives(tongs)
            .hint(10),
        closeUp("zoom13", "main2", "m2zoom13").drop(tongs, "i6_hit").gives(die).hint(11, tongs.flag),
        closeUp("zoom14", "main2", "m2zoom14")
            .puzzle(PegJump(assayTray(), {.tile = "i", .glow = {.blur = 10}, .clicks = true}),
                    {.solved = "puz5_Corrected", .reset = "btnrest"})
            .sound(slide)
            .gives(loupe)
            .hint(12),
        closeUp("zoom15", "main2").marks("clue_saw4"),
        closeUp("zoom16", "main2", "m2zoom16")
            .puzzle(weighing(), {.solved = "puz6_Corrected", .clue = "clue_saw4"})
            .sound("qo8cage")
            .gives(ledger)
            .hint(13),

        // The strongroom
        scene("main3").leadsTo("main1"),
        closeUp("zoom17", "main3"),
        closeUp("zoom18", "main3", "m3zoom18")
            .lock({{4, 2, 5}, "clue_saw5", "puz7_Corrected", "lock4"})
            .sound("qo8drawer")
            .gives(cageKey)
            .hint(14),
        closeUp("zoom19", "main3", "m3zoom19").drop(cageKey, "i12_hit").hint(15, cageKey.flag).closedWhen("i12_hit"),
        // The stamp is struck too finely to read; under the loupe its hallmarks stand out, and stay so.
        closeUp("zoom20", "main3", "m3zoom20")
            .shows("m3zoom20.clue", "i10_hit")
            .drop(loupe, "i10_hit")
            .sets("clue_saw6")
            .hint(16, loupe.flag),
        closeUp("zoom21", "main3", "m3zoom21")
            .lock({{2, 6, 1, 4}, "clue_saw6", "puz8_Corrected", "lock5"})
            .gives(barCase)
            .hint(17)
            .shownWhen("i12_hit"),

        // What the things in the inventory hold
        innerView("iner1", patternBook).marks("clue_saw3"),
        innerView("iner2", plasterModel, "iner2mc")
            .drop(mallet, "i5_hit")
            .gives(vaultKey)
            .usesUp(plasterModel, vaultKey.flag)
            .hint(18, mallet.flag),
        innerView("iner3", ledger).marks("clue_saw5"),
        innerView("iner4", barCase, "iner4mc")
            .click("case_clicked")
            .sound("")
            .gives(goldBar)
            .usesUp(barCase, goldBar.flag),
    };
}

}  // namespace

Room room() {
    Options options = standardOptions({.click = click,
                                       .collect = "qo8itemcollect",
                                       .move = "qo8arrowsnd",
                                       .slide = slide,
                                       .cupboard = "qo8cage",
                                       .drawer = "qo8drawer"},
                                      "qo8_tweenMc1");
    options.names = {.reward = "oc"};
    options.puzzleButtons = BeforeTheClue::None;
    options.infoPanel = true;
    options.soundShutsMenu = true;
    return {.number = 8, .saveFile = "qo1_08.conf", .options = std::move(options), .screens = screens()};
}

}  // namespace vantorels::levels::qo::level08
