#include "levels/pd/level10/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level10/puzzles.h"

namespace vantorels::levels::pd::level10 {

// The captain's rack of port cards, face down: two from the same port come out together.
PairMatch portCards() {
    return PairMatch({.groups = {{1, 5}, {2, 7}, {3, 8}, {4, 6}}});
}

// The stack of containers on the foredeck, three bays of three. The crane lifts one and sets it down in the place of
// a neighbour, beside or above it, which takes its place; the stowage plan gives the order they should stand in.
Swap containerStack() {
    return Swap({.links = gridLinks(3, 3), .start = {2, 1, 3, 7, 6, 5, 4, 9, 8}, .goal = inOrder(9)},
                {.moveTime = 450ms});
}

// The reefer's power panel: its four switches thrown in the order of the engineer's card.
PressSequence reeferPower() {
    return PressSequence({.buttons = 4, .answer = {3, 1, 4, 2}},
                         {.feedback = PressStyle::Feedback::Latches, .refusesWrong = true});
}

namespace {

std::vector<Screen> screens() {
    return {
        // The deck under the floodlights
        scene("main3").leadsTo("main2", "cabin_open").leadsTo("main1", "hatch_open"),
        closeUp("zoom1", "main3").lying(sealCutter, "cutter"),
        closeUp("zoom2", "main3").marks("buoy_seen"),
        closeUp("zoom3", "main3", "boxmc").drop(sealCutter, "seal_cut").gives(cabinKey).hint(1),
        closeUp("zoom4", "main3", "cabindoor")
            .drop(cabinKey, "cabin_open")
            .hint(2)
            .leadsTo("main2", "cabin_open")
            .closedWhen("cabin_open"),
        closeUp("zoom5", "main3").marks("marks_seen"),
        closeUp("zoom6", "main3", "stackmc")
            .drop(craneLever, "crane_ready")
            .hint(3, craneLever.flag)
            .puzzle(containerStack(), {.solved = "stack_sorted", .clue = "plan_read", .reset = "resetbtn"})
            .gives(hatchWrench)
            .hint(4),
        closeUp("zoom7", "main3", "hatchmc")
            .drop(hatchWrench, "hatch_unbolted")
            .hint(5, hatchWrench.flag)
            .lock({.answer = {6, 2, 9, 4}, .clue = "marks_seen", .solved = "hatch_open"})
            .hint(6)
            .leadsTo("main1", "hatch_open")
            .closedWhen("hatch_open"),

        // The captain's cabin
        scene("main2").leadsTo("main3"),
        closeUp("zoom8", "main2").lying(logbook, "logbook"),
        closeUp("zoom9", "main2", "chestmc")
            .lock({.answer = {8, 3, 10, 6}, .clue = "buoy_seen", .solved = "chest_open"})
            .gives(stowagePlan)
            .hint(7),
        closeUp("zoom10", "main2", "rackmc")
            .puzzle(portCards(), {.solved = "cards_matched", .reset = "resetbtn"})
            .gives(craneLever)
            .hint(8),
        closeUp("zoom11", "main2", "deskmc").drop(deskKey, "desk_open").gives(manifest).hint(9, deskKey.flag),

        // The hold
        scene("main1").leadsTo("main3"),
        closeUp("zoom12", "main1").lying(engineCard, "card"),
        closeUp("zoom13", "main1", "cratemc")
            .lock({.answer = {4, 9, 2, 7}, .clue = "logbook_read", .solved = "crate_open"})
            .gives(deskKey)
            .hint(10),
        closeUp("zoom14", "main1", "panelmc")
            .puzzle(reeferPower(), {.solved = "power_on", .clue = "card_read", .reset = "resetbtn"})
            .gives(reeferHandle)
            .hint(11)
            .shows("powerlamp", "power_on"),
        closeUp("zoom15", "main1", "reefermc")
            .drop(reeferHandle, "handle_fitted")
            .hint(12, reeferHandle.flag)
            .lock({.answer = {5, 2, 7, 3}, .clue = "manifest_read", .solved = "reefer_open"})
            .hint(13)
            .endsLevel(1000ms)
            .shows("powerlamp", "power_on"),

        innerView("iner1", logbook).marks("logbook_read"),
        innerView("iner2", stowagePlan).marks("plan_read"),
        innerView("iner3", engineCard).marks("card_read"),
        innerView("iner4", manifest).marks("manifest_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 10, .saveFile = "pd10.conf", .options = standardOptions(true), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level10
