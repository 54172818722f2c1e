#include "levels/pd/level02/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::pd::level02 {
namespace {

// The auctioneer's bells, rung in the order of the night's lots.
PressSequence auctionBells() {
    return PressSequence({.buttons = 5, .answer = {4, 2, 5, 1, 3}}, {.feedback = PressStyle::Feedback::Glows});
}

// Each of the compressor's three valves turns two of its gauges on by a step.
CoupledDials compressorValves() {
    return CoupledDials(
        {.groups = {{1, 2}, {2, 3}, {1, 3}}, .values = {6, 6, 6}, .start = {1, 1, 1}, .goal = {4, 4, 3}});
}

// The liner in the auctioneer's painting, cut into twelve; next to each other only in a row or a column.
Swap linerPainting() {
    return Swap({.links = gridLinks(4, 3), .start = {5, 2, 3, 8, 1, 7, 6, 4, 9, 10, 12, 11}, .goal = inOrder(12)},
                {.moveTime = 400ms});
}

std::vector<Screen> screens() {
    return {
        // The fish market
        scene("main2")
            .leadsTo("main4", "officedoor_open")
            .leadsTo("main3", "colddoor_open")
            .shows("coldlamp", "compressor_off"),
        closeUp("zoom1", "main2").lying(icePick, "pick"),
        closeUp("zoom18", "main2").lying(gaffHook, "gaff"),
        closeUp("zoom3", "main2").marks("slate_seen"),
        closeUp("zoom4", "main2", "tillmc")
            .lock({.answer = {3, 6, 1, 4}, .clue = "slate_seen", .solved = "till_open"})
            .gives(postcard)
            .hint(1),
        closeUp("zoom2", "main2", "icemc").drop(icePick, "ice_broken").gives(officeKey).hint(2),
        closeUp("zoom6", "main2", "officedoor")
            .drop(officeKey, "officedoor_open")
            .hint(3)
            .leadsTo("main4", "officedoor_open")
            .closedWhen("officedoor_open"),
        closeUp("zoom5", "main2", "lecternmc")
            .puzzle(auctionBells(), {.solved = "bells_rung", .clue = "lots_seen"})
            .gives(crowbar)
            .hint(4),
        closeUp("zoom7", "main2", "compressormc")
            .drop(fuse, "compressor_on")
            .hint(5)
            .puzzle(compressorValves(), {.solved = "compressor_off", .reset = "resetbtn"})
            .hint(6),
        closeUp("zoom17", "main2", "colddoor")
            .drop(valveWheel, "colddoor_open")
            .needs("compressor_off")
            .hint(7)
            .leadsTo("main3", "colddoor_open")
            .closedWhen("colddoor_open")
            .shows("coldlamp", "compressor_off"),

        // The auctioneer's office
        scene("main4").leadsTo("main2"),
        closeUp("zoom8", "main4").lying(catalogue, "book"),
        closeUp("zoom13", "main4").lying(receipt, "slip"),
        closeUp("zoom9", "main4", "safemc")
            .lock({.answer = {8, 2, 6, 10}, .clue = "receipt_read", .solved = "safe_open"})
            .gives(fuse)
            .hint(8),
        closeUp("zoom10", "main4").marks("tides_seen"),
        closeUp("zoom11", "main4", "cabinetmc")
            .lock({.answer = {2, 7, 5}, .clue = "tides_seen", .solved = "cabinet_open"})
            .gives(valveWheel)
            .hint(9),
        closeUp("zoom12", "main4", "paintingmc")
            .puzzle(linerPainting(), {.solved = "painting_whole", .clue = "postcard_seen", .reset = "resetbtn"})
            .gives(scraper)
            .usesUp(postcard)
            .hint(10),

        // The cold store
        scene("main3").leadsTo("main2"),
        closeUp("zoom14", "main3", "frostmc").drop(scraper, "frost_scraped").hint(11),
        // The gaff pulls the crate off the high shelf onto the floor: the store is shown, where it now lies.
        closeUp("zoom16", "main3", "shelfmc")
            .drop(gaffHook, "crate_down")
            .hint(12)
            .jumps({.to = "main3"})
            .closedWhen("crate_down"),
        closeUp("zoom15", "main3", "cratemc")
            .drop(crowbar, "crate_prised")
            .hint(13)
            .lock({.answer = {5, 1, 4}, .clue = "frost_scraped", .solved = "silver_found"})
            .hint(14)
            .endsLevel(1500ms)
            .shownWhen("crate_down"),

        innerView("iner1", catalogue).marks("lots_seen"),
        innerView("iner2", postcard).marks("postcard_seen"),
        innerView("iner3", receipt).marks("receipt_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 2, .saveFile = "pd2.conf", .options = standardOptions(true), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level02
