#include "levels/hv/level07/room.h"

#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::hv::level07 {
namespace {

// The going train of the tower clock: three wheels in a row, each meshing with the next at two teeth. Every wheel
// carries pins of its own metal, and the two where wheels mesh are the middle wheel's. A button turns its wheel by a
// tooth, and carries along the pins that sit where it meshes. Four turns undo the start.
RingTurn goingTrain() {
    return RingTurn({.rings = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 3, 2}, {11, 12, 13, 14, 9, 8}},
                     .start = {2, 2, 1, 1, 1, 2, 2, 3, 2, 1, 3, 3, 3, 2},
                     .goal = {1, 2, 2, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}},
                    "turn", {.tile = "i"});
}

// The setting dials of the tower's four faces. Each crank turns the hands of two neighbouring faces by an hour, the
// last crank the west face alone; all four are to stand at eleven, the hour the clock stopped on the night he died.
CoupledDials towerFaces() {
    return CoupledDials({.groups = {{1, 2}, {2, 3}, {3, 4}, {4}},
                         .values = {12, 12, 12, 12},
                         .start = {9, 8, 7, 7},
                         .goal = {11, 11, 11, 11}},
                        {.clicks = true, .refusesAfter = 1500ms});
}

// The nursery frieze, six panels of a procession of animals, hung out of order: any two change places.
Swap nurseryFrieze() {
    return Swap({.start = {3, 5, 1, 6, 2, 4}, .goal = inOrder(6)}, {.tile = "i",
                                                                    .restTime = 300ms,
                                                                    .glow = {.color = movie::rgb(0xFFD860), .blur = 14},
                                                                    .lift = 1.1,
                                                                    .tapAgainCancels = true});
}

std::vector<Screen> screens() {
    return {
        // The clock chamber
        scene("main1")
            .shows("hatchopen", "ladder_down")
            .leadsTo("main2", "ladder_down")
            .leadsTo("main3", "servants_open")
            .with("sdoor")
            .drop(servantsKey, "servants_open")
            .hint(7),
        closeUp("zoom1", "main1").marks("toolboard_seen"),
        closeUp("zoom2", "main1", "case")
            .lock({.answer = {3, 6, 1, 4}, .clue = "toolboard_seen", .solved = "case_open"})
            .gives(windingKey)
            .hint(1),
        closeUp("zoom3", "main1", "works")
            .drop(oilCan, "works_oiled")
            .hint(11)
            .sockets({inTurn({gear1, gear2, gear3, gear4}, numbered("gear", 1, 4, "_set"), "g")})
            .hint(12)
            .puzzle(goingTrain(), {.solved = "train_meshed"})
            .hint(13)
            .awaits("pendulum_hung", "clock_going")
            .gives(letter),
        closeUp("zoom4", "main1", "shaft").drop(pendulumBob, "pendulum_hung").lasts(110).keepsInput().hint(6),
        closeUp("zoom5", "main1", "faces").puzzle(towerFaces(), {.solved = "faces_set"}).gives(gear4).hint(2),
        closeUp("zoom6", "main1", "hatch").drop(windingKey, "ladder_down").hint(3).leadsTo("main2", "ladder_down"),
        innerView("iner3", letter, "lettermc").click("letter_read").sound("").gives(trapKey).hint(14),
        // The trapdoor in the boards, over the stair down the tower to the churchyard: the way on.
        closeUp("zoom16", "main1", "trap").drop(trapKey, "trap_open").hint(15).endsLevel(900ms),

        // The attic
        scene("main2").leadsTo("main1"),
        closeUp("zoom7", "main2", "frieze").puzzle(nurseryFrieze(), {.solved = "frieze_mended"}).hint(4),
        closeUp("zoom8", "main2", "trunk")
            .lock({.answer = {5, 2, 6, 1}, .clue = "frieze_mended", .solved = "trunk_open"})
            .gives(pendulumBob)
            .hint(5),
        closeUp("zoom9", "main2", "dormer")
            .lock({.answer = {7, 12, 3, 9}, .clue = "almanac_read", .solved = "dormer_open"})
            .gives(gear1)
            .hint(10),
        closeUp("zoom10", "main2").lying(servantsKey, "skey"),

        // The servants' rooms
        scene("main3").leadsTo("main1"),
        closeUp("zoom11", "main3", "box")
            .lock({.answer = {4, 8, 2, 6}, .clue = "wages_read", .solved = "box_open"})
            .gives(gear2)
            .hint(8),
        closeUp("zoom12", "main3").lying(wagesBook, "wages"),
        closeUp("zoom13", "main3").lying(almanac, "almanac"),
        closeUp("zoom14", "main3").lying(oilCan, "oilcan"),
        closeUp("zoom15", "main3", "boots").click("boot_tipped").gives(gear3).hint(9),
        innerView("iner1", wagesBook).marks("wages_read"),
        innerView("iner2", almanac).marks("almanac_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 7, .saveFile = "hv7.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level07
