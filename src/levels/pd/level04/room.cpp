#include "levels/pd/level04/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/press_sequence.h"

namespace vantorels::levels::pd::level04 {
namespace {

// The dock workers' brass check tokens hang face to the wall; two of one gang leave the board together.
PairMatch checkTokens() {
    return PairMatch({.groups = {{1, 5}, {2, 7}, {3, 8}, {4, 6}}});
}

// Eight plates of the trawler's side and a gap; slid back into place they show her name and draught marks.
GapSlide hullPlates() {
    return GapSlide({.links = gridLinks(3, 3), .start = {2, 5, 4, 8, 7, 3, 1, 6, 9}, .goal = inOrder(9), .gap = 9},
                    {.moveTime = 350ms});
}

// The ballast valves of the hold, opened in the order of the shipwright's drawing, drain its bilge.
PressSequence ballastValves() {
    return PressSequence({.buttons = 4, .answer = {2, 4, 1, 3}},
                         {.feedback = PressStyle::Feedback::Latches, .refusesWrong = true});
}

std::vector<Screen> screens() {
    return {
        // The dock floor
        scene("main1").leadsTo("main2", "hoist_up"),
        closeUp("zoom1", "main1").lying(wrench, "spanner"),
        closeUp("zoom2", "main1", "cupboardmc")
            .drop(wrench, "cupboard_open")
            .gives(pumpLog, "mc1")
            .gives(blueprint, "mc2")
            .hint(1),
        closeUp("zoom4", "main1", "tokensmc")
            .puzzle(checkTokens(), {.solved = "tokens_matched", .reset = "resetbtn"})
            .gives(hoistKey)
            .hint(2),
        closeUp("zoom3", "main1", "hoistmc")
            .drop(hoistKey, "hoist_on")
            .hint(3)
            .lock({.answer = {3, 6, 2, 7}, .clue = "log_read", .solved = "hoist_up"})
            .hint(4)
            .leadsTo("main2", "hoist_up")
            .closedWhen("hoist_up"),
        closeUp("zoom5", "main1").lying(airHose, "hose"),
        closeUp("zoom6", "main1").marks("stencils_seen"),

        // The scaffold along the hull
        scene("main2").leadsTo("main1").leadsTo("main3", "patch_off").shows("airline", "air_on"),
        closeUp("zoom11", "main2").lying(fuse, "fusemc"),
        closeUp("zoom12", "main2").lying(lantern, "lamp"),
        closeUp("zoom10", "main2", "compressormc")
            .drop(fuse, "compressor_fused")
            .hint(5)
            .drop(airHose, "air_on")
            .hint(6),
        closeUp("zoom8", "main2", "platesmc")
            .puzzle(hullPlates(), {.solved = "plates_aligned", .reset = "resetbtn"})
            .hint(7),
        closeUp("zoom7", "main2", "toolboxmc")
            .lock({.answer = {4, 1, 5, 3}, .clue = "plates_aligned", .solved = "toolbox_open"})
            .gives(rivetGun)
            .hint(8),
        closeUp("zoom9", "main2", "patchmc")
            .drop(rivetGun, "patch_off")
            .needs("air_on")
            .hint(9)
            .leadsTo("main3", "patch_off")
            .closedWhen("patch_off")
            .shows("airline", "air_on"),

        // The ship's hold
        scene("main3")
            .leadsTo("main2")
            .hides("dark", "hold_lit")
            .shows("glow", "hold_lit")
            .hides("bilge", "bilge_drained"),
        closeUp("zoom13", "main3", "hookmc").drop(lantern, "hold_lit").hint(10).shows("glow", "hold_lit"),
        closeUp("zoom14", "main3", "cratemc")
            .lock({.answer = {2, 5, 1}, .clue = "stencils_seen", .solved = "crate_open"})
            .gives(crowbar, "mc1")
            .gives(workOrder, "mc2")
            .hint(11)
            .shownWhen("hold_lit"),
        closeUp("zoom15", "main3", "valvesmc")
            .puzzle(ballastValves(), {.solved = "bilge_drained", .clue = "plan_read", .reset = "resetbtn"})
            // All four valves stand open, their lamps lit, a moment before the panel opens on the bilge running away
            // and the hold is seen drained.
            .after(1000ms)
            .hint(12)
            .shownWhen("hold_lit"),
        closeUp("zoom16", "main3", "bottommc")
            .drop(crowbar, "boards_up")
            .needs("bilge_drained")
            .hint(13)
            .lock({.answer = {8, 3, 10, 5}, .clue = "order_read", .solved = "cargo_found"})
            .hint(14)
            .endsLevel(1500ms)
            .shownWhen("hold_lit")
            .hides("bilge", "bilge_drained"),

        innerView("iner1", pumpLog).marks("log_read"),
        innerView("iner2", workOrder).marks("order_read"),
        innerView("iner3", blueprint).marks("plan_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 4, .saveFile = "pd4.conf", .options = standardOptions(false), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level04
