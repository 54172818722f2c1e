#include "levels/zik/level23/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level23/boards.h"

namespace vantorels::levels::zik::level23 {
namespace {

// The four roman numerals of the club's pictures, which make up the code of the rod safe.
const Needs numeralsSeen{"clue10_saw", "clue11_saw", "clue19_saw", "clue28_saw"};

// The snooker table: twenty spots in four rows of five, joined along the rows and the columns, and one line from
// spot 16 up to spot 12 that runs one way only. The six colours go to the spots printed with their values.
SpotWalk snookerTable() {
    Links links = gridLinks(5, 4);
    links[16 - 1].push_back(12);
    Layout goal(20, 1);
    goal[1 - 1] = 2;
    goal[3 - 1] = 3;
    goal[5 - 1] = 4;
    goal[16 - 1] = 5;
    goal[18 - 1] = 6;
    goal[20 - 1] = 7;
    return SpotWalk(
        {.links = links, .start = {1, 8, 1, 8, 1, 1, 1, 2, 1, 1, 3, 4, 8, 5, 8, 6, 1, 7, 8, 1}, .goal = goal},
        {.tile = "i", .moveTime = 500ms, .restTime = 500ms, .glow = {.color = movie::rgb(0xFFFFFF), .blur = 10}});
}

// The ball tray: three rows of six pockets, with three rails across it. Balls 1 to 10 go into the first ten pockets.
BallTray ballTray() {
    Links links = gridLinks(TrayRules::columns, TrayRules::rows);
    for (const auto& [a, b] : {std::pair{3, 4}, std::pair{15, 16}, std::pair{8, 14}}) {
        std::erase(links[a - 1], b);
        std::erase(links[b - 1], a);
    }
    Layout goal(18, 1);
    for (int pocket = 1; pocket <= 10; ++pocket) goal[pocket - 1] = pocket + 1;
    return BallTray({.links = links, .start = {1, 2, 1, 3, 1, 4, 5, 1, 1, 6, 1, 10, 7, 8, 1, 9, 1, 11}, .goal = goal},
                    {.tile = "i", .glow = {.color = movie::rgb(0xFFFF00), .blur = 15}});
}

PressSequence scoreButtons() {
    return PressSequence({.buttons = 2, .answer = {1, 2}},
                         {.button = "c", .feedback = PressStyle::Feedback::Latches, .waitsForClue = true});
}

PressSequence deskButtons() {
    return PressSequence({.buttons = 4, .answer = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4}},
                         {.button = "c", .feedback = PressStyle::Feedback::Latches, .waitsForClue = true});
}

const std::vector<Item> cups{cup1, cup2, cup3, cup4};

// The lids of the puzzle box and the switches of the electric box: each goes over without a sound, and the rest of
// the view stays live while it does.
Sockets quietButtons(const Needs& flags, const std::string& part) {
    return {.places = inTurn({}, flags, part), .silent = true, .blocksInput = false};
}

std::vector<Reward> cupsFound() {
    return {{cup1, "cup1"}, {cup2, "cup2"}, {cup3, "cup3"}, {cup4, "cup4"}};
}

std::vector<Screen> screens() {
    return {
        // The trophy bar
        scene("main1").leadsTo("main2", "door_hit"),
        closeUp("zoom1", "main1").lying(cup2, "cup2"),
        closeUp("zoom2", "main1", "bucket").click("puzzlesolved2").gives(cup1, "cup1").gives(letter, "letter"),
        closeUp("zoom3", "main1", "puzz3")
            .lock({.answer = {2, 10, 10, 3}, .clue = "clue1_saw", .solved = "puzzlesolved3"})
            .usesUp(letter)
            .gives(cup3, "cup3")
            .hint(1),
        closeUp("zoom4", "main1").lying(puzzleBox, "box1.cbox1"),
        closeUp("zoom5", "main1", "puzz5")
            .lock({.answer = {5, 4, 2, 3}, .clue = "clue5_saw", .solved = "puzzlesolved5"})
            .usesUp(puzzleBox)
            .gives(cup4, "cup4")
            .hint(2),
        closeUp("zoom6", "main1", "puzz6")
            .lock({.answer = {5, 3, 4, 2}, .clue = "clue6_saw", .solved = "puzzlesolved6"})
            .usesUp(cup2)
            .usesUp(cup1)
            .usesUp(cup3)
            .usesUp(cup4)
            .gives(accessCard, "acard")
            .hint(3),
        closeUp("zoom7", "main1", "m1door").drop(accessCard, "door_hit").hint(4).leadsTo("main2", "door_hit"),

        // The baize hall
        scene("main2").leadsTo("main1").leadsTo("main3").leadsTo("main4"),
        closeUp("zoom8", "main2").lying(ball1, "bball1").takenFromScene(),
        closeUp("zoom9", "main2").lying(ball2, "bball2").takenFromScene(),
        closeUp("zoom10", "main2").marks("clue10_saw"),
        closeUp("zoom11", "main2").marks("clue11_saw"),
        closeUp("zoom12", "main2", "puzz12")
            .puzzle(snookerTable(), {.solved = "puzzlesolved12"})
            .after(500ms)
            .keepsInput(),
        closeUp("zoom13", "main2", "puzz13")
            .lock({.answer = {1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1}, .clue = "clue13_saw", .solved = "puzzlesolved13"})
            .usesUp(cluePaper3)
            .gives(cue1, "mic1")
            .hint(5),
        closeUp("zoom14", "main2", "puzz14")
            .sockets({{{{cue1}, "i10_hit", "a1"}, {{cue2}, "i11_hit", "a2"}, {{cue3}, "i12_hit", "a3"}}})
            .gives(codeBox, "cbox2")
            .hint(19),
        closeUp("zoom15", "main2", "puzz15")
            .lock({.answer = {9, 5, 7, 3}, .clue = "clue15_saw", .solved = "puzzlesolved15"})
            .usesUp(cluePaper2)
            .hint(6),
        closeUp("zoom16", "main2", "puzz16")
            .lock({.answer = {8, 5, 10, 4}, .clue = "clue16_saw", .solved = "puzzlesolved16"})
            .usesUp(electricBox)
            .gives(cluePaper1, "cluepaper1")
            .hint(7),
        closeUp("zoom17", "main2", "draw1").drop(drawerKey, "i17_hit").gives(cluePaper2, "cluepaper2"),
        closeUp("zoom18", "main2", "puzz18")
            .puzzle(ballTray(), {.solved = "puzzlesolved18", .skip = "btnSkip", .video = 1})
            .after(300ms)
            .keepsInput()
            .drop(lever, "i18_hit", "l1")
            .sets("clue35_saw"),

        // The cue room
        scene("main3").leadsTo("main2"),
        closeUp("zoom19", "main3").marks("clue19_saw"),
        closeUp("zoom20", "main3", "puzz20")
            .lock({.answer = {5, 3, 4, 2}, .clue = "puzzlesolved15", .solved = "puzzlesolved20"})
            .gives(cue2, "mic2")
            .hint(8),
        closeUp("zoom21", "main3", "puzz21")
            .puzzle(scoreButtons(), {.solved = "puzzlesolved21", .clue = "clue21_saw"})
            .after(300ms)
            .keepsInputUntilItPlays()
            .usesUp(cluePaper4)
            .gives(cluePaper3, "cluepaper3")
            .hint(9),
        closeUp("zoom22", "main3", "puzz22")
            .lock({.answer = {5, 3, 2, 4}, .clue = "puzzlesolved27", .solved = "puzzlesolved22"})
            .gives(drawerKey, "key1")
            .hint(10),
        closeUp("zoom23", "main3", "puzz23")
            .lock({.answer = {6, 4, 7, 5}, .clue = "puzzlesolved30", .solved = "puzzlesolved23"})
            .gives(cue3, "mic3")
            .hint(11),
        closeUp("zoom24", "main3", "leverbox").drop(magnetRod, "i27_hit").gives(lever, "lever1").hint(12),
        closeUp("zoom25", "main3", "cup5").click("puzzlesolved25").gives(ball3, "bball3"),
        closeUp("zoom26", "main3", "box2").drop(boxKey, "i25_hit").gives(crowbar, "hammer"),
        closeUp("zoom27", "main3", "puzz27")
            .lock({.answer = {1, 4, 2, 3}, .clue = "clue27_saw", .solved = "puzzlesolved27", .handle = ""})
            .usesUp(cluePaper1)
            .hint(13),

        // The manager's office
        scene("main4").leadsTo("main2"),
        closeUp("zoom28", "main4").marks("clue28_saw"),
        closeUp("zoom29", "main4", "finalbox")
            .click("puzzlesolved29")
            .restsAt("s1")
            .playsFrom("p1")
            // The help waits until the door has given as far as it will.
            .hint(14, Needs("puzzlesolved29"))
            .drop(crowbar, "i19_hit")
            .restsAt("s2")
            .playsFrom("p2")
            .lasts(80)
            .hint(14)
            .endsAt("s3")
            .endsLevel(),
        closeUp("zoom30", "main4", "puzz30").click("puzzlesolved30"),
        // Its code reads once the four roman numerals of the club's pictures have all been seen, and its badge says so
        // everywhere from then on; its flag is set as the player comes to it.
        closeUp("zoom31", "main4", "puzz31")
            .marks("clue31_saw", numeralsSeen)
            .lock({.answer = {2, 3, 5, 4}, .clue = numeralsSeen, .solved = "puzzlesolved31"})
            .gives(rod, "rod")
            .hint(15, Needs{"clue10_saw", "clue11_saw", "clue19_saw", "clue28_saw", "clue31_saw"}),
        closeUp("zoom32", "main4", "puzz32")
            .sockets({{{{ball1}, "i7_hit", "a1"}, {{ball2}, "i8_hit", "a2"}, {{ball3}, "i9_hit", "a3"}}})
            .gives(electricBox, "electricbox")
            .hint(20),
        closeUp("zoom33", "main4").lying(magnet, "magnet"),
        closeUp("zoom34", "main4", "draw2").drop(deskKey, "i26_hit").gives(cluePaper4, "cluepaper4"),
        closeUp("zoom35", "main4", "cpuzz")
            .puzzle(deskButtons(), {.solved = "puzzlesolved35", .clue = "clue35_saw"})
            .after(300ms)
            .keepsInputUntilItPlays()
            .gives(deskKey, "key3")
            .hint(16),
        closeUp("zoom36", "main4"),

        innerView("iner1", letter).marks("clue1_saw"),
        innerView("iner2", puzzleBox, "cbox1")
            .sockets(quietButtons({"puzzlesolved61", "puzzlesolved62"}, "t"))
            .keepsInput()
            .sets("clue5_saw"),
        innerView("iner3", {cup1, cup2, cup3, cup4}).onShow(showsFound("cups", cupsFound(), "clue6_saw")),
        innerView("iner4", cluePaper1, "cluepaper1").click("clue27_saw"),
        innerView("iner5", cluePaper2, "cluepaper2").click("clue15_saw"),
        innerView("iner6", magnet, "magneter")
            .drop(rod, "i20_hit")
            .gives(magnetRod, "magneticrod")
            .usesUp(magnet, magnetRod.flag)
            .hint(17),
        innerView("iner7", cluePaper3, "cluepaper3").click("clue13_saw"),
        innerView("iner8", codeBox, "cbox2")
            .lock({.answer = {2, 3, 4}, .clue = "puzzlesolved12", .solved = "puzzlesolved37"})
            .gives(boxKey, "key2")
            .usesUp(codeBox, boxKey.flag)
            .hint(18),
        innerView("iner9", cluePaper4, "cluepaper4").click("clue21_saw"),
        innerView("iner10", electricBox, "electricbox")
            .sockets(quietButtons({"puzzlesolved51", "puzzlesolved52"}, "s"))
            .keepsInput()
            .sets("clue16_saw"),
    };
}

}  // namespace

Room room() {
    return {.number = 23,
            .saveFile = "zik23.conf",
            .options = {.names = {.opening = "p1"}, .openingDelay = 300ms, .coinsOnInstructions = true},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level23
