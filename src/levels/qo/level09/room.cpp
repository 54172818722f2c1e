#include "levels/qo/level09/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/peg_jump.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"
#include "levels/qo/level09/reel_rack.h"

namespace vantorels::levels::qo::level09 {
namespace {

constexpr const char* click = "qo9click";
constexpr const char* slideSound = "qo9slide";

// The lantern slide of the booth's cabinet, in nine squares; any two change places.
Swap slideCabinet() {
    return Swap({.start = {7, 6, 3, 8, 5, 2, 1, 4, 9}, .goal = inOrder(9)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .clicks = true, .tapAgainCancels = true});
}

// The organ's four stop keys, pressed in the order of the music on its stand.
PressSequence organStops() {
    return PressSequence({4, {3, 1, 4, 2}}, {.clicks = true, .refusesWrong = true});
}

std::vector<Screen> screens() {
    return {
        // The foyer
        scene("main1").leadsTo("main2", "i1_hit").leadsTo("main3", "i9_hit").onShow(remark("pop1", "pop1_over")),
        closeUp("zoom1", "main1").marks("clue_saw1"),
        closeUp("zoom2", "main1", "m1zoom2")
            .lock({{2, 9, 6}, "clue_saw1", "puz1_Corrected", "lock1"})
            .sound("qo9drawer")
            .gives(brassKey)
            .hint(1),
        closeUp("zoom3", "main1").lying(programme, "m1zoom3"),
        closeUp("zoom4", "main1").lying(stub, "m1zoom4"),
        closeUp("zoom5", "main1").marks("clue_saw2"),
        closeUp("zoom6", "main1", "m1zoom6")
            .lock({{6, 8, 10}, "clue_saw2", "puz2_Corrected", "lock2"})
            .gives(scissors)
            .hint(2),
        closeUp("zoom7", "main1", "m1zoom7").drop(stub, "i3_hit").gives(screwdriver).hint(3, stub.flag),
        closeUp("zoom8", "main1", "m1zoom8")
            .drop(brassKey, "i1_hit")
            .hint(4, brassKey.flag)
            .jumps({"main1"})
            .closedWhen("i1_hit"),
        closeUp("zoom9", "main1", "m1zoom9")
            .drop(boothKey, "i9_hit")
            .hint(5, boothKey.flag)
            .jumps({"main1"})
            .closedWhen("i9_hit"),
        closeUp("zoom10", "main1", "m1zoom10").drop(sphinx, "i14_hit").hint(6, sphinx.flag).lasts(30).endsLevel(600ms),
        closeUp("zoom11", "main1"),

        // The auditorium
        scene("main2").leadsTo("main1"),
        closeUp("zoom12", "main2", "m2zoom12")
            .lock({{5, 2, 6, 3}, "clue_saw3", "puz3_Corrected", "lock3"})
            .sound("qo9cupboard")
            .gives(crowbar)
            .hint(7),
        closeUp("zoom13", "main2", "m2zoom13").drop(crowbar, "i6_hit").gives(fuse).hint(8, crowbar.flag),
        closeUp("zoom14", "main2", "m2zoom14")
            .drop(screwdriver, "i4_hit")
            .hint(9, screwdriver.flag)
            .drop(fuse, "i7_hit")
            .hint(10, fuse.flag)
            .puzzle(organStops(), {.solved = "puz4_Corrected", .clue = "clue_saw4"})
            .sound("qo9cupboard")
            .gives(filmCan)
            .hint(11),
        closeUp("zoom15", "main2").marks("clue_saw4"),
        closeUp("zoom16", "main2"),

        // The projection booth
        scene("main3").leadsTo("main1"),
        closeUp("zoom17", "main3").lying(logbook, "m3zoom17"),
        closeUp("zoom18", "main3", "m3zoom18")
            .lock({{3, 5, 2}, "clue_saw5", "puz6_Corrected", "lock4"})
            .sound("qo9drawer")
            .gives(slide)
            .hint(13),
        closeUp("zoom19", "main3", "m3zoom19")
            .drop(slide, "i12_hit")
            .hint(14, slide.flag)
            .puzzle(slideCabinet(), {.solved = "puz7_Corrected", .reset = "btnrest"})
            .sound(slideSound)
            .hint(15)
            .closedWhen("puz7_Corrected"),
        // The projector throws nothing readable until its lens is in; then its beam shows the safe's symbols on the
        // wall, and goes on showing them.
        closeUp("zoom20", "main3", "m3zoom20")
            .shows("m3zoom20.clue", "i10_hit")
            .drop(lens, "i10_hit")
            .sets("clue_saw6")
            .hint(16, lens.flag),
        closeUp("zoom21", "main3", "m3zoom21")
            .lock({{6, 3, 1, 4}, "clue_saw6", "puz8_Corrected", "lock5"})
            .gives(velvetBox)
            .hint(17)
            .shownWhen("puz7_Corrected"),
        closeUp("zoom22", "main3", "m3zoom22")
            .puzzle(PegJump(reelRack(), {.tile = "i", .glow = {.blur = 10}, .clicks = true}),
                    {.solved = "puz5_Corrected", .reset = "btnrest"})
            .sound(slideSound)
            .gives(lens)
            .hint(12),

        // What the things in the inventory hold
        innerView("iner1", programme).marks("clue_saw3"),
        innerView("iner2", filmCan, "iner2mc")
            .drop(scissors, "i5_hit")
            .gives(boothKey)
            .usesUp(filmCan, boothKey.flag)
            .hint(18, scissors.flag),
        innerView("iner3", logbook).marks("clue_saw5"),
        innerView("iner4", velvetBox, "iner4mc")
            .click("box_clicked")
            .sound("")
            .gives(sphinx)
            .usesUp(velvetBox, sphinx.flag),
    };
}

}  // namespace

PegJumpRules reelRack() {
    // Sixteen spindles in four rows of four, numbered row by row. A reel jumps along a row or a column over its
    // neighbour onto the empty spindle beyond, and the reel jumped over comes off.
    const auto at = [](int column, int row) { return row * 4 + column + 1; };
    std::vector<PegJumpRules::Jump> jumps;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (column + 2 < 4) {
                jumps.push_back({at(column, row), at(column + 1, row), at(column + 2, row)});
                jumps.push_back({at(column + 2, row), at(column + 1, row), at(column, row)});
            }
            if (row + 2 < 4) {
                jumps.push_back({at(column, row), at(column, row + 1), at(column, row + 2)});
                jumps.push_back({at(column, row + 2), at(column, row + 1), at(column, row)});
            }
        }
    }
    Layout start(16, Spindle);
    for (const int reel : {2, 6, 9, 12, 14}) start[reel - 1] = Reel;
    Layout goal(16, Spindle);
    goal[gildedSpindle - 1] = Reel;
    return {.jumps = jumps, .start = start, .goals = {goal}, .hole = Spindle};
}

Room room() {
    Options options = standardOptions({.click = click,
                                       .collect = "qo9itemcollect",
                                       .move = "qo9arrowsnd",
                                       .slide = slideSound,
                                       .cupboard = "qo9cupboard",
                                       .drawer = "qo9drawer"},
                                      "qo9_tweenMc1");
    options.names = {.reward = "oc"};
    options.puzzleButtons = BeforeTheClue::None;
    options.infoPanel = true;
    options.soundShutsMenu = true;
    return {.number = 9, .saveFile = "qo1_09.conf", .options = std::move(options), .screens = screens()};
}

}  // namespace vantorels::levels::qo::level09
