#include "levels/hv/level03/room.h"

#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::hv::level03 {
namespace {

// The top shelf's nine volumes, whose spines paint one picture when they stand right. An arrow at the end of a row
// moves its books one place on to the right, one below a column moves them one place down; three moves undo the start.
Shift topShelf() {
    return Shift({.columns = 3, .start = {2, 3, 6, 5, 9, 4, 7, 8, 1}, .goal = inOrder(9)},
                 {.names = {{ShiftRules::Way::Right, "r"}, {ShiftRules::Way::Down, "d"}}},
                 {.tile = "i", .clicks = true});
}

// Three rings of six on the lord's star chart, which all meet at the sun and pairwise at a planet. At rest each ring
// holds its own three bodies: moons at the top, stars at the right, comets at the left. Five turns undo the start.
RingTurn skyRings() {
    return RingTurn({.rings = {{1, 4, 5, 6, 7, 2}, {1, 2, 8, 9, 10, 3}, {1, 3, 11, 12, 13, 4}},
                     .start = {1, 4, 2, 3, 3, 4, 2, 4, 2, 5, 5, 5, 3},
                     .goal = {1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5}},
                    "turn", {.tile = "i"});
}

// The six scraps of the pages torn from the journal: any two change places.
Swap tornPages() {
    return Swap({.start = {4, 6, 5, 2, 1, 3}, .goal = inOrder(6)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .tapAgainCancels = true});
}

std::vector<Screen> screens() {
    return {
        // The library
        scene("main1")
            .leadsTo("main2")
            .leadsTo("main3", "gallery_open")
            .with("gdoor")
            .drop(galleryKey, "gallery_open")
            .hint(5),
        closeUp("zoom1", "main1").marks("spines1_read"),
        closeUp("zoom2", "main1", "bookcase")
            .lock({.answer = {4, 7, 2, 5}, .clue = {"spines1_read", "spines2_read"}, .solved = "bookcase_open"})
            .gives(galleryKey)
            .hint(1),
        closeUp("zoom3", "main1", "ladder").drop(ladderHook, "ladder_hooked").hint(2),
        closeUp("zoom4", "main1", "shelf")
            .shownWhen("ladder_hooked")
            .puzzle(topShelf(), {.solved = "shelf_sorted"})
            .gives(spellBook)
            .hint(3),
        closeUp("zoom5", "main1", "chart")
            .shows("chart.clue", "chart_read")
            .drop(starChart, "chart_laid")
            .hint(7)
            .puzzle(skyRings(), {.solved = "chart_turned"})
            .hint(8)
            .drop(readingGlass, "chart_read")
            .hint(9),
        closeUp("zoom6", "main1", "lectern")
            .sockets({inTurn({tornPage1, tornPage2, tornPage3}, numbered("page", 1, 3, "_set"), "p")})
            .hint(12)
            .puzzle(tornPages(), {.solved = "pages_mended"})
            .gives(journal)
            .hint(13),
        innerView("iner1", spellBook, "bookmc")
            .click("book_opened")
            .gives(readingGlass)
            .usesUp(spellBook, readingGlass.flag)
            .hint(4),
        innerView("iner2", journal, "journalmc").click("journal_read").sound(""),

        // The study
        scene("main2").leadsTo("main1"),
        closeUp("zoom7", "main2").lying(ladderHook, "hook"),
        closeUp("zoom8", "main2", "globe")
            .lock({.answer = {5, 11, 2, 8}, .clue = "chart_read", .solved = "globe_open"})
            .gives(tornPage1)
            .hint(10),
        closeUp("zoom9", "main2", "bureau")
            .lock({.answer = {2, 1, 2, 2, 1}, .clue = "painting_seen", .solved = "bureau_open"})
            .gives(tornPage2)
            .hint(11),
        closeUp("zoom10", "main2", "desk")
            .lock({.answer = {3, 9, 1, 6}, .clue = {"journal_read", "calendar_seen"}, .solved = "desk_open"})
            .gives(ballroomKey)
            .usesUp(journal)
            .hint(14),
        closeUp("zoom11", "main2").marks("spines2_read"),
        closeUp("zoom12", "main2").marks("calendar_seen"),

        // The gallery
        scene("main3").leadsTo("main1"),
        closeUp("zoom13", "main3").marks("painting_seen"),
        closeUp("zoom14", "main3").lying(starChart, "chart"),
        closeUp("zoom15", "main3", "seat").click("seat_opened").gives(tornPage3).hint(6),
        closeUp("zoom16", "main3", "door").drop(ballroomKey, "ballroom_open").hint(15).endsLevel(2500ms),
    };
}

}  // namespace

Room room() {
    return {.number = 3, .saveFile = "hv3.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level03
