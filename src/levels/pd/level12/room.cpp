#include "levels/pd/level12/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level12/puzzles.h"

namespace vantorels::levels::pd::level12 {

// The powder magazine's iron door bears the fort's crest on two brass rings that share two plates, each turned by its
// own knob. The plates are set out by turning the goal back, so the crest can always be put right again.
RingTurn magazineRings() {
    RingRules rules{.rings = {{1, 2, 3, 4, 5, 6}, {3, 7, 8, 9, 10, 4}}, .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    rules.start = rules.goal;
    for (const int ring : {1, 2, 2, 1})
        for (int turn = 0; turn < 5; ++turn) rules.start = rules.turned(rules.start, ring);
    return RingTurn(std::move(rules), "n", {.tile = "q", .moveTime = 400ms});
}

// The shot rack beside the guns, nine cannonballs in three rows: a row rolls sideways and a column up or down, and the
// ball that leaves at one end comes in at the other. The gunners' marks on them want the order of the rack's plate.
Shift shotRack() {
    ShiftRules rules{.columns = 3, .goal = inOrder(9)};
    rules.start = rules.shifted(rules.goal, ShiftRules::Way::Right, 0);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Down, 1);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Left, 2);
    return Shift(std::move(rules), ShiftButtons::arrows(), {.tile = "q", .clicks = true});
}

// The ring's black gull, carved across the panelling of the chief's room in eight sliding squares and a gap.
GapSlide gullPanel() {
    return GapSlide({.links = gridLinks(3, 3), .start = {1, 3, 9, 7, 2, 5, 8, 4, 6}, .goal = inOrder(9), .gap = 9},
                    {.moveTime = 350ms});
}

namespace {

std::vector<Screen> screens() {
    return {
        // The fort gate
        scene("main1").leadsTo("main2", "postern_open"),
        closeUp("zoom1", "main1").lying(crowbar, "crowbar"),
        closeUp("zoom2", "main1").marks("datestone_seen"),
        closeUp("zoom3", "main1", "sentrymc").drop(crowbar, "sentry_open").gives(lantern).hint(1),
        closeUp("zoom4", "main1", "chestmc")
            .lock({.answer = {2, 8, 10, 4}, .clue = "datestone_seen", .solved = "chest_open"})
            .gives(fortKeys)
            .hint(2),
        closeUp("zoom5", "main1", "posternmc")
            .drop(fortKeys, "postern_open")
            .hint(3, fortKeys.flag)
            .leadsTo("main2", "postern_open")
            .closedWhen("postern_open"),

        // The battery on the ramparts
        scene("main2")
            .leadsTo("main1")
            .leadsTo("main3", "bridge_down")
            .hides("raised", "bridge_down")
            .shows("lowered", "bridge_down"),
        closeUp("zoom6", "main2").lying(ramrod, "ramrod"),
        closeUp("zoom7", "main2", "flagmc").drop(ramrod, "feather_down").gives(feather).hint(4),
        closeUp("zoom8", "main2", "magazinemc")
            .puzzle(magazineRings(), {.solved = "magazine_open", .reset = "resetbtn"})
            .hint(5)
            .drop(lantern, "magazine_lit")
            .hint(6),
        closeUp("zoom9", "main2", "rackmc")
            .puzzle(shotRack(), {.solved = "shot_sorted", .reset = "resetbtn"})
            .gives(cannonball)
            .hint(7),
        closeUp("zoom10", "main2", "lockermc")
            .lock({.answer = {4, 7, 2, 5}, .clue = "magazine_lit", .solved = "locker_open"})
            .gives(handcuffs)
            .hint(8),
        closeUp("zoom11", "main2", "weightmc").drop(cannonball, "bridge_down").hint(9),

        // The chief's room in the keep
        scene("main3").leadsTo("main2"),
        closeUp("zoom12", "main3", "chartmc").drop(feather, "feather_pinned").hint(10),
        closeUp("zoom13", "main3", "deskmc")
            .lock({.answer = {3, 6, 8, 2}, .clue = "feather_pinned", .solved = "desk_open"})
            .gives(chiefsKey)
            .hint(11),
        closeUp("zoom17", "main3").lying(orders, "orders"),
        closeUp("zoom14", "main3", "boxmc")
            .drop(chiefsKey, "box_unlocked")
            .hint(12, chiefsKey.flag)
            .lock({.answer = {5, 11, 2, 8}, .clue = "orders_read", .solved = "box_open"})
            .gives(signet)
            .hint(13),
        closeUp("zoom15", "main3", "panelmc")
            .puzzle(gullPanel(), {.solved = "gull_whole", .reset = "resetbtn"})
            .hint(14)
            .drop(signet, "panel_open")
            .hint(15)
            .closedWhen("panel_open"),
        closeUp("zoom16", "main3", "chiefmc")
            .drop(handcuffs, "chief_caught")
            .hint(16)
            .endsLevel(1500ms)
            .shownWhen("panel_open"),

        innerView("iner1", orders).marks("orders_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 12, .saveFile = "pd12.conf", .options = standardOptions(false), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level12
