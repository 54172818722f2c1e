#include "levels/qo/level04/room.h"

#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/peg_jump.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"

namespace vantorels::levels::qo::level04 {
namespace {

constexpr const char* click = "qo4click";
constexpr const char* slide = "qo4slide";

// The tray of stoppers on the distillery's bench: nine holes, and lines along its rows, columns and diagonals. A
// stopper jumps along a line over its neighbour into the hole beyond, and the one jumped over is lifted out; the tray's
// lid opens once a single stopper is left, wherever it stands.
PegJump stopperTray() {
    std::vector<PegJumpRules::Jump> jumps;
    for (const auto& line :
         {std::array{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}) {
        jumps.push_back({line[0], line[1], line[2]});
        jumps.push_back({line[2], line[1], line[0]});
    }
    return PegJump(
        {.jumps = jumps, .start = {2, 2, 1, 2, 1, 2, 1, 2, 1}, .goals = {{2, 1, 1, 1, 1, 1, 1, 1, 1}}, .hole = 1},
        {.tile = "i", .glow = {.blur = 10}, .clicks = true});
}

// Until its stopper is in, the tray's lid says no to a tap, and the empty socket beside it lights.
const auto trayWantsItsStopper = shutUntil("m2zoom13.lid", "i5_hit", "m2zoom13." + std::string(emptyPlaceName));

// The cold frame's glass is painted with a rose in nine panes, one of them missing; a pane beside the gap slides into
// it, and once the rose is whole the frame slides aside from the safe.
GapSlide coldFrame() {
    return GapSlide(
        {.links = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9}, {4, 8}, {5, 7, 9}, {6, 8}},
         .start = {1, 2, 3, 7, 4, 5, 9, 8, 6},
         .goal = inOrder(9),
         .gap = 9},
        {.tile = "i", .glow = {.blur = 10}, .clicks = true});
}

// The scent organ gives up its matches when its four essence bottles are pressed in the order of the formula card.
PressSequence scentOrgan() {
    return PressSequence({4, {2, 4, 1, 3}}, {.clicks = true, .refusesWrong = true});
}

// The secateurs cut the wreath's twine and the roses, in either order: they come back from the first cut, and are
// spent by the second.
Statement cutBySecateurs(Statement screen, std::string flag, Item gives, int hint) {
    return screen.lend(secateurs, std::move(flag))
        .usesUp(secateurs, secateursDone)
        .gives(gives)
        .hint(hint, secateurs.flag);
}

std::vector<Screen> screens() {
    return {
        // The perfume shop
        scene("main1").leadsTo("main2", "i1_hit").leadsTo("main3", "i6_hit").onShow(remark("pop1", "pop1_over")),
        closeUp("zoom1", "main1").marks("clue_saw1"),
        closeUp("zoom2", "main1", "m1zoom2")
            .lock({{4, 7, 2}, "clue_saw1", "puz1_Corrected", "lock1"})
            .sound("qo4drawer")
            .gives(distilleryKey)
            .hint(1),
        closeUp("zoom3", "main1").lying(formulaBook, "m1zoom3"),
        innerView("iner1", formulaBook).marks("clue_saw3"),
        closeUp("zoom4", "main1"),
        closeUp("zoom5", "main1").marks("clue_saw2"),
        closeUp("zoom6", "main1", "m1zoom6")
            .lock({{9, 1, 6}, "clue_saw2", "puz2_Corrected", "lock2"})
            .gives(atomiser)
            .hint(2),
        // The wreath's parcel holds the cold frame's crank.
        cutBySecateurs(closeUp("zoom7", "main1", "m1zoom7"), "i4_hit", crank, 3),
        closeUp("zoom8", "main1", "m1zoom8")
            .drop(distilleryKey, "i1_hit")
            .hint(4, distilleryKey.flag)
            .jumps({"main1"})
            .closedWhen("i1_hit"),
        closeUp("zoom9", "main1", "m1zoom9")
            .drop(glasshouseKey, "i6_hit")
            .hint(5, glasshouseKey.flag)
            .jumps({"main1"})
            .closedWhen("i6_hit"),
        // The emerald is set back only once the perfumer's own ledger has shown that it is the necklace's.
        closeUp("zoom10", "main1", "m1zoom10")
            .drop(emerald, "i14_hit")
            .waitsForClue("ledger_saw")
            .hint(6, Needs{emerald.flag, "ledger_saw"})
            .lasts(30)
            .endsLevel(600ms),

        // The distillery
        scene("main2").leadsTo("main1"),
        closeUp("zoom11", "main2", "m2zoom11")
            .lock({{2, 5, 1, 4}, "clue_saw3", "puz3_Corrected", "lock3"})
            .sound("qo4cupboard")
            .gives(stopper)
            .hint(7),
        // The still is run in three deeds: filled with roses, its fire lit, and its essence drawn into the atomiser.
        closeUp("zoom12", "main2", "m2zoom12")
            .shows("m2zoom12.fire", "i8_hit")
            .drop(roses, "i7_hit")
            .hint(8, roses.flag)
            .drop(matches, "i8_hit")
            .hint(9, matches.flag)
            .drop(atomiser, "i3_hit")
            .hint(10, atomiser.flag)
            .gives(scent),
        closeUp("zoom13", "main2", "m2zoom13")
            .drop(stopper, "i5_hit")
            .hint(11, stopper.flag)
            .puzzle(stopperTray(), {.solved = "puz4_Corrected", .reset = "btnrest"})
            .sound(click)
            .gives(glasshouseKey)
            .hint(12)
            .onShow(trayWantsItsStopper),
        closeUp("zoom14", "main2").marks("clue_saw4"),
        closeUp("zoom15", "main2", "m2zoom15")
            .puzzle(scentOrgan(), {.solved = "puz5_Corrected", .clue = "clue_saw4"})
            .sound("qo4cupboard")
            .gives(matches)
            .hint(13),
        closeUp("zoom16", "main2"),

        // The rose glasshouse
        scene("main3").leadsTo("main1"),
        closeUp("zoom17", "main3").lying(notebook, "m3zoom17"),
        innerView("iner3", notebook).marks("clue_saw5"),
        closeUp("zoom18", "main3", "m3zoom18")
            .lock({{3, 5, 2}, "clue_saw5", "puz6_Corrected", "lock4"})
            .sound("qo4drawer")
            .gives(secateurs)
            .hint(14),
        cutBySecateurs(closeUp("zoom22", "main3", "m3zoom22"), "i4_hit2", roses, 15),
        // The blotter shows nothing until the still's scent brings up its ink, which then stays.
        closeUp("zoom20", "main3", "m3zoom20")
            .shows("m3zoom20.clue", "i9_hit")
            .drop(scent, "i9_hit")
            .sets("clue_saw6")
            .hint(16, scent.flag),
        closeUp("zoom23", "main3", "m3zoom23")
            .lock({{4, 1, 6, 3}, "clue_saw6", "puz8_Corrected", "lock5"})
            .gives(jewelBox)
            .hint(17),
        innerView("iner4", jewelBox, "iner4mc")
            .click("box_clicked")
            .sound("")
            .gives(emerald)
            .usesUp(jewelBox, emerald.flag),
        closeUp("zoom19", "main3", "m3zoom19")
            .drop(crank, "i11_hit")
            .hint(18, crank.flag)
            .puzzle(coldFrame(), {.solved = "puz7_Corrected", .reset = "btnrest"})
            .sound(slide)
            .hint(19)
            .closedWhen("puz7_Corrected"),
        // Behind the painted frame, the perfumer keeps his ledger.
        closeUp("zoom21", "main3").lying(ledger, "m3zoom21").shownWhen("puz7_Corrected"),
        innerView("iner2", ledger).marks("ledger_saw"),
    };
}

}  // namespace

Room room() {
    return {.number = 4,
            .saveFile = "qo1_04.conf",
            .options = infoPanelOptions({.click = click,
                                         .collect = "qo4itemcollect",
                                         .move = "qo4arrowsnd",
                                         .slide = slide,
                                         .cupboard = "qo4cupboard",
                                         .drawer = "qo4drawer"},
                                        "qo4_tweenMc1"),
            .screens = screens()};
}

}  // namespace vantorels::levels::qo::level04
