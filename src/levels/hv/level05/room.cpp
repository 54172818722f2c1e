#include "levels/hv/level05/room.h"

#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::hv::level05 {
namespace {

// The hymn that the lord marked, played on the organ's seven naturals: G, E, C, D and G again.
PressSequence markedHymn() {
    return PressSequence({.buttons = 7, .answer = {5, 3, 1, 2, 5}, .wrongMayBegin = true},
                         {.feedback = PressStyle::Feedback::Glows, .clicks = true, .waitsForClue = true});
}

// The rose window's three lobes of six panes, which all meet at the middle and pairwise at a tracery eye. When it
// stands right, every lobe is glazed in one colour and the eyes in gold. Four turns undo the start.
RingTurn roseWindow() {
    return RingTurn({.rings = {{1, 4, 5, 6, 7, 2}, {1, 2, 8, 9, 10, 3}, {1, 3, 11, 12, 13, 4}},
                     .start = {2, 1, 5, 3, 3, 2, 4, 4, 4, 2, 5, 5, 3},
                     .goal = {1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5}},
                    "turn", {.tile = "i"});
}

// The six bells on their beam, to be hung from the largest to the smallest: any two change hooks. Hung right, they
// ring once the rope is back on the wheel of their hammers.
Swap bellBeam() {
    return Swap({.start = {4, 6, 1, 5, 2, 3}, .goal = inOrder(6)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .tapAgainCancels = true});
}

std::vector<Screen> screens() {
    return {
        // The nave
        scene("main1").leadsTo("main2").leadsTo("main3", "vestry_open"),
        closeUp("zoom1", "main1").marks("hymnboard_read"),
        closeUp("zoom2", "main1", "pew")
            .lock({.answer = {4, 7, 2, 9}, .clue = "hymnboard_read", .solved = "pew_open"})
            .gives(hymnBook)
            .hint(1),
        closeUp("zoom3", "main1").marks("glass1_seen"),
        closeUp("zoom4", "main1", "rose")
            .drop(windowPole, "pole_hooked")
            .hint(9)
            .puzzle(roseWindow(), {.solved = "rose_turned"})
            .gives(tallyStick)
            .hint(10),
        closeUp("zoom5", "main1", "reliquary")
            .lock({.answer = {3, 5, 2, 4}, .clue = {"pipes1_seen", "pipes2_seen"}, .solved = "reliquary_open"})
            .gives(brassPipe2)
            .hint(11),
        closeUp("zoom6", "main1", "alms")
            .lock({.answer = {5, 2, 7, 3}, .clue = "tally_read", .solved = "alms_open"})
            .gives(brassPipe3)
            .hint(12),
        closeUp("zoom7", "main1").lying(bellowsHandle, "handle"),
        // The vestry door, locked: once its key has turned, the way through it is open from here and from the nave.
        closeUp("zoom16", "main1", "vdoor")
            .drop(vestryKey, "vestry_open")
            .hint(5)
            .leadsTo("main3", "vestry_open")
            .closedWhen("vestry_open"),
        innerView("iner1", hymnBook, "hymnmc").click("hymn_read").gives(organStop).hint(2),
        innerView("iner2", tallyStick).marks("tally_read"),

        // The organ loft
        scene("main2").leadsTo("main1"),
        closeUp("zoom8", "main2", "console")
            .sockets({{{{bellowsHandle}, "handle_set", "h"}, {{organStop}, "stop_set", "s"}}})
            .hint(3)
            .puzzle(markedHymn(), {.solved = "hymn_played", .clue = "hymn_read"})
            .gives(vestryKey)
            .hint(4),
        closeUp("zoom9", "main2").marks("pipes1_seen"),
        closeUp("zoom10", "main2", "bells")
            .puzzle(bellBeam(), {.solved = "bells_hung"})
            .hint(7)
            .drop(bellRope, "rope_hung")
            .gives(brassPipe1)
            .hint(8),
        closeUp("zoom11", "main2", "front")
            .sockets({inTurn({brassPipe1, brassPipe2, brassPipe3}, numbered("pipe", 1, 3, "_set"), "p")})
            .hint(13)
            .endsLevel(2500ms),
        closeUp("zoom12", "main2").marks("pipes2_seen"),

        // The vestry
        scene("main3").leadsTo("main1"),
        closeUp("zoom13", "main3", "press")
            .lock({.answer = {3, 1, 4, 2}, .clue = {"glass1_seen", "glass2_seen"}, .solved = "press_open"})
            .gives(bellRope)
            .hint(6),
        closeUp("zoom14", "main3").marks("glass2_seen"),
        closeUp("zoom15", "main3").lying(windowPole, "pole"),
    };
}

}  // namespace

Room room() {
    return {.number = 5, .saveFile = "hv5.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level05
