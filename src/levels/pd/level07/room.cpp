#include "levels/pd/level07/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level07/puzzles.h"

namespace vantorels::levels::pd::level07 {

// The clerks' pigeonholes hold dockets face down; two that bear the same office stamp come out together.
PairMatch dockets() {
    return PairMatch({.groups = {{1, 6}, {2, 4}, {3, 8}, {5, 7}}});
}

// The vault's five brass keys, pressed in the order of the manager's key card, draw its bolts.
PressSequence vaultKeys() {
    return PressSequence({.buttons = 5, .answer = {4, 2, 5, 1, 3}},
                         {.feedback = PressStyle::Feedback::Latches, .refusesWrong = true});
}

// The customs crest on the ring's locker, cut into eight tiles and a gap.
GapSlide crestTiles() {
    return GapSlide({.links = gridLinks(3, 3), .start = {4, 1, 9, 2, 5, 3, 7, 8, 6}, .goal = inOrder(9), .gap = 9},
                    {.moveTime = 350ms});
}

namespace {

std::vector<Screen> screens() {
    return {
        // The customs hall
        scene("main1").leadsTo("main2", "gate_open"),
        closeUp("zoom1", "main1").lying(paperKnife, "knife"),
        closeUp("zoom2", "main1").marks("papers_seen"),
        closeUp("zoom3", "main1", "parcelmc").drop(paperKnife, "parcel_open").gives(stamp).hint(1),
        closeUp("zoom4", "main1", "gatemc")
            .drop(stamp, "gate_open")
            .hint(2)
            .leadsTo("main2", "gate_open")
            .closedWhen("gate_open"),
        closeUp("zoom5", "main1", "dutyboxmc")
            .lock({.answer = {3, 8, 1, 6}, .clue = "docket_seen", .solved = "dutybox_open"})
            .gives(drawerKey)
            .hint(3),

        // The clerks' room
        scene("main2").leadsTo("main1").leadsTo("main3", "vault_open"),
        closeUp("zoom6", "main2").lying(clerksLedger, "ledger"),
        closeUp("zoom7", "main2", "pigeonmc")
            .puzzle(dockets(), {.solved = "dockets_matched", .reset = "resetbtn"})
            .gives(bulb)
            .hint(4),
        closeUp("zoom8", "main2", "cabinetmc")
            .lock({.answer = {5, 2, 7, 3}, .clue = "papers_seen", .solved = "cabinet_open"})
            .gives(vaultWheel, "mc1")
            .gives(keyCard, "mc2")
            .hint(5),
        closeUp("zoom9", "main2").marks("docket_seen"),
        closeUp("zoom10", "main2", "drawermc").drop(drawerKey, "drawer_open").gives(memo).hint(6, drawerKey.flag),
        closeUp("zoom11", "main2", "vaultmc")
            .drop(vaultWheel, "wheel_fitted")
            .hint(7)
            .puzzle(vaultKeys(), {.solved = "vault_open", .clue = "card_read", .reset = "resetbtn"})
            .hint(8)
            .leadsTo("main3", "vault_open"),

        // The vault
        scene("main3").leadsTo("main2").hides("dark", "vault_lit").shows("glow", "vault_lit"),
        closeUp("zoom12", "main3", "lampmc").drop(bulb, "vault_lit").hint(9).shows("glow", "vault_lit"),
        closeUp("zoom13", "main3", "lockermc")
            .puzzle(crestTiles(), {.solved = "crest_whole", .reset = "resetbtn"})
            .gives(boxKey)
            .hint(10)
            .shownWhen("vault_lit"),
        closeUp("zoom14", "main3", "boxmc")
            .drop(boxKey, "box_unlocked")
            .hint(11)
            .lock({.answer = {10, 3, 7}, .clue = "memo_read", .solved = "box_open"})
            .gives(ringLedger)
            .hint(12)
            .shownWhen("vault_lit"),
        closeUp("zoom15", "main3", "standmc")
            .drop(ringLedger, "ledger_laid")
            .hint(13, ringLedger.flag)
            .lock({.answer = {3, 7, 4, 4}, .clue = "ledger_read", .solved = "ledger_open"})
            .hint(14)
            .endsLevel(1500ms)
            .shownWhen("vault_lit"),

        innerView("iner1", clerksLedger).marks("ledger_read"),
        innerView("iner2", keyCard).marks("card_read"),
        innerView("iner3", memo).marks("memo_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 7, .saveFile = "pd7.conf", .options = standardOptions(true), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level07
