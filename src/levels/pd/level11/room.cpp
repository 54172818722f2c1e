#include "levels/pd/level11/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level11/puzzles.h"

namespace vantorels::levels::pd::level11 {

// The cards left face down on the players' table; two of a kind come up together.
PairMatch cardPairs() {
    return PairMatch({.groups = {{1, 5}, {2, 7}, {3, 8}, {4, 6}}});
}

// The trapdoor's five bolts, drawn in the order of the landlord's card, let it lift.
PressSequence trapdoorBolts() {
    return PressSequence({.buttons = 5, .answer = {3, 5, 1, 4, 2}},
                         {.feedback = PressStyle::Feedback::Latches, .refusesWrong = true});
}

// The tavern's old sign, cut into eight tiles and a gap, on the smugglers' cupboard in the cellar.
GapSlide signTiles() {
    return GapSlide({.links = gridLinks(3, 3), .start = {7, 5, 1, 2, 4, 3, 8, 6, 9}, .goal = inOrder(9), .gap = 9},
                    {.moveTime = 350ms});
}

namespace {

std::vector<Screen> screens() {
    return {
        // The taproom
        scene("main1").leadsTo("main2", "door_open"),
        closeUp("zoom1", "main1").lying(coin, "coin"),
        closeUp("zoom2", "main1").marks("hand_seen"),
        closeUp("zoom3", "main1", "banditmc").drop(coin, "bandit_played").gives(token).hint(1),
        closeUp("zoom4", "main1", "doormc")
            .drop(token, "door_open")
            .hint(2)
            .leadsTo("main2", "door_open")
            .closedWhen("door_open"),
        closeUp("zoom5", "main1", "cashboxmc")
            .lock({.answer = {5, 2, 6, 3}, .clue = "dice_seen", .solved = "cashbox_open"})
            .gives(cigarKey)
            .hint(3),

        // The back room
        scene("main2").leadsTo("main1").leadsTo("main3", "trapdoor_open"),
        closeUp("zoom6", "main2").lying(matchbox, "matchbox"),
        closeUp("zoom7", "main2", "tablemc")
            .puzzle(cardPairs(), {.solved = "cards_paired", .reset = "resetbtn"})
            .gives(lantern)
            .hint(4),
        closeUp("zoom8", "main2", "bankmc")
            .lock({.answer = {3, 1, 6, 4}, .clue = "hand_seen", .solved = "bank_open"})
            .gives(trapRing, "mc1")
            .gives(boltCard, "mc2")
            .hint(5),
        closeUp("zoom9", "main2").marks("dice_seen"),
        closeUp("zoom10", "main2", "cigarboxmc")
            .drop(cigarKey, "cigarbox_open")
            .gives(deliveryNote)
            .hint(6, cigarKey.flag),
        closeUp("zoom11", "main2", "trapdoormc")
            .drop(trapRing, "ring_fitted")
            .hint(7)
            .puzzle(trapdoorBolts(), {.solved = "trapdoor_open", .clue = "boltcard_read", .reset = "resetbtn"})
            .hint(8)
            .leadsTo("main3", "trapdoor_open"),
        closeUp("zoom16", "main2", "informermc")
            .sockets({{{{rum}, "rum_paid", "p1"}, {{purse}, "purse_paid", "p2"}}, "price_paid"})
            .hint(14, Needs{rum.flag, purse.flag})
            .endsLevel(1500ms),

        // The cellar
        scene("main3").leadsTo("main2").hides("dark", "cellar_lit").shows("glow", "cellar_lit"),
        closeUp("zoom12", "main3", "hookmc").drop(lantern, "cellar_lit").hint(9).shows("glow", "cellar_lit"),
        closeUp("zoom13", "main3", "cupboardmc")
            .puzzle(signTiles(), {.solved = "sign_whole", .reset = "resetbtn"})
            .gives(cageKey)
            .hint(10)
            .shownWhen("cellar_lit"),
        closeUp("zoom14", "main3", "cagemc")
            .drop(cageKey, "cage_unlocked")
            .hint(11)
            .lock({.answer = {5, 1, 8, 3}, .clue = "note_read", .solved = "cage_open"})
            .gives(rum)
            .hint(12)
            .shownWhen("cellar_lit"),
        closeUp("zoom15", "main3", "barrelmc")
            .lock({.answer = {3, 6, 2}, .clue = "matchbox_read", .solved = "barrel_open"})
            .gives(purse)
            .hint(13)
            .shownWhen("cellar_lit"),

        innerView("iner1", matchbox).marks("matchbox_read"),
        innerView("iner2", boltCard).marks("boltcard_read"),
        innerView("iner3", deliveryNote).marks("note_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 11, .saveFile = "pd11.conf", .options = standardOptions(false), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level11
