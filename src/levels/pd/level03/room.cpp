#include "levels/pd/level03/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/shift.h"

namespace vantorels::levels::pd::level03 {
namespace {

// The compass rose inlaid in the chart table: two hexagons of brass points that share a side, each turned by its own
// knob. The pieces are set out by turning the goal back, so the rose can always be put right again.
RingTurn compassRose() {
    RingRules rules{.rings = {{1, 2, 3, 4, 5, 6}, {3, 7, 8, 9, 10, 4}}, .goal = {8, 1, 9, 10, 5, 7, 2, 3, 4, 6}};
    rules.start = rules.goal;
    for (const int ring : {1, 2, 1, 2, 2})
        for (int turn = 0; turn < 5; ++turn) rules.start = rules.turned(rules.start, ring);
    return RingTurn(std::move(rules), "n", {.tile = "q", .moveTime = 400ms, .turnedByDesign = true});
}

// The locker of signal flags, nine pennants in a rack: a row slides sideways and a column up or down, and the flag
// that leaves at one end comes in at the other.
Shift flagLocker() {
    ShiftRules rules{.columns = 3, .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    rules.start = rules.shifted(rules.goal, ShiftRules::Way::Right, 0);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Down, 2);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Right, 1);
    return Shift(std::move(rules), ShiftButtons::arrows(), {.tile = "q", .clicks = true});
}

// The signal lamps at the foot of the mast, flashed in the order of the ring's recognition signal.
PressSequence signalLamps() {
    return PressSequence({.buttons = 4, .answer = {3, 1, 4, 1, 2}}, {.feedback = PressStyle::Feedback::Glows});
}

std::vector<Screen> screens() {
    return {
        // The harbour master's office
        scene("main1").leadsTo("main2", "recordsdoor_open").leadsTo("main3", "towerdoor_open"),
        closeUp("zoom1", "main1").lying(binoculars, "binos"),
        closeUp("zoom2", "main1").lying(paperKnife, "knife").lying(matchbox, "matches"),
        closeUp("zoom3", "main1", "rosemc")
            .puzzle(compassRose(), {.solved = "rose_set", .reset = "resetbtn"})
            .gives(recordsKey)
            .hint(1),
        closeUp("zoom4", "main1", "telegraphmc")
            .lock({.answer = {6, 2}, .clue = "orders_read", .solved = "telegraph_set", .handle = ""})
            .gives(towerKey)
            .hint(2),
        closeUp("zoom5", "main1", "recordsdoor")
            .drop(recordsKey, "recordsdoor_open")
            .hint(3)
            .leadsTo("main2", "recordsdoor_open")
            .closedWhen("recordsdoor_open"),
        closeUp("zoom6", "main1", "towerdoor")
            .drop(towerKey, "towerdoor_open")
            .hint(4)
            .leadsTo("main3", "towerdoor_open")
            .closedWhen("towerdoor_open"),
        closeUp("zoom7", "main1", "strongboxmc")
            .lock({.answer = {5, 8, 2, 10}, .clue = "ship_seen", .solved = "timetable_found"})
            .hint(5)
            .endsLevel(1500ms),

        // The records room
        scene("main2").leadsTo("main1").shows("lamp", "room_lit").hides("dark", "room_lit"),
        closeUp("zoom8", "main2", "bundlemc").drop(paperKnife, "twine_cut").gives(logbook).hint(6),
        closeUp("zoom9", "main2").lying(seaChart, "chart"),
        closeUp("zoom10", "main2", "lanternmc").drop(matchbox, "room_lit").hint(7),
        closeUp("zoom11", "main2").marks("tides_seen").shownWhen("room_lit"),
        closeUp("zoom12", "main2", "chestmc")
            .lock({.answer = {2, 3, 5, 4}, .clue = "chart_read", .solved = "planchest_open"})
            .gives(crank)
            .hint(8),
        closeUp("zoom13", "main2", "flagsmc")
            .puzzle(flagLocker(), {.solved = "flags_sorted", .reset = "resetbtn"})
            .gives(signalCard)
            .hint(9),

        // The signal tower
        scene("main3").leadsTo("main1").shows("lampsup", "lamps_hoisted").shows("answer", "signal_sent"),
        closeUp("zoom14", "main3", "mastmc")
            .drop(crank, "lamps_hoisted")
            .goesTo("main3")
            .hint(10)
            .drop(lampBulb, "lamp_fitted")
            .hint(11)
            .puzzle(signalLamps(), {.solved = "signal_sent", .clue = "signals_read", .reset = "resetbtn"})
            .hint(12),
        closeUp("zoom15", "main3", "clockboxmc")
            .lock({.answer = {4, 10, 7}, .clue = "tides_seen", .solved = "clockbox_open"})
            .gives(lampBulb)
            .hint(13),
        closeUp("zoom16", "main3", "standmc")
            .drop(binoculars, "binoculars_set")
            .hint(14)
            .awaits("signal_sent", "ship_seen"),

        innerView("iner1", logbook).marks("orders_read"),
        innerView("iner2", seaChart).marks("chart_read"),
        innerView("iner3", signalCard).marks("signals_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 3, .saveFile = "pd3.conf", .options = standardOptions(false), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level03
