#include "levels/zik/level21/room.h"

#include "levels/common/statement.h"
#include "levels/zik/level21/puzzles.h"

namespace vantorels::levels::zik::level21 {
namespace {

// Each of the pieces has a holder of its own, though some share a name.
std::vector<Socket> ownPlaces(std::initializer_list<std::pair<Item, std::string>> pieces) {
    std::vector<Socket> places;
    int holder = 0;
    for (const auto& [piece, flag] : pieces) places.push_back({{piece}, flag, "n" + std::to_string(++holder)});
    return places;
}

std::vector<Screen> screens() {
    return {
        // The cliff path
        scene("main1").leadsTo("main2", "obj1_hit"),
        closeUp("zoom1", "main1", "zm1_mc").click("puzzlesolved1").gives(gateKey),
        closeUp("zoom2", "main1", "zm2_mc")
            .drop(gateKey, "obj1_hit", "hit")
            .jumps({.to = "main2"})
            .closedWhen("obj1_hit"),
        closeUp("zoom3", "main1").lying(halfWheel, "zm3_mc"),
        closeUp("zoom4", "main1").marks("puzzlesolved2"),
        closeUp("zoom5", "main1").lying(toolBox, "zm5_mc"),
        closeUp("zoom6", "main1").lying(shovel, "zm6_mc"),
        closeUp("zoom7", "main1", "zm7_mc").drop(shovel, "obj4_hit").gives(anchorSymbol).hint(1),

        // The keeper's room
        scene("main2").leadsTo("main1").leadsTo("main3", "obj26_hit"),
        closeUp("zoom8", "main2", "zm8_mc").drop(halfWheel, "obj2_hit").gives(hacksaw).hint(2),
        closeUp("zoom9", "main2", "zm9_mc").drop(pumpWheel, "obj7_hit").gives(logPage).hint(3),
        closeUp("zoom10", "main2", "zm10_mc")
            .lock({.answer = {2, 3, 4, 2}, .clue = "puzzlesolved3", .solved = "puzzlesolved4"})
            .usesUp(logPage)
            .hint(4),
        closeUp("zoom11", "main2", "zm11_mc")
            .lock({.answer = {5, 4, 2, 6, 3}, .clue = "puzzlesolved4", .solved = "puzzlesolved5"})
            .gives(chartPage)
            .hint(5),
        closeUp("zoom12", "main2", "zm12_mc")
            .lock({.answer = {1, 4, 2, 4, 1}, .clue = "puzzlesolved6", .solved = "puzzlesolved7"})
            .usesUp(chartPage)
            .gives(tinMug)
            .hint(6),
        closeUp("zoom13", "main2").marks("puzzlesolved8"),
        closeUp("zoom14", "main2", "zm14_mc")
            .lock({.answer = {3, 5, 2, 4}, .clue = "puzzlesolved8", .solved = "puzzlesolved9"})
            .gives(teaCup)
            .hint(7),
        closeUp("zoom15", "main2", "zm15_mc")
            .puzzle(FlagBoard(), {.solved = "puzzlesolved36", .skip = "btnSkip", .video = 1})
            .keepsInput()
            .gives(goblet),
        closeUp("zoom16", "main2", "zm16_mc")
            .sockets({.places = ownPlaces({{tinMug, "obj10_hit"}, {teaCup, "obj11_hit"}, {goblet, "obj12_hit"}}),
                      .flag = "puzzlesolved10"})
            .after(500ms)
            .gives(chank),
        closeUp("zoom34", "main2", "zm34_mc").click("puzzlesolved20").drop(chank, "obj13_hit").restsAt("", 25),
        // Its answer is painted behind the shell's niche, and the hint waits for that too.
        closeUp("zoom17", "main2", "zm17_mc")
            .lock({.answer = {9, 5, 7, 6}, .solved = "puzzlesolved11"})
            .gives(moneybag)
            .hint(9, Needs("obj13_hit")),
        closeUp("zoom18", "main2").lying(shellBox, "zm18_mc"),
        closeUp("zoom19", "main2", "zm19_mc")
            .click("puzzlesolved12")
            .drop(tape, "obj31_hit")
            .restsAt("", 17)
            .drop(scissor, "obj18_hit")
            .restsAt("", 30)
            .gives(skull)
            .hint(10),
        closeUp("zoom21", "main2").lying(bottle, "zm21_mc.oc"),
        closeUp("zoom22", "main2", "zm22_mc").drop(crowbar, "obj23_hit").gives(scissor).hint(11),
        closeUp("zoom23", "main2", "zm23_mc").drop(doorKey, "obj26_hit").jumps({.to = "main3"}).closedWhen("obj26_hit"),

        // The lamp room
        scene("main3").leadsTo("main2"),
        closeUp("zoom24", "main3", "zm24_mc").click("puzzlesolved13").gives(gearPage),
        closeUp("zoom25", "main3", "zm25_mc")
            .puzzle(LampCarriage(), {.solved = "puzzlesolved23", .goalFound = "puzzlesolved14"})
            .after(300ms)
            .keepsInput()
            .usesUp(gearPage)
            .gives(starSymbol)
            .hint(18),
        closeUp("zoom26", "main3", "zm26_mc")
            .sockets({.places = ownPlaces({{anchorSymbol, "obj5_hit"},
                                           {starSymbol, "obj20_hit"},
                                           {wheelSymbol, "obj29_hit"},
                                           {diamond, "obj27_hit"}}),
                      .flag = "puzzlesolved19"})
            .after(500ms)
            .gives(cogWheel)
            .hint(12),
        closeUp("zoom27", "main3").lying(tinBox, "zm27_mc.oc"),
        closeUp("zoom28", "main3", "zm28_mc")
            .lock({.answer = {5, 4, 2, 3}, .clue = "puzzlesolved35", .solved = "puzzlesolved15"})
            .usesUp(woodPiece)
            .gives(knife)
            .hint(13),
        closeUp("zoom29", "main3", "zm29_mc").drop(chestKey, "obj28_hit").gives(tape),
        closeUp("zoom30", "main3").lying(crowbar, "zm30_mc.oc"),
        closeUp("zoom31", "main3", "zm31_mc").drop(skull, "obj16_hit").gives(lampKey).hint(14),
        closeUp("zoom32", "main3", "zm32_mc").drop(lampKey, "obj24_hit").lasts(150).endsLevel(),
        closeUp("zoom33", "main3").lying(jug, "zm33_mc"),

        innerView("iner1", toolBox, "in1_mc")
            .drop(hacksaw, "obj6_hit")
            .gives(pumpWheel)
            .emptied(toolBox, pumpWheel.flag)
            .hint(15),
        innerView("iner2", logPage, "in2_mc").click("puzzlesolved3"),
        innerView("iner3", chartPage, "in3_mc").click("puzzlesolved6"),
        innerView("iner4", moneybag, "in4_mc").click("puzzlesolved16").gives(doorKey).emptied(moneybag, doorKey.flag),
        innerView("iner5", shellBox, "in5_mc").click("puzzlesolved21").gives(diamond).emptied(shellBox, diamond.flag),
        innerView("iner6", bottle, "in6_mc")
            .drop(knife, "obj22_hit")
            .gives(chestKey)
            .emptied(bottle, chestKey.flag)
            .hint(16),
        innerView("iner7", jug, "in7_mc").click("puzzlesolved17").gives(wheelSymbol).emptied(jug, wheelSymbol.flag),
        innerView("iner8", gearPage, "in8_mc").click("puzzlesolved14"),
        innerView("iner9", tinBox, "in9_mc")
            .drop(cogWheel, "obj30_hit")
            .gives(woodPiece)
            .emptied(tinBox, woodPiece.flag)
            .hint(17),
        innerView("iner10", woodPiece).marks("puzzlesolved35"),
    };
}

}  // namespace

Room room() {
    return {.number = 21,
            .saveFile = "zik21.conf",
            .options = {.names = {.reward = "oc"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .rewardsOnScenes = false,
                        .handleTurns = HandleTurns::OnceOpen,
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true,
                        .endingHoldsInput = true},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level21
