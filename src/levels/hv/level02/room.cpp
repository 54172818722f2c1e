#include "levels/hv/level02/room.h"

#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::hv::level02 {
namespace {

// The plates of the china cabinet, two rows of three. A plate changes places only with one beside, above or below it.
Swap chinaPlates() {
    return Swap({.links = gridLinks(3, 2), .start = {2, 1, 3, 6, 5, 4}, .goal = inOrder(6)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .tapAgainCancels = true});
}

// The bells of the rooms, rung in the order in which the lord rang them on his last night.
PressSequence servantsBells() {
    return PressSequence({.buttons = 6, .answer = {3, 1, 5, 2}}, {.feedback = PressStyle::Feedback::Glows});
}

// The flue plates of the range: eight tiles and a gap, four moves from the goal.
GapSlide flue() {
    return GapSlide({.links = gridLinks(3, 3), .start = {1, 2, 3, 7, 4, 5, 9, 8, 6}, .goal = inOrder(9), .gap = 9},
                    {.tile = "i", .moveTime = 250ms});
}

std::vector<Screen> screens() {
    return {
        // The great hall
        scene("main1")
            .leadsTo("main2")
            .leadsTo("main3", "kitchen_open")
            .with("kdoor")
            .drop(kitchenKey, "kitchen_open")
            .hint(4),
        closeUp("zoom1", "main1").lying(walkingStick, "stick"),
        closeUp("zoom2", "main1", "clock")
            .lock({.answer = {3, 9, 6, 12}, .clue = {"menu_read", "tray_seen"}, .solved = "clock_open"})
            .gives(candle1)
            .hint(1),
        closeUp("zoom3", "main1", "candelabrum")
            .sockets({inTurn({candle1, candle2, candle3}, numbered("candle", 1, 3, "_set"), "c")})
            .gives(bellKey)
            .hint(2),
        closeUp("zoom4", "main1", "portrait").click("portrait_moved").hint(14),

        // The dining room
        scene("main2").leadsTo("main1"),
        closeUp("zoom5", "main2", "sideboard")
            .lock({.answer = {2, 5, 1, 4}, .clue = {"stilllife_seen", "portrait_moved"}, .solved = "sideboard_open"})
            .gives(candle2)
            .hint(5),
        closeUp("zoom6", "main2").marks("stilllife_seen"),
        closeUp("zoom7", "main2", "china").puzzle(chinaPlates(), {.solved = "plates_matched"}).gives(candle3).hint(6),
        closeUp("zoom8", "main2", "shelf").drop(walkingStick, "shelf_reached").gives(kitchenKey).hint(3),
        closeUp("zoom9", "main2").marks("menu_read"),

        // The kitchen
        scene("main3").leadsTo("main1"),
        closeUp("zoom10", "main3", "bells")
            .drop(bellKey, "bellcase_open")
            .hint(7)
            .puzzle(servantsBells(), {.solved = "bells_rung", .clue = "slate_read"})
            .gives(spiceBox)
            .hint(8),
        closeUp("zoom11", "main3").marks("spices_seen"),
        closeUp("zoom12", "main3", "range")
            .drop(ovenHandle, "handle_fitted")
            .hint(10)
            .puzzle(flue(), {.solved = "flue_open"})
            .gives(ledger)
            .hint(11),
        closeUp("zoom13", "main3", "dresser")
            .lock({.answer = {8, 3, 6, 1}, .clue = "ledger_read", .solved = "dresser_open"})
            .gives(stairKey)
            .hint(12),
        closeUp("zoom14", "main3").marks("slate_read"),
        closeUp("zoom16", "main3").marks("tray_seen"),
        closeUp("zoom15", "main3", "stair").drop(stairKey, "stair_open").hint(13).endsLevel(900ms),
        innerView("iner1", spiceBox, "spicemc")
            .lock({.answer = {3, 1, 4}, .clue = "spices_seen", .solved = "spicebox_open"})
            .gives(ovenHandle)
            .usesUp(spiceBox, ovenHandle.flag)
            .hint(9),
        innerView("iner2", ledger, "ledgermc").click("ledger_read").sound(""),
    };
}

}  // namespace

Room room() {
    return {.number = 2, .saveFile = "hv2.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level02
