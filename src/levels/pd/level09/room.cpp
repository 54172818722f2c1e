#include "levels/pd/level09/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level09/puzzles.h"

namespace vantorels::levels::pd::level09 {

// The foreman's key board: its tags hang face to the wall, and two that bear the same mark come down together.
PairMatch keyTags() {
    return PairMatch({.groups = {{1, 5}, {2, 7}, {3, 8}, {4, 6}}});
}

// The burnt pages from the safe, torn into nine pieces: two pieces side by side, or one above the other, change
// places. The start is the page with four such swaps done to it.
Swap burntPage() {
    return Swap({.links = gridLinks(3, 3), .start = {4, 5, 3, 1, 6, 2, 7, 9, 8}, .goal = inOrder(9)},
                {.moveTime = 400ms});
}

// The ends of the crates in the cellar's rack, stencilled with the ring's gull across all nine: a row slides sideways
// and a column up or down, and the end that leaves one side comes in at the other.
Shift crateStencils() {
    ShiftRules rules{.columns = 3, .goal = inOrder(9)};
    rules.start = rules.shifted(rules.goal, ShiftRules::Way::Right, 1);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Down, 0);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Left, 2);
    return Shift(std::move(rules),
                 {.names = {{ShiftRules::Way::Down, "d"},
                            {ShiftRules::Way::Up, "u"},
                            {ShiftRules::Way::Right, "r"},
                            {ShiftRules::Way::Left, "l"}}},
                 {.tile = "q", .clicks = true});
}

namespace {

std::vector<Screen> screens() {
    return {
        // The burnt warehouse
        scene("main1").leadsTo("main2", "door_open"),
        closeUp("zoom1", "main1").lying(shovel, "shovel"),
        closeUp("zoom2", "main1", "ashmc").drop(shovel, "ash_dug").gives(tinBox).hint(1),
        closeUp("zoom3", "main1").lying(brush, "brush"),
        closeUp("zoom4", "main1", "wallmc").drop(brush, "wall_brushed").hint(2),
        closeUp("zoom5", "main1", "toolchestmc")
            .lock({.answer = {2, 6, 1, 4}, .clue = "wall_brushed", .solved = "toolchest_open"})
            .gives(crowbar, "mc1")
            .gives(handLamp, "mc2")
            .hint(3),
        closeUp("zoom6", "main1").marks("tally_seen"),
        closeUp("zoom7", "main1", "officedoor")
            .drop(crowbar, "door_open")
            .hint(4, crowbar.flag)
            .leadsTo("main2", "door_open")
            .closedWhen("door_open"),
        closeUp("zoom8", "main1"),

        // The foreman's office
        scene("main2").leadsTo("main1").leadsTo("main3", "hatch_open"),
        closeUp("zoom9", "main2", "keyboardmc")
            .puzzle(keyTags(), {.solved = "tags_matched", .reset = "resetbtn"})
            .gives(safeKey)
            .hint(5),
        closeUp("zoom10", "main2", "safemc")
            .drop(safeKey, "safe_unlocked")
            .hint(6, safeKey.flag)
            .lock({.answer = {8, 4, 10, 3}, .clue = "note_read", .solved = "safe_open"})
            .gives(burntPages, "mc1")
            .gives(cellarKey, "mc2")
            .hint(7),
        closeUp("zoom11", "main2", "deskmc")
            .drop(burntPages, "pages_laid")
            .hint(8, burntPages.flag)
            .puzzle(burntPage(), {.solved = "pages_whole", .reset = "resetbtn"})
            .hint(9),
        closeUp("zoom12", "main2", "hatchmc")
            .drop(cellarKey, "hatch_open")
            .hint(10, cellarKey.flag)
            .leadsTo("main3", "hatch_open")
            .closedWhen("hatch_open"),
        closeUp("zoom13", "main2"),

        // The cellar, which the fire never reached
        scene("main3").leadsTo("main2").hides("dark", "cellar_lit").shows("glow", "cellar_lit"),
        closeUp("zoom14", "main3", "hookmc").drop(handLamp, "cellar_lit").hint(11).shows("glow", "cellar_lit"),
        closeUp("zoom15", "main3", "trunkmc")
            .lock({.answer = {5, 3, 7, 2}, .clue = "tally_seen", .solved = "trunk_open"})
            .gives(crank)
            .hint(12)
            .shownWhen("cellar_lit"),
        closeUp("zoom16", "main3", "rackmc")
            .drop(crank, "crank_fitted")
            .hint(13, crank.flag)
            .puzzle(crateStencils(), {.solved = "gull_whole", .reset = "resetbtn"})
            .after(1200ms)
            .gives(chestKey)
            .hint(14)
            .shownWhen("cellar_lit"),
        closeUp("zoom17", "main3", "bookchestmc")
            .drop(chestKey, "chest_unlocked")
            .hint(15, chestKey.flag)
            .lock({.answer = {3, 9, 4, 4}, .clue = "pages_whole", .solved = "books_found"})
            .hint(16)
            .endsLevel(1500ms)
            .shownWhen("cellar_lit"),

        innerView("iner1", tinBox).marks("note_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 9, .saveFile = "pd9.conf", .options = standardOptions(false), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level09
