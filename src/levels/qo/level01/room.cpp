#include "levels/qo/level01/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"
#include "levels/qo/framework/statements.h"

namespace vantorels::levels::qo::level01 {
namespace {

constexpr const char* slide = "qo1slide";

// Nine lot crates on the porters' rack, to stand in the order of their numbers. An arrow at the end of a row moves its
// crates one place on to the right, one below a column moves them one place down; three moves undo the start.
Shift crateRack() {
    return Shift({.columns = 3, .start = {5, 3, 1, 4, 9, 6, 8, 2, 7}, .goal = inOrder(9)},
                 {.names = {{ShiftRules::Way::Right, "r"}, {ShiftRules::Way::Down, "d"}}},
                 {.tile = "i", .clicks = true});
}

// The stained glass of the office's cabinet, in nine panes; any two change places.
Swap stainedGlass() {
    return Swap({.start = {4, 2, 7, 1, 9, 6, 3, 8, 5}, .goal = inOrder(9)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .clicks = true, .tapAgainCancels = true});
}

// The porter's locker opens to the bids of the last sale: its four paddles pressed in the order of the chalkboard.
PressSequence paddleLocker() {
    return PressSequence({4, {2, 4, 1, 3}}, {.clicks = true, .refusesWrong = true});
}

std::vector<Screen> screens() {
    return {
        // The saleroom
        scene("main1").leadsTo("main2", "i1_hit").leadsTo("main3", "i9_hit").onShow(remark("pop1", "pop1_over")),
        closeUp("zoom1", "main1").marks("clue_saw1"),
        closeUp("zoom2", "main1", "m1zoom2")
            .lock({{5, 8, 3}, "clue_saw1", "puz1_Corrected", "lock1"})
            .sound("qo1drawer")
            .gives(storeKey)
            .hint(1),
        closeUp("zoom3", "main1").lying(catalogue, "m1zoom3"),
        closeUp("zoom4", "main1").lying(ticket, "m1zoom4"),
        closeUp("zoom5", "main1").marks("clue_saw2"),
        closeUp("zoom6", "main1", "m1zoom6")
            .lock({{2, 7, 10}, "clue_saw2", "puz2_Corrected", "lock2"})
            .gives(gavel)
            .hint(2),
        closeUp("zoom7", "main1", "m1zoom7").drop(ticket, "i3_hit").gives(screwdriver).hint(3, ticket.flag),
        keyedDoor("zoom8", "main1", "m1zoom8", storeKey, "i1_hit", 4),
        keyedDoor("zoom9", "main1", "m1zoom9", officeKey, "i9_hit", 5),
        setBack("zoom10", "main1", "m1zoom10", diamond, "i14_hit", 6),
        closeUp("zoom11", "main1"),

        // The porters' store
        scene("main2").leadsTo("main1"),
        closeUp("zoom12", "main2", "m2zoom12")
            .lock({{3, 1, 4, 2}, "clue_saw3", "puz3_Corrected", "lock3"})
            .sound("qo1cage")
            .gives(crowbar)
            .hint(7),
        closeUp("zoom13", "main2", "m2zoom13").drop(crowbar, "i6_hit").gives(fuse).hint(8, crowbar.flag),
        closeUp("zoom14", "main2", "m2zoom14")
            .drop(screwdriver, "i4_hit")
            .hint(9, screwdriver.flag)
            .drop(fuse, "i7_hit")
            .hint(10, fuse.flag)
            .puzzle(crateRack(), {.solved = "puz4_Corrected", .reset = "btnrest"})
            .sound(slide)
            .gives(bust)
            .hint(11),
        closeUp("zoom15", "main2").marks("clue_saw4"),
        closeUp("zoom16", "main2", "m2zoom16")
            .puzzle(paddleLocker(), {.solved = "puz5_Corrected", .clue = "clue_saw4"})
            .sound("qo1cage")
            .gives(lens)
            .hint(12),

        // The auctioneer's office
        scene("main3").leadsTo("main1"),
        closeUp("zoom17", "main3").lying(ledger, "m3zoom17"),
        closeUp("zoom18", "main3", "m3zoom18")
            .lock({{4, 2, 5}, "clue_saw5", "puz6_Corrected", "lock4"})
            .sound("qo1drawer")
            .gives(glassPane)
            .hint(13),
        closeUp("zoom19", "main3", "m3zoom19")
            .drop(glassPane, "i12_hit")
            .hint(14, glassPane.flag)
            .puzzle(stainedGlass(), {.solved = "puz7_Corrected", .reset = "btnrest"})
            .sound(slide)
            .hint(15)
            .closedWhen("puz7_Corrected"),
        // The plate is engraved too finely to read; under the lens its gems stand out, and stay so.
        closeUp("zoom20", "main3", "m3zoom20")
            .shows("m3zoom20.clue", "i10_hit")
            .drop(lens, "i10_hit")
            .sets("clue_saw6")
            .hint(16, lens.flag),
        closeUp("zoom21", "main3", "m3zoom21")
            .lock({{2, 5, 1, 3}, "clue_saw6", "puz8_Corrected", "lock5"})
            .gives(jewelCase)
            .hint(17)
            .shownWhen("puz7_Corrected"),

        // What the things in the inventory hold
        innerView("iner1", catalogue).marks("clue_saw3"),
        innerView("iner2", bust, "iner2mc")
            .drop(gavel, "i5_hit")
            .gives(officeKey)
            .usesUp(bust, officeKey.flag)
            .hint(18, gavel.flag),
        innerView("iner3", ledger).marks("clue_saw5"),
        innerView("iner4", jewelCase, "iner4mc")
            .click("box_clicked")
            .sound("")
            .gives(diamond)
            .usesUp(jewelCase, diamond.flag),
    };
}

}  // namespace

Room room() {
    return {.number = 1, .saveFile = "qo1_1.conf", .options = numberedOptions(1, "cage"), .screens = screens()};
}

}  // namespace vantorels::levels::qo::level01
