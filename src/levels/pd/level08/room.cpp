#include "levels/pd/level08/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level08/puzzles.h"

namespace vantorels::levels::pd::level08 {

// The tally board of the lifted cargo: each crate's tag hangs face down, and two from the same crate come off together.
PairMatch cargoTags() {
    return PairMatch({.groups = {{1, 5}, {2, 7}, {3, 8}, {4, 6}}});
}

// The bell's air manifold: ten valve heads on two rings that share two places, each ring turned by its own wheel. The
// heads are set out by turning the goal back, so the manifold can always be put right again.
RingTurn bellValves() {
    RingRules rules{.rings = {{1, 2, 3, 4, 5, 6}, {3, 7, 8, 9, 10, 4}}, .goal = inOrder(10)};
    rules.start = rules.goal;
    for (const int ring : {2, 1, 1, 2, 1})
        for (int turn = 0; turn < 5; ++turn) rules.start = rules.turned(rules.start, ring);
    return RingTurn(std::move(rules), "n", {.tile = "q", .moveTime = 400ms});
}

// The crates of the sunken lighter, racked on the seabed and stencilled as one picture: eight of them and a gap to
// slide into. Put in order, they free the crowbar wedged behind the rack.
GapSlide sunkenCrates() {
    return GapSlide({.links = gridLinks(3, 3), .start = {2, 3, 6, 1, 5, 4, 7, 8, 9}, .goal = inOrder(9), .gap = 9},
                    {.moveTime = 350ms});
}

namespace {

std::vector<Screen> screens() {
    return {
        // The salvage barge
        scene("main1").leadsTo("main2", "bell_open"),
        closeUp("zoom1", "main1").lying(airHose, "hose"),
        closeUp("zoom2", "main1").marks("board_seen"),
        closeUp("zoom3", "main1", "lockermc")
            .lock({.answer = {3, 7, 1, 5}, .clue = "board_seen", .solved = "locker_open"})
            .gives(helmet)
            .hint(1),
        closeUp("zoom4", "main1", "tagsmc")
            .puzzle(cargoTags(), {.solved = "tags_matched", .reset = "resetbtn"})
            .gives(spanner)
            .hint(2),
        closeUp("zoom5", "main1").marks("plate_seen"),
        closeUp("zoom6", "main1", "bellmc")
            .drop(spanner, "bell_open")
            .hint(3)
            .leadsTo("main2", "bell_open")
            .closedWhen("bell_open"),

        // Inside the diving bell
        scene("main2").leadsTo("main1").leadsTo("main3", "hatch_open").hides("water", "valves_set"),
        closeUp("zoom7", "main2").lying(slate, "slate").lying(knife, "knife"),
        closeUp("zoom8", "main2", "manifoldmc")
            .drop(airHose, "air_on")
            .hint(4)
            .puzzle(bellValves(), {.solved = "valves_set", .reset = "resetbtn"})
            .hint(5),
        closeUp("zoom9", "main2", "cupboardmc")
            .lock({.answer = {4, 9, 1, 7}, .clue = "plate_seen", .solved = "cupboard_open"})
            .gives(lamp)
            .hint(6),
        closeUp("zoom10", "main2", "hatchmc")
            .drop(helmet, "hatch_open")
            .hint(7)
            .leadsTo("main3", "hatch_open")
            .shownWhen("valves_set"),

        // The seabed
        scene("main3").leadsTo("main2").hides("dark", "seabed_lit").shows("glow", "seabed_lit"),
        closeUp("zoom11", "main3", "hookmc").drop(lamp, "seabed_lit").hint(8).shows("glow", "seabed_lit"),
        closeUp("zoom12", "main3", "cratesmc")
            .puzzle(sunkenCrates(), {.solved = "crates_slid", .reset = "resetbtn"})
            .gives(crowbar)
            .hint(9)
            .shownWhen("seabed_lit"),
        closeUp("zoom13", "main3", "casemc")
            .drop(knife, "net_cut")
            .hint(10)
            .drop(crowbar, "case_open")
            .gives(cargoTag)
            .hint(11)
            .shownWhen("seabed_lit"),
        closeUp("zoom14", "main3", "holdmc")
            .lock({.answer = {5, 2, 6, 3}, .clue = "slate_read", .solved = "hold_open"})
            .gives(boxKey)
            .hint(12)
            .shownWhen("seabed_lit"),
        closeUp("zoom15", "main3", "boxmc")
            .drop(boxKey, "box_unlocked")
            .hint(13)
            .lock({.answer = {4, 10, 7}, .clue = "tag_read", .solved = "box_open"})
            .gives(cargo)
            .hint(14)
            .shownWhen("seabed_lit"),
        closeUp("zoom16", "main3", "basketmc")
            .drop(cargo, "cargo_lifted")
            .hint(15, cargo.flag)
            .endsLevel(1500ms)
            .shownWhen("seabed_lit"),

        innerView("iner1", slate).marks("slate_read"),
        innerView("iner2", cargoTag).marks("tag_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 8, .saveFile = "pd8.conf", .options = standardOptions(false), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level08
