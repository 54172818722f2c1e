#include "levels/pd/level01/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::pd::level01 {
namespace {

// The photograph of the watchman and his boat, torn into nine.
Swap tornPhotograph() {
    return Swap({.start = {4, 9, 2, 7, 5, 1, 3, 8, 6}, .goal = inOrder(9)}, {.moveTime = 400ms});
}

// The crane's four levers, in the order of the operator's diagram.
PressSequence craneLevers() {
    return PressSequence({.buttons = 4, .answer = {3, 1, 4, 2}}, {.feedback = PressStyle::Feedback::Latches});
}

// Eight cargo tags face down; a pair of the same port leaves the board.
PairMatch cargoTags() {
    return PairMatch({.groups = {{1, 6}, {2, 8}, {3, 5}, {4, 7}}});
}

std::vector<Screen> screens() {
    return {
        // Pier 10
        scene("main10")
            .leadsTo("main11", "hutdoor_open")
            .leadsTo("main12", "sheddoor_open")
            .hides("container", "container_lifted")
            .hides("slack", "container_lifted")
            .shows("hoisted", "container_lifted"),
        closeUp("zoom1", "main10", "carmc").click("glovebox_open").gives(torch),
        closeUp("zoom2", "main10").marks("flags_seen"),
        closeUp("zoom3", "main10", "buoymc")
            .lock({.answer = {5, 2, 7}, .clue = "flags_seen", .solved = "buoybox_open"})
            .gives(hutKey)
            .hint(1),
        closeUp("zoom4", "main10", "hutdoor")
            .drop(hutKey, "hutdoor_open")
            .hint(2)
            .leadsTo("main11", "hutdoor_open")
            .closedWhen("hutdoor_open"),
        closeUp("zoom5", "main10").lying(screwdriver, "fishbox"),
        closeUp("zoom6", "main10", "cabmc")
            .drop(craneKey, "crane_on")
            .hint(3)
            .drop(oilCan, "crane_oiled")
            .hint(4)
            .puzzle(craneLevers(), {.solved = "container_lifted", .clue = "diagram_seen", .reset = "resetbtn"})
            .hint(5),
        closeUp("zoom7", "main10", "sheddoor")
            .drop(boltCutters, "sheddoor_open")
            .hint(6)
            .leadsTo("main12", "sheddoor_open")
            .shownWhen("container_lifted")
            .closedWhen("sheddoor_open"),

        // The watch hut
        scene("main11").leadsTo("main10").shows("lamp", "hut_lit").hides("dark", "hut_lit"),
        closeUp("zoom8", "main11").lying(logbook, "book"),
        closeUp("zoom9", "main11", "drawermc")
            .lock({.answer = {2, 4, 1, 9}, .clue = "entry_read", .solved = "drawer_open"})
            .gives(fuse)
            .hint(7),
        closeUp("zoom10", "main11", "fusemc").drop(screwdriver, "fusecover_off").hint(8).drop(fuse, "hut_lit").hint(9),
        closeUp("zoom11", "main11").marks("rota_seen").shownWhen("hut_lit"),
        closeUp("zoom12", "main11", "keysmc")
            .lock({.answer = {8, 3, 11}, .clue = "rota_seen", .solved = "keybox_open"})
            .gives(craneKey)
            .hint(10),
        closeUp("zoom13", "main11", "lockermc")
            .puzzle(tornPhotograph(), {.solved = "locker_open", .clue = "photo_seen", .reset = "resetbtn"})
            .gives(boltCutters)
            .hint(11),
        closeUp("zoom14", "main11").lying(oilCan, "can").lying(photograph, "photo"),
        closeUp("zoom15", "main11").marks("diagram_seen"),

        // The customs shed
        scene("main12").leadsTo("main10"),
        closeUp("zoom16", "main12", "cornermc").drop(torch, "corner_lit").hint(12),
        closeUp("zoom17", "main12", "cratemc")
            .puzzle(cargoTags(), {.solved = "tags_matched", .reset = "resetbtn"})
            .gives(knife)
            .hint(13),
        closeUp("zoom18", "main12", "cagemc")
            .lock({.answer = {4, 7, 3}, .clue = "corner_lit", .solved = "cage_open"})
            .hint(14)
            .drop(knife, "watchman_freed")
            .hint(15)
            .endsLevel(1200ms),

        innerView("iner1", logbook).marks("entry_read"),
        innerView("iner2", photograph).marks("photo_seen"),
    };
}

}  // namespace

Room room() {
    return {.number = 1, .saveFile = "pd1.conf", .options = standardOptions(true), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level01
