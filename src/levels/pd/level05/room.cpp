#include "levels/pd/level05/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/press_sequence.h"

namespace vantorels::levels::pd::level05 {
namespace {

// The chart table's drawer of light cards: eight cards face down, two of each harbour light.
PairMatch lightCards() {
    return PairMatch({.groups = {{1, 7}, {2, 5}, {3, 8}, {4, 6}}});
}

// The fuel lines of the engine, cut into eight sliding plates and a gap; slid back they run from the tank to the
// injector pump unbroken. The start is the goal with its gap walked twelve places off, so it can be walked back.
GapSlide fuelLines() {
    return GapSlide({.links = gridLinks(3, 3), .start = {2, 3, 6, 5, 9, 4, 1, 7, 8}, .goal = inOrder(9), .gap = 9},
                    {.moveTime = 350ms, .turnedByDesign = true});
}

// The engine's starting controls, worked in the order of the engine card.
PressSequence startingOrder() {
    return PressSequence({.buttons = 4, .answer = {3, 1, 4, 2}},
                         {.feedback = PressStyle::Feedback::Latches, .refusesWrong = true});
}

std::vector<Screen> screens() {
    return {
        // The deck
        scene("main1")
            .leadsTo("main2", "door_open")
            .leadsTo("main3", "hatch_open")
            .shows("flarelight", "flare_lit")
            .shows("running", "engine_running"),
        closeUp("zoom1", "main1").lying(boathook, "hook"),
        closeUp("zoom2", "main1", "floatmc").drop(boathook, "float_hooked").gives(wheelhouseKey).hint(1),
        closeUp("zoom3", "main1", "doormc")
            .drop(wheelhouseKey, "door_open")
            .hint(2)
            .leadsTo("main2", "door_open")
            .closedWhen("door_open"),
        closeUp("zoom4", "main1").lying(oilCan, "oilcan"),
        closeUp("zoom5", "main1", "bracketmc")
            .drop(flare, "flare_lit")
            .hint(5, Needs{"flare_taken"})
            .shows("flarelight", "flare_lit"),
        // The crew's slate can be read only by the flare's light.
        closeUp("zoom6", "main1", "slatemc").awaits("flare_lit", "tally_seen").hides("dark", "flare_lit"),
        closeUp("zoom7", "main1", "lockermc")
            .lock({.answer = {4, 2, 5}, .clue = "tally_seen", .solved = "locker_open"})
            .gives(rope)
            .hint(6),
        closeUp("zoom8", "main1", "hatchmc")
            .drop(rope, "hatch_open")
            .hint(7, Needs{"rope_taken"})
            .leadsTo("main3", "hatch_open")
            .closedWhen("hatch_open"),

        // The wheelhouse
        scene("main2")
            .leadsTo("main1")
            .shows("dashlit", "ignition_on")
            .shows("wheelmc.revs", "engine_running")
            .hides("wheelmc." + waitingName("engine_running"), "engine_running")
            .shows("wheelmc.turnarrow", "engine_running"),
        closeUp("zoom9", "main2").lying(logbook, "log"),
        closeUp("zoom10", "main2", "drawermc")
            .puzzle(lightCards(), {.solved = "cards_matched", .reset = "resetbtn"})
            .gives(seaChart)
            .hint(3),
        closeUp("zoom11", "main2", "flareboxmc")
            .lock({.answer = {9, 4, 11}, .clue = "log_read", .solved = "flarebox_open"})
            .gives(flare, "mc1")
            .gives(engineCard, "mc2")
            .hint(4),
        closeUp("zoom12", "main2", "keyboxmc")
            .lock({.answer = {3, 8, 1, 6}, .clue = "plate_seen", .solved = "keybox_open"})
            .gives(ignitionKey)
            .hint(9),
        closeUp("zoom13", "main2", "dashmc")
            .drop(ignitionKey, "ignition_on")
            .hint(10, Needs{"ignition_taken"})
            .shows("dashlit", "ignition_on"),
        closeUp("zoom14", "main2", "wheelmc")
            .lock({.answer = {6}, .clue = "course_read", .solved = "course_set", .handle = ""})
            .needs("engine_running")
            .hint(14, Needs{"course_read", "engine_running"})
            .endsLevel(1500ms)
            .shows("wheelmc.revs", "engine_running")
            .hides("wheelmc." + waitingName("engine_running"), "engine_running")
            .shows("wheelmc.turnarrow", "engine_running"),

        // The engine room
        scene("main3").leadsTo("main1").shows("running", "engine_running"),
        closeUp("zoom15", "main3").marks("plate_seen"),
        closeUp("zoom16", "main3").lying(startingCrank, "crank"),
        // The joined lines stay in sight a moment before the view goes back to the room.
        closeUp("zoom17", "main3", "linesmc")
            .puzzle(fuelLines(), {.solved = "fuel_on", .reset = "resetbtn"})
            .after(1000ms)
            .hint(8),
        closeUp("zoom18", "main3", "enginemc")
            .drop(oilCan, "oil_filled")
            .hint(11)
            .drop(startingCrank, "crank_fitted")
            .hint(12)
            .puzzle(startingOrder(), {.solved = "engine_running", .clue = "card_read", .reset = "resetbtn"})
            .needs({"fuel_on", "ignition_on"})
            .hint(13)
            .shows("running", "engine_running")
            .hides("enginemc.unpowered", Needs{"fuel_on", "ignition_on"})
            .shows("fuellamp", "fuel_on")
            .shows("ignitionlamp", "ignition_on"),

        innerView("iner1", logbook).marks("log_read"),
        innerView("iner2", seaChart).marks("course_read"),
        innerView("iner3", engineCard).marks("card_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 5, .saveFile = "pd5.conf", .options = standardOptions(true), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level05
