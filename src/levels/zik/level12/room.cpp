#include "levels/zik/level12/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level12/ball_machine.h"
#include "levels/zik/level12/locks.h"

namespace vantorels::levels::zik::level12 {
namespace {

PressSequence symbolPanel() {
    return PressSequence({.buttons = 34, .answer = inOrder(10)}, {.feedback = PressStyle::Feedback::Latches});
}

Sockets trianglePlaces() {
    const std::vector<Item> grey{greyTriangle1, greyTriangle2};
    const std::vector<Item> yellow{yellowTriangle1, yellowTriangle2};
    return {.places = {{grey, "triangle_hit1", "gray1"},
                       {{orangeTriangle}, "triangle_hit2", "org"},
                       {yellow, "triangle_hit3", "y1"},
                       {grey, "triangle_hit4", "gbl"},
                       {{blueTriangle}, "triangle_hit5", "bl"},
                       {{brownTriangle}, "triangle_hit6", "br"},
                       {yellow, "triangle_hit7", "y2"}},
            .flag = "alltri_hit"};
}

std::vector<Reward> found(std::initializer_list<Item> pieces) {
    std::vector<Reward> shown;
    for (const Item& piece : pieces) shown.push_back({piece, clipOf(piece)});
    return shown;
}

std::vector<Screen> screens() {
    return {
        // The fairground
        scene("main1").leadsTo("main2"),
        closeUp("zoom1", "main1").lying(symbol1, "pt1").lying(symbol2, "pt2"),
        closeUp("zoom2", "main1").marks("puzzlesolved2"),
        closeUp("zoom3", "main1", "mc3")
            .lock({.answer = {5, 8, 1, 2, 3, 6, 4}, .clue = "puzzlesolved2", .solved = "puzzlesolved3"})
            .gives(rightGlobe)
            .hint(1),
        closeUp("zoom4", "main1").marks("puzzlesolved4"),
        closeUp("zoom5", "main1", "mc5")
            .lock({.answer = {1, 3, 5, 7, 9}, .clue = "puzzlesolved4", .solved = "puzzlesolved5"})
            .gives(trunkKey)
            .hint(2),
        closeUp("zoom6", "main1", "mc6")
            .sockets({{{{leftGlobe}, "round_hit1", "r1"}, {{rightGlobe}, "round_hit2", "r2"}}})
            .gives(barbell)
            .hint(3),
        closeUp("zoom7", "main1", "mc7")
            .puzzle(playSumGrid, {.solved = "puzzlesolved7", .clue = "puzzlesolved19"})
            .sound("zik_slide")
            .after(300ms)
            .keepsInputUntilItPlays()
            .gives(star1)
            .hint(4),
        closeUp("zoom8", "main1").lying(panelClue, "pt7"),

        // The big top. What an opened prop holds is a close-up of its own, which then takes over the prop's hotspot.
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom9", "main2", "mc9")
            .sockets({inTurn({symbol1, symbol2}, numbered("sym_hit", 1, 2), "s")})
            .playsFrom("f1")
            .hint(5)
            .puzzle(symbolPanel(), {.solved = "puzzlesolved9", .clue = "clue_click2"})
            .needs("clue_click2")
            .restsAt("f2", 7)
            .after(300ms)
            .keepsInputUntilItPlays()
            .lasts(12)
            .usesUp(panelClue)
            .hint(20)
            .jumps({.to = "zoom10", .once = "puzzlesolved50"})
            .closedWhen("puzzlesolved50"),
        closeUp("zoom10", "main2").lying(leftGlobe, "mc10.pt8").shownWhen("puzzlesolved50"),
        closeUp("zoom11", "main2", "mc11").drop(trunkKey, "key_hit11").gives(caseClue).hint(6),
        closeUp("zoom12", "main2", "mc12")
            .lock({.answer = {2, 4, 5, 3}, .clue = "clue_click3", .solved = "puzzlesolved12"})
            .usesUp(caseClue)
            .gives(plate1)
            .hint(7),
        closeUp("zoom13", "main2").marks("puzzlesolved13"),
        closeUp("zoom14", "main2"),
        closeUp("zoom15", "main2").lying(plate2, "pt11"),
        closeUp("zoom16", "main2", "mc16")
            .lock({.answer = {4, 2, 3}, .clue = "color_clue", .solved = "puzzlesolved16"})
            .usesUp(barbell)
            .gives(weight4)
            .hint(8)
            .closedWhen("puzzlesolved16"),
        closeUp("zoom21", "main2").lying(weight4, "pt20").shownWhen("puzzlesolved16"),
        closeUp("zoom17", "main2").lying(knife, "pt13"),
        closeUp("zoom18", "main2", "mc18")
            .drop(knife, "knife_hit")
            .hint(9)
            .jumps({.to = "zoom19", .once = "puzzlesolved52"})
            .closedWhen("puzzlesolved52"),
        closeUp("zoom19", "main2").marks("puzzlesolved19").shownWhen("puzzlesolved52"),
        closeUp("zoom20", "main2", "mc20")
            .puzzle(playCycleLock, {.solved = "puzzlesolved20", .clue = "clue_click8"})
            .after(300ms)
            .keepsInputUntilItPlays()
            .usesUp(cycleClue)
            .gives(cabinetKey)
            .hint(10),
        closeUp("zoom22", "main2", "mc22")
            .lock({.answer = {2, 1, 4, 3}, .clue = "puzzlesolved40", .solved = "puzzlesolved22"})
            .gives(cageKey)
            .hint(11),
        closeUp("zoom23", "main2", "mc23")
            .puzzle(BallMachine(),
                    {.solved = "puzzlesolved23", .skip = "btnSkip", .reset = "btn1", .bounce = "zoom45", .video = 1})
            .sound("zik_slide")
            .after(300ms)
            .skipKeepsInputUntilItPlays()
            .gives(scroll)
            .hint(12),
        closeUp("zoom32", "main2"),
        closeUp("zoom39", "main2").marks("puzzlesolved39"),
        closeUp("zoom42", "main2"),

        // The dressing room
        scene("main3")
            .leadsTo("main2")
            .leadsTo("main4", "puzzlesolved54")
            .with("doorMc")
            .awaits("puzzlesolved53", "puzzlesolved54")
            .goesTo("main4"),
        closeUp("zoom24", "main3", "mc24")
            .lock({.answer = {5, 10}, .clue = "puzzlesolved59", .solved = "puzzlesolved24"})
            .usesUp(plate1)
            .usesUp(plate2)
            .gives(weight1)
            .hint(13)
            .closedWhen("puzzlesolved24"),
        closeUp("zoom25", "main3").lying(weight1, "pt17").shownWhen("puzzlesolved24"),
        closeUp("zoom26", "main3", "mc26")
            .click("puzzlesolved26")
            .gives(yellowTriangle1)
            .gives(greyTriangle1)
            .gives(blueTriangle)
            .gives(brownTriangle)
            .gives(greyTriangle2)
            .gives(yellowTriangle2)
            .gives(orangeTriangle),
        closeUp("zoom27", "main3", "mc27").sockets(trianglePlaces()).gives(weight2).gives(weight3).hint(14),
        closeUp("zoom28", "main3", "mc28")
            .lock({.answer = {2, 4, 5}, .clue = "puzzlesolved41", .solved = "puzzlesolved28"})
            .usesUp(scroll)
            .usesUp(weight1)
            .usesUp(weight2)
            .usesUp(weight3)
            .usesUp(weight4)
            .gives(cycleClue)
            .hint(15),
        closeUp("zoom29", "main3", "mc29").drop(cabinetKey, "key_hit29").gives(star2).hint(16),
        closeUp("zoom30", "main3"),
        closeUp("zoom31", "main3").lying(star3, "mc31.pt22"),
        closeUp("zoom33", "main3", "mc33")
            .sockets({inTurn({star1, star2, star3}, numbered("star_hit", 1, 3), "st")})
            .sets("puzzlesolved33")
            .hint(17),
        closeUp("zoom34", "main3").marks("puzzlesolved34"),
        closeUp("zoom35", "main3").marks("puzzlesolved35"),
        closeUp("zoom36", "main3", "mc36")
            .puzzle(KnobLock(), {.solved = "puzzlesolved36", .clue = "puzzlesolved39"})
            .after(200ms)
            .hint(18)
            // The player is shown the door swing open before going through it.
            .jumps({.to = "main3", .once = "puzzlesolved53"}),

        // The menagerie
        scene("main4").leadsTo("main3"),
        closeUp("zoom37", "main4", "ManMc.mcc").drop(cageKey, "key_hit4").lasts(60).hint(19).jumps({.to = "zoom38"}),
        closeUp("zoom38", "main4", "mc38.mcc")
            .hides("downbtn", "key_hit4")
            .awaits("key_hit4")
            .lasts(135)
            .sets("puzzlesolved57")
            .endsLevel(300ms),
        closeUp("zoom40", "main4"),
        closeUp("zoom41", "main4"),
        closeUp("zoom43", "main4"),
        closeUp("zoom44", "main4"),

        innerView("iner1", barbell).marks("color_clue"),
        innerView("iner2", panelClue, "mci2").click("clue_click2"),
        innerView("iner3", caseClue, "mci3").click("clue_click3"),
        innerView("iner4", {plate1, plate2}).onShow(showsFound("mci4", found({plate1, plate2}), "puzzlesolved60")),
        innerView("iner6", scroll, "mci6").click("clue_click6"),
        innerView("iner7", {weight1, weight2, weight3, weight4})
            .onShow(showsFound("mci7", found({weight1, weight2, weight3, weight4}), "puzzlesolved61")),
        innerView("iner8", cycleClue, "mci8").click("clue_click8"),
    };
}

}  // namespace

std::string clipOf(const Item& item) {
    return "pt" + std::to_string(item.id);
}

Room room() {
    return {.number = 12,
            .saveFile = "zik12.conf",
            .options = {.names = {.reward = "pt#"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .handleTurns = HandleTurns::Never,
                        .coinsOnInstructions = true},
            .screens = screens(),
            .derived = {{"puzzlesolved40", {"puzzlesolved20", "puzzlesolved33", "puzzlesolved34", "puzzlesolved35"}},
                        {"puzzlesolved41", {"clue_click6", "puzzlesolved61"}},
                        {"puzzlesolved59", {"puzzlesolved13", "puzzlesolved60"}}},
            .laterLooks = {{panelClue, {"clue_click2"}}, {caseClue, {"clue_click3"}}, {cycleClue, {"clue_click8"}}}};
}

}  // namespace vantorels::levels::zik::level12
