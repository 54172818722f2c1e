#include "levels/qo/level09/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"

namespace vantorels::levels::qo::level09 {
namespace {

constexpr const char* slideSound = "qo9slide";  // as numberedOptions names it
// The organ's fuse lights the hall: until then the auditorium and every close-up of it lie in the dark.
constexpr const char* hallLit = "i7_hit";
// The premiere's reel has run through the projector, and come back.
constexpr const char* filmRun = "i8_hit";

// The organ's four stops, each pulled out to one of four marks; a stop drags its neighbours one mark along with it.
CoupledDials organStops() {
    return CoupledDials({.groups = {{1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4}},
                         .values = {4, 4, 4, 4},
                         .start = Layout(4, 1),
                         .goal = {3, 1, 2, 4}},
                        {.clicks = true});
}

// Two turning wheels of six reels that share their top and bottom spindles: copper reels belong round the left
// wheel, silver round the right, and the two gilded ones where the wheels meet.
RingTurn reelRack() {
    return RingTurn({.rings = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 3, 2}},
                     .start = {1, 1, 3, 2, 2, 3, 2, 2, 1, 1},
                     .goal = {1, 3, 3, 1, 1, 1, 2, 2, 2, 2}},
                    "n", {.tile = "i", .clicks = true});
}

// The lantern slide of the booth's cabinet, in nine squares; any two change places.
Swap slideCabinet() {
    return Swap({.start = {7, 6, 3, 8, 5, 2, 1, 4, 9}, .goal = inOrder(9)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .clicks = true, .tapAgainCancels = true});
}

std::vector<Screen> screens() {
    return {
        // The auditorium, dark until the organ's fuse is in; its doors to the foyer are bolted on the far side.
        scene("main2")
            .leadsTo("main3", "i1_hit")
            .leadsTo("main1", "bolt_drawn")
            .hides("dark", hallLit)
            .onShow(remark("pop1", "pop1_over")),
        closeUp("zoom23", "main2").lying(fuse, "m2zoom23").hides("dark", hallLit),
        closeUp("zoom14", "main2", "m2zoom14")
            .drop(fuse, hallLit)
            .hint(1)
            // The music on its stand shows the marks; stops pulled right open the organ even before it has been read.
            .puzzle(organStops(), {.solved = "puz4_Corrected", .anyTime = true, .goalFound = "clue_saw4"})
            .sound("qo9cupboard")
            .gives(brassKey)
            .hint(2)
            .hides("dark", hallLit),
        closeUp("zoom15", "main2").marks("clue_saw4").hides("dark", hallLit),
        closeUp("zoom8", "main2", "m2zoom8")
            .drop(brassKey, "i1_hit")
            .hint(3, brassKey.flag)
            .jumps({"main2"})
            .closedWhen("i1_hit")
            .hides("dark", hallLit),
        closeUp("zoom13", "main2", "m2zoom13")
            .drop(crowbar, "i6_hit")
            .gives(filmCan)
            .hint(4, crowbar.flag)
            .hides("dark", hallLit),
        closeUp("zoom12", "main2", "m2zoom12")
            .lock({{6, 3, 1, 4}, "clue_saw6", "puz3_Corrected", "lock3"})
            .sound("qo9cupboard")
            .gives(screwdriver)
            .hint(5)
            .hides("dark", hallLit),
        closeUp("zoom16", "main2").marks("clue_saw2").hides("dark", hallLit),

        // The projection booth, up the iron ladder behind the screen
        scene("main3").leadsTo("main2").leadsTo("main1", "i4_hit"),
        closeUp("zoom17", "main3").lying(crowbar, "m3zoom17"),
        // Once its reels stand right the rack's panel swings open on the tallies that open the strongbox.
        closeUp("zoom22", "main3", "m3zoom22")
            .puzzle(reelRack(), {.solved = "puz5_Corrected", .reset = "btnrest"})
            .sound(slideSound)
            .hint(6),
        closeUp("zoom18", "main3", "m3zoom18")
            .lock({{3, 5, 2}, "puz5_Corrected", "puz6_Corrected", "lock4"})
            .sound("qo9drawer")
            .gives(lens)
            .hint(7),
        // The projector throws nothing until its lens is in and the premiere's reel runs through its gate; then its
        // beam shows the stage cupboard's shapes on the test card, and goes on showing them. The reel comes back.
        closeUp("zoom20", "main3", "m3zoom20")
            .shows("m3zoom20.clue", "i8_hit")
            .drop(lens, "i10_hit")
            .hint(8, lens.flag)
            .lend(filmCan, filmRun)
            .sets("clue_saw6")
            .hint(9, filmCan.flag),
        closeUp("zoom9", "main3", "m3zoom9")
            .drop(screwdriver, "i4_hit")
            .hint(10, screwdriver.flag)
            .jumps({"main3"})
            .closedWhen("i4_hit"),
        closeUp("zoom19", "main3", "m3zoom19")
            .drop(slide, "i12_hit")
            .hint(11, slide.flag)
            .puzzle(slideCabinet(), {.solved = "puz7_Corrected", .reset = "btnrest"})
            .sound(slideSound)
            .hint(12)
            .closedWhen("puz7_Corrected"),
        closeUp("zoom21", "main3", "m3zoom21")
            .lock({{5, 2, 6, 3}, Needs{"clue_saw3", "clue_saw7"}, "puz8_Corrected", "lock5"})
            .gives(velvetBox)
            .hint(13)
            .shownWhen("puz7_Corrected"),
        innerView("iner4", velvetBox, "iner4mc")
            .click("box_clicked")
            .sound("")
            .gives(sphinx)
            .usesUp(velvetBox, sphinx.flag),

        // The foyer, down the booth's stair
        // Its way back is the stair up to the booth, by which it is first come to.
        scene("main1", "main3").leadsTo("main3").leadsTo("main2", "bolt_drawn"),
        closeUp("zoom1", "main1", "m1zoom1")
            .click("bolt_drawn")
            .sound("qo9drawer")
            .jumps({"main1"})
            .closedWhen("bolt_drawn"),
        // The safe's word is begun in the programme and ended on the poster.
        closeUp("zoom3", "main1").lying(programme, "m1zoom3"),
        innerView("iner1", programme).marks("clue_saw3"),
        closeUp("zoom5", "main1").marks("clue_saw7"),
        closeUp("zoom4", "main1").lying(logbook, "m1zoom4"),
        innerView("iner3", logbook).marks("clue_saw1"),
        closeUp("zoom2", "main1", "m1zoom2")
            .lock({{2, 9, 6}, "clue_saw1", "puz1_Corrected", "lock1"})
            .sound("qo9drawer")
            .gives(scissors)
            .hint(14),
        // The reel, run and rewound, is cut open on the cloakroom ticket taped inside its can. The taped can is for
        // the projector first: its tape becomes the scissors' place only once the reel has run, so that the view
        // never sends the player after scissors while the reel is still to be shown.
        innerView("iner2", filmCan, "iner2mc")
            .awaits(filmRun)
            .drop(scissors, "i5_hit")
            .gives(stub)
            .usesUp(filmCan, stub.flag)
            .hint(19, scissors.flag),
        closeUp("zoom6", "main1", "m1zoom6")
            .lock({{6, 8, 10}, "clue_saw2", "puz2_Corrected", "lock2"})
            .gives(cloakroomKey)
            .hint(15),
        closeUp("zoom7", "main1", "m1zoom7")
            .drop(cloakroomKey, "i9_hit")
            .hint(16, cloakroomKey.flag)
            .drop(stub, "i3_hit")
            .gives(slide)
            .hint(17, stub.flag),
        closeUp("zoom10", "main1", "m1zoom10").drop(sphinx, "i14_hit").hint(18, sphinx.flag).lasts(30).endsLevel(600ms),
        closeUp("zoom11", "main1"),

    };
}

}  // namespace

Room room() {
    return {.number = 9, .saveFile = "qo1_09.conf", .options = numberedOptions(9), .screens = screens()};
}

}  // namespace vantorels::levels::qo::level09
