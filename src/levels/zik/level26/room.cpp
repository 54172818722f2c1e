#include "levels/zik/level26/room.h"

#include "levels/common/play.h"
#include "levels/common/statement.h"
#include "levels/zik/level26/puzzles.h"

namespace vantorels::levels::zik::level26 {
namespace {

// A lock whose code is spread over several views takes it once all of them have been seen, and its badge says so
// everywhere from then on; its flag is set only as the player comes to it. On that first visit its hint stays
// hidden; it shows from the next one on.
std::function<void(Play&)> findsTheCode(std::string clue, Needs parts, int hint) {
    return [clue = std::move(clue), parts = std::move(parts), hint](Play& play) {
        if (play.watches() || play.is(clue) || !play.is(parts)) return;
        play.set(clue);
        const stage::Clip button = play.gameMc().find(hintButtonName(hint));
        play.follow([button] { button.hide(); });
    };
}

// A lock's hint waits for its code to be seen and also taken by the lock, which happens as the player comes to it.
Needs foundAndTaken(Needs code, std::string taken) {
    code.flags.push_back(std::move(taken));
    return code;
}

// The wall cabinet takes the code of the four switches once all of them are on; its flag is set as the player comes
// to it, and its hint shows on that same visit.
void seesTheSwitches(Play& play) {
    if (play.is(switchesOn)) play.set("puzzlesolved16");
}

// Each holder takes its own item, and any of them may come first.
std::vector<Socket> holders(std::initializer_list<Item> items) {
    std::vector<Socket> places;
    for (const Item& item : items) {
        places.push_back({{item}, "obj" + std::to_string(item.id) + "_hit", "n" + std::to_string(places.size() + 1)});
    }
    return places;
}

std::vector<Screen> screens() {
    return {
        // The tunnel of tanks
        scene("main1").leadsTo("main2"),
        closeUp("zoom1", "main1", "zm1_mc").click("puzzlesolved1", "hit"),
        closeUp("zoom2", "main1", "zm2_mc")
            .lock({.answer = {15, 6, 10, 8}, .clue = "obj7_hit", .solved = "puzzlesolved2"})
            .usesUp(junctionBox)
            .gives(redButton)
            .hint(1),
        closeUp("zoom3", "main1").marks("puzzlesolved4"),
        closeUp("zoom4", "main1").marks("puzzlesolved5"),
        closeUp("zoom5", "main1", "zm5_mc").drop(lever, "obj6_hit", "hit").hint(2),
        closeUp("zoom6", "main1", "zm6_mc").puzzle(MosaicTurn(), {.solved = "puzzlesolved37"}).gives(brassKey),
        closeUp("zoom8", "main1").marks("puzzlesolved7"),

        // The penguin pool
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom10", "main2").lying(penguin3, "zm10_mc"),
        closeUp("zoom11", "main2").marks("puzzlesolved8"),
        closeUp("zoom12", "main2", "zm12_mc")
            .lock({.answer = {3, 2, 5, 1, 4}, .clue = "puzzlesolved8", .solved = "puzzlesolved9"})
            .gives(penguin4)
            .hint(3),
        closeUp("zoom15", "main2", "zm15_mc").buttons(switchesOn, "n"),
        closeUp("zoom17", "main2", "zm17_mc")
            .onShow(seesTheSwitches)
            .lock({.answer = {1, 2, 4, 3}, .clue = switchesOn, .solved = "puzzlesolved15"})
            .gives(penguin5)
            .hint(4, foundAndTaken(switchesOn, "puzzlesolved16")),
        closeUp("zoom19", "main2", "zm19_mc")
            .sockets({holders({penguin3, penguin4, penguin5}), "puzzlesolved20"})
            .after(500ms)
            .gives(lever)
            .hint(5),
        closeUp("zoom21", "main2").marks("puzzlesolved21"),
        closeUp("zoom22", "main2").marks("puzzlesolved22"),
        closeUp("zoom23", "main2").lying(hub, "zm23_mc"),
        closeUp("zoom24", "main2", "zm24_mc").click("puzzlesolved23", "hit"),
        closeUp("zoom25", "main2", "zm25_mc")
            .lock({.answer = {3, 4, 1, 2}, .clue = cageCodeFound, .solved = "puzzlesolved24"})
            .whileWaiting(findsTheCode("puzzlesolved34", cageCodeFound, 6))
            .usesUp(padlock)
            .gives(silverKey)
            .hint(6, foundAndTaken(cageCodeFound, "puzzlesolved34")),
        closeUp("zoom27", "main2", "zm27_mc")
            .lock({.answer = {4, 1, 6, 5, 8}, .clue = "puzzlesolved7", .solved = "puzzlesolved25"})
            .gives(coin)
            .hint(7),
        closeUp("zoom29", "main2", "zm29_mc")
            .puzzle(FeedingTray(), {.solved = "puzzlesolved39", .skip = "btnSkip", .video = 1})
            .after(300ms)
            .gives(padlock),

        // The pump room
        scene("main3").leadsTo("main2"),
        closeUp("zoom31", "main3", "zm31_mc")
            .lock({.answer = {4, 1, 3, 2}, .clue = cupboardCodeFound, .solved = "puzzlesolved26"})
            .whileWaiting(findsTheCode("puzzlesolved35", cupboardCodeFound, 8))
            .gives(torch)
            .hint(8, foundAndTaken(cupboardCodeFound, "puzzlesolved35")),
        closeUp("zoom32", "main3", "zm32_mc")
            .lock({.answer = {3, 2, 4, 1}, .clue = "obj15_hit", .solved = "puzzlesolved27"})
            .usesUp(torch)
            .gives(wire)
            .hint(9),
        closeUp("zoom34", "main3").lying(junctionBox, "zm34_mc"),
        closeUp("zoom35", "main3", "zm35_mc").click("puzzlesolved28", "hit"),
        closeUp("zoom36", "main3", "zm36_mc")
            .lock({.answer = {2, 5, 4, 1, 3}, .clue = "obj6_hit", .solved = "puzzlesolved29"})
            .gives(bronzeKey)
            .hint(10),
        closeUp("zoom38", "main3", "zm38_mc")
            .sockets({holders({brassKey, silverKey, bronzeKey}), "puzzlesolved30"})
            .after(500ms)
            .gives(torchCell)
            .hint(11),
        closeUp("zoom40", "main3", "zm40_mc")
            .lock({.answer = {3, 9, 12, 19, 6, 13}, .clue = "puzzlesolved33", .solved = "puzzlesolved31"})
            .usesUp(coin)
            .gives(greenButton)
            .hint(12),
        closeUp("zoom42", "main3", "zm42_mc")
            .sockets({holders({redButton, greenButton}), "puzzlesolved32"})
            .after(500ms)
            .hint(13)
            .lasts(150)
            .endsLevel(),

        innerView("iner1", padlock, "in1_mc").click("puzzlesolved3", "hit"),
        innerView("iner2", coin, "in2_mc").click("puzzlesolved33"),
        innerView("iner3", torch, "in3_mc").drop(torchCell, "obj15_hit").hint(15),
        innerView("iner4", junctionBox, "in4_mc").drop(wire, "obj12_hit").drop(hub, "obj7_hit").hint(14),
    };
}

}  // namespace

Room room() {
    return {.number = 26,
            .saveFile = "zik26vrq.conf",
            .options = {.names = {.reward = "oc"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .handleTurns = HandleTurns::OnceOpen,
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true},
            .screens = screens(),
            // The skip solves both boards of the feeding tray.
            .derived = {{FeedingTray::firstDone, {"puzzlesolved39"}}},
            .resumes = {{.when = "puzzlesolved32", .label = "zoom42"}}};
}

}  // namespace vantorels::levels::zik::level26
