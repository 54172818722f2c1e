#include "levels/hv/level01/room.h"

#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::hv::level01 {
namespace {

// The gatekeeper's game of patience: five pairs of cards.
PairMatch patience() {
    return PairMatch({{{1, 7}, {2, 9}, {3, 6}, {4, 10}, {5, 8}}}, {.markers = {"s"}});
}

// Two rings that cross at two places. The keys belong where they cross, the ravens round the left, the moons round
// the right; four turns undo the start.
RingTurn gateCrest() {
    return RingTurn({.rings = {{1, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 3, 10}},
                     .start = {3, 1, 1, 1, 3, 2, 2, 1, 2, 2},
                     .goal = {3, 1, 3, 1, 1, 1, 2, 2, 2, 2}},
                    "turn", {.tile = "i"});
}

// The panes of the porch's picture box: any two change places.
Swap fanlight() {
    return Swap({.start = {4, 2, 9, 1, 5, 6, 8, 7, 3}, .goal = inOrder(9)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .tapAgainCancels = true});
}

std::vector<Screen> screens() {
    return {
        // The gates
        scene("main1").leadsTo("main2").leadsTo("main3", "gate_open").with("gate").drop(gateKey, "gate_open").hint(4),
        closeUp("zoom1", "main1").marks("notice_read"),
        closeUp("zoom2", "main1", "mailbox")
            .lock({.answer = {3, 6, 1, 8}, .clue = "notice_read", .solved = "mailbox_open"})
            .gives(letter)
            .hint(1),
        closeUp("zoom3", "main1", "crest")
            .sockets({{{{leftHalf}, "halfleft_set", "h1"}, {{rightHalf}, "halfright_set", "h2"}}})
            .hint(2)
            .puzzle(gateCrest(), {.solved = "crest_turned"})
            .gives(gateKey)
            .hint(3),
        innerView("iner1", letter).marks("letter_read"),

        // The lodge
        scene("main2").leadsTo("main1"),
        closeUp("zoom4", "main2").lying(shears, "shears"),
        closeUp("zoom5", "main2", "desk")
            .lock({.answer = {7, 2, 5}, .clue = "letter_read", .solved = "desk_open"})
            .gives(matches)
            .hint(5),
        closeUp("zoom6", "main2").marks("sampler_seen"),
        closeUp("zoom7", "main2", "cupboard")
            .lock({.answer = {4, 1, 6, 2}, .clue = "sampler_seen", .solved = "cupboard_open"})
            .gives(oilCan)
            .hint(6),
        closeUp("zoom8", "main2").lying(coldLantern, "lamp"),
        innerView("iner3", coldLantern, "lampmc")
            .drop(oilCan, "lamp_filled")
            .drop(matches, "lamp_lit")
            .gives(lantern)
            .usesUp(coldLantern, lantern.flag)
            .hint(7),
        closeUp("zoom9", "main2", "cards").puzzle(patience(), {.solved = "cards_matched"}).gives(leftHalf).hint(8),
        closeUp("zoom11", "main2").lying(rightHalf, "half"),
        closeUp("zoom16", "main2"),

        // The porch
        scene("main3").leadsTo("main1"),
        closeUp("zoom10", "main3", "box").puzzle(fanlight(), {.solved = "panes_mended"}).gives(shedKey).hint(9),
        closeUp("zoom12", "main3", "shed").drop(shedKey, "shed_open").drop(lantern, "shed_lit").gives(spade).hint(10),
        closeUp("zoom13", "main3", "roses").drop(shears, "briars_cut").drop(spade, "bed_dug").gives(casket).hint(11),
        closeUp("zoom14", "main3").marks("epitaph_read"),
        closeUp("zoom15", "main3", "door").drop(skeletonKey, "door_open").hint(13).endsLevel(2500ms),
        innerView("iner2", casket, "casketmc")
            .lock({.answer = {5, 2, 8, 3}, .clue = "epitaph_read", .solved = "casket_open"})
            .gives(skeletonKey)
            .usesUp(casket, skeletonKey.flag)
            .hint(12),
    };
}

}  // namespace

Room room() {
    return {.number = 1, .saveFile = "hv1.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level01
