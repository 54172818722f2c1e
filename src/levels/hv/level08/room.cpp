#include "levels/hv/level08/room.h"

#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/shift.h"

namespace vantorels::levels::hv::level08 {
namespace {

// The burial niches of the catacombs, twelve stone plaques face to the wall: four families lie here, three to a
// family, and a plaque stays turned only once all three of its family have been found in a row.
PairMatch burialNiches() {
    return PairMatch({.groups = {{1, 6, 11}, {2, 8, 9}, {3, 7, 12}, {4, 5, 10}}}, {.markers = {"s"}});
}

// The old plan of the catacombs, a slab of eight tiles and a gap set into the floor by the stair: laid whole, its
// passages run from the stair to the chamber of the rose, whose slab then sinks. Ten moves from the start.
GapSlide catacombPlan() {
    return GapSlide({.links = gridLinks(3, 3), .start = {1, 6, 2, 5, 7, 3, 4, 8, 9}, .goal = inOrder(9), .gap = 9},
                    {.tile = "i", .moveTime = 250ms});
}

// The lid of the founder's tomb, carved with the family's arms in nine squares. An arrow at the end of a band moves its
// squares one place to the right, one under a column one place down; five moves undo the start.
Shift foundersLid() {
    return Shift({.columns = 3, .start = {5, 1, 2, 8, 6, 4, 3, 9, 7}, .goal = inOrder(9)},
                 {.names = {{ShiftRules::Way::Right, "r"}, {ShiftRules::Way::Down, "d"}}},
                 {.tile = "i", .clicks = true});
}

std::vector<Screen> screens() {
    return {
        // The churchyard
        scene("main1").leadsTo("main2", "gate_open"),
        closeUp("zoom1", "main1").marks("epitaph1_read"),
        closeUp("zoom2", "main1").marks("epitaph2_read"),
        closeUp("zoom18", "main1").marks("epitaph3_read"),
        closeUp("zoom19", "main1").marks("epitaph4_read"),
        closeUp("zoom3", "main1", "chest")
            .lock({.answer = {7, 3, 8, 9}, .clue = numbered("epitaph", 1, 4, "_read"), .solved = "chest_open"})
            .gives(spade)
            .gives(register_)
            .hint(1),
        closeUp("zoom4", "main1", "earth").drop(spade, "earth_dug").gives(boneKey).hint(2, spade.flag),
        closeUp("zoom5", "main1").marks("date1_read"),
        closeUp("zoom6", "main1").marks("date2_read"),
        closeUp("zoom7", "main1", "gate")
            .lock({.answer = {2, 7, 9, 8}, .clue = {"date1_read", "date2_read"}, .solved = "gate_open"})
            .hint(3)
            .leadsTo("main2", "gate_open"),
        innerView("iner1", register_).marks("tree_read"),

        // The mausoleum
        scene("main2").leadsTo("main1").leadsTo("main3", "stair_lit"),
        closeUp("zoom8", "main2").marks("skulls_read"),
        closeUp("zoom9", "main2", "ossuary")
            .drop(boneKey, "ossuary_unlocked")
            .hint(4, boneKey.flag)
            .lock({.answer = {5, 2, 7, 3}, .clue = "skulls_read", .solved = "ossuary_open"})
            .gives(darkLantern)
            .hint(5),
        closeUp("zoom10", "main2", "flame")
            .drop(darkLantern, "lantern_lit")
            .gives(litLantern)
            .hint(6, darkLantern.flag),
        closeUp("zoom11", "main2", "stair")
            .drop(litLantern, "stair_lit")
            .hint(7, litLantern.flag)
            .leadsTo("main3", "stair_lit"),
        closeUp("zoom12", "main2", "tomb")
            .puzzle(foundersLid(), {.solved = "lid_set"})
            .hint(8)
            .drop(ironBar, "lid_prised")
            .gives(ravenSeal)
            .hint(9, Needs{ironBar.flag}),
        closeUp("zoom13", "main2", "door")
            .sockets({.places = {{{moonSeal}, "seal1_set", "s1"},
                                 {{roseSeal}, "seal2_set", "s2"},
                                 {{batSeal}, "seal3_set", "s3"},
                                 {{ravenSeal}, "seal4_set", "s4"}},
                      .onPlace = true})
            .hint(10, Needs{moonSeal.flag, roseSeal.flag, batSeal.flag, ravenSeal.flag})
            .endsLevel(2500ms),

        // The catacombs
        scene("main3").leadsTo("main2"),
        closeUp("zoom14", "main3", "niches")
            .puzzle(burialNiches(), {.solved = "niches_matched"})
            .gives(moonSeal)
            .hint(11),
        closeUp("zoom15", "main3", "plan").puzzle(catacombPlan(), {.solved = "plan_laid"}).gives(roseSeal).hint(12),
        closeUp("zoom16", "main3", "sarcophagus")
            .lock({.answer = {4, 1, 6, 2}, .clue = "tree_read", .solved = "sarcophagus_open"})
            .gives(batSeal)
            .hint(13),
        closeUp("zoom17", "main3").lying(ironBar, "bar"),
    };
}

}  // namespace

Room room() {
    return {.number = 8, .saveFile = "hv8.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level08
