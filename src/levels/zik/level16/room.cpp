#include "levels/zik/level16/room.h"

#include "levels/common/statement.h"
#include "levels/zik/level16/blocks.h"
#include "levels/zik/level16/puzzles.h"

namespace vantorels::levels::zik::level16 {
namespace {

// Several items of one kind, each into a place of its own.
Sockets eachInItsPlace(const std::vector<std::pair<Item, std::string>>& items, std::string flag) {
    Sockets sockets{.flag = std::move(flag)};
    for (std::size_t place = 0; place < items.size(); ++place)
        sockets.places.push_back({{items[place].first}, items[place].second, "n" + std::to_string(place + 1)});
    return sockets;
}

// The three parts of the newspaper box's code.
const Needs noteParts{"puzzlesolved1", "puzzlesolved2", "puzzlesolved24"};

std::vector<Screen> screens() {
    return {
        // The forecourt
        // The doors of the shop and of the yard: once unlocked, each is the way through.
        scene("main1").leadsTo("main2", "obj2_hit"),
        closeUp("zoom1", "main1").lying(nozzle1, "zm1_mc"),
        closeUp("zoom2", "main1").marks("puzzlesolved1"),
        closeUp("zoom3", "main1", "zm3_mc").click("puzzlesolved2"),
        closeUp("zoom4", "main1", "zm4_mc").puzzle(PriceBoard(), {.solved = "puzzlesolved3"}).after(300ms).keepsInput(),
        closeUp("zoom5", "main1", "zm5_mc")
            .lock({.answer = {9, 4, 6, 10}, .clue = "puzzlesolved3", .solved = "puzzlesolved4"})
            .gives(shopKey)
            .hint(1),
        closeUp("zoom7", "main1", "zm7_mc")
            .drop(shopKey, "obj2_hit", "hit")
            .hint(2)
            .jumps({.to = "main2", .after = 200ms})
            .closedWhen("obj2_hit"),
        closeUp("zoom9", "main1").marks("puzzlesolved5"),
        closeUp("zoom13", "main1", "zm13_mc")
            .sockets(
                eachInItsPlace({{nozzle1, "obj1_hit"}, {nozzle3, "obj3_hit"}, {nozzle4, "obj4_hit"}}, "puzzlesolved8"))
            .after(500ms)
            .hint(5),
        closeUp("zoom17", "main1").marks("puzzlesolved10"),
        closeUp("zoom26", "main1", "zm26_mc").drop(mineAxe, "obj9_hit").gives(symbol10).gives(symbol11).hint(15),
        closeUp("zoom30", "main1", "zm30_mc")
            .puzzle(playKeypad, {.solved = "puzzlesolved17", .clue = "puzzlesolved23"})
            .after(300ms)
            .usesUp(pumpNote)
            .drop(emptyCan, "obj12_hit")
            .press("hit", "puzzlesolved18")
            .after(300ms)
            .keepsInput()
            .sound("")
            .handsBack(fullCan, emptyCan)
            .hint(12),
        closeUp("zoom32", "main1", "zm32_mc")
            .drop(fullCan, "obj16_hit")
            .drop(airPump, "obj14_hit")
            .press("hit_97", "puzzlesolved27")
            .keepsInput()
            .sound("")
            .hint(13),
        // Its code is known, and its badge says so everywhere, once all three parts of it have been seen; the box
        // records it only as the player comes to it.
        closeUp("zoom38", "main1", "zm38_mc")
            .marks("puzzlesolved25", noteParts)
            .lock({.answer = {1, 3, 2}, .clue = noteParts, .solved = "puzzlesolved20"})
            .usesUp(tornNote)
            .gives(cloth)
            .hint(18),
        closeUp("zoom40", "main1", "zm40_mc").drop(cloth, "obj18_hit").hint(19),
        closeUp("zoom44", "main1", "zm44_mc").drop(shovel, "obj19_hit").gives(cashBox).hint(21),

        // The shop
        scene("main2").leadsTo("main1").leadsTo("main3", "obj7_hit"),
        closeUp("zoom8", "main2").lying(nozzle3, "zm8_mc"),
        closeUp("zoom10", "main2", "zm10_mc")
            .lock({.answer = {5, 5, 10},
                   .clue = "puzzlesolved5",
                   .solved = "puzzlesolved6",
                   .silent = true,
                   .onPress = true})
            .after(300ms)
            .keepsInput()
            .sound("")
            .hint(3),
        closeUp("zoom11", "main2", "zm11_mc")
            .lock({.answer = {10, 8, 7}, .clue = "puzzlesolved6", .solved = "puzzlesolved7"})
            .gives(nozzle4)
            .hint(4),
        closeUp("zoom15", "main2", "zm15_mc")
            .lock({.answer = {5, 6, 1, 2}, .clue = "puzzlesolved8", .solved = "puzzlesolved9"})
            .gives(wheel5)
            .hint(6),
        closeUp("zoom18", "main2", "zm18_mc")
            .lock(
                {.answer = {1, 3, 1, 3, 3, 1, 3, 1, 1, 3, 1, 3}, .clue = "puzzlesolved10", .solved = "puzzlesolved11"})
            .gives(wheel6)
            .hint(7),
        closeUp("zoom20", "main2", "zm20_mc")
            .lock({.answer = {1, 3, 2, 4, 5, 4, 2, 1}, .solved = "puzzlesolved12", .video = 1})
            .gives(yardKey)
            .hint(8),
        closeUp("zoom22", "main2", "zm22_mc")
            .drop(yardKey, "obj7_hit")
            .hint(9)
            .jumps({.to = "main3"})
            .closedWhen("obj7_hit"),
        closeUp("zoom35", "main2", "zm35_mc")
            .lock({.answer = {8, 4, 5}, .clue = "puzzlesolved27", .solved = "puzzlesolved16"})
            .gives(candleStick)
            .hint(16),
        closeUp("zoom41", "main2", "zm41_mc")
            .lock({.answer = {1, 3, 4, 2}, .clue = "obj18_hit", .solved = "puzzlesolved21"})
            .gives(shovel)
            .gives(tinKey)
            .hint(20),

        // The tyre yard
        scene("main3").leadsTo("main2"),
        closeUp("zoom23", "main3").lying(wheel8, "zm23_mc"),
        closeUp("zoom24", "main3", "zm24_mc")
            .sockets(
                eachInItsPlace({{wheel5, "obj5_hit"}, {wheel6, "obj6_hit"}, {wheel8, "obj8_hit"}}, "puzzlesolved13"))
            .after(500ms)
            .gives(mineAxe)
            .hint(10),
        closeUp("zoom27", "main3", "zm27_mc")
            .sockets(eachInItsPlace({{symbol10, "obj10_hit"}, {symbol11, "obj11_hit"}}, "puzzlesolved14"))
            .after(500ms)
            .gives(emptyCan)
            .gives(pumpNote)
            .hint(11),
        closeUp("zoom33", "main3", "zm33_mc")
            .puzzle(TrayOfBlocks(), {.solved = "puzzlesolved15", .video = 2})
            .after(500ms)
            .keepsInput()
            .gives(airPump)
            .hint(14),
        closeUp("zoom36", "main3", "zm36_mc")
            .lock({.answer = {4, 2, 1, 3}, .clue = "puzzlesolved22", .solved = "puzzlesolved19"})
            .usesUp(candleStick)
            .gives(tornNote)
            .hint(17),
        closeUp("zoom45", "main3", "zm45_mc").drop(tinKey, "obj20_hit").gives(boxKey).hint(22),
        // Once the Box is open there is no way back out of its end, which plays on the forecourt; the level's last
        // panels stand over that forecourt too.
        closeUp("zoom47", "main1", "zm47_mc")
            .shownWhen("obj22_hit")
            .hides("downbtn", "obj22_hit")
            .awaits("obj22_hit")
            .lasts(150)
            .endsLevel(),

        innerView("iner1", candleStick, "in1_mc").click("puzzlesolved22"),
        innerView("iner2", cashBox, "in2_mc")
            .drop(boxKey, "obj22_hit")
            .usesUp(cashBox)
            .hint(23)
            .jumps({.to = "zoom47"}),
        innerView("iner3", pumpNote).marks("puzzlesolved23"),
        innerView("iner4", tornNote).marks("puzzlesolved24"),
    };
}

}  // namespace

Room room() {
    return {.number = 16,
            .saveFile = "zik16.conf",
            .options = {.names = {.reward = "oc"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true,
                        .endingHoldsInput = true},
            .screens = screens(),
            .resumes = {{.when = Needs("obj22_hit"), .label = "zoom47"}}};
}

}  // namespace vantorels::levels::zik::level16
