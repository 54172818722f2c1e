#include "levels/zik/level10/room.h"

#include <algorithm>

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level10/crane.h"
#include "levels/zik/level10/room_parts.h"

namespace vantorels::levels::zik::level10 {
namespace {

PressSequence panelKeys(PressRules rules) {
    return PressSequence(std::move(rules), {.button = "q", .clicks = true});
}

// The winch of the shed turns a disc one fifth round at each pull, in silence; its fifth position opens the window on
// the code of the strongbox in the yard, and that pull is what counts as having read it. The disc stays where it was
// left for this stretch of play, and the shed's copy shows it there; the close-up, come back to, is seen to turn it
// back stop by stop to its first, where it starts again.
void turnWinch(Board& board) {
    int& left = board.lasting(winchDisc);
    int& position = board.keep<int>(std::clamp(left, 1, winchPositions));
    const stage::Clip clip = board.clip();
    const auto showPosition = [clip, &position] {
        clip[winchDisc].gotoAndStop(position);
        for (int hit = 1; hit <= winchPositions; ++hit) clip[winchHit(hit)].setVisible(hit == position);
    };
    showPosition();
    if (board.watches()) return;
    if (position > 1) {
        constexpr stage::Millis step{90};
        const int from = position;
        board.enablefalse();
        for (int back = 1; back < from; ++back) {
            board.scope().after(step * back, [&board, &position, showPosition, back, from] {
                position = from - back;
                showPosition();
                if (position == 1) board.enabletrue();
            });
        }
        left = 1;
    }
    for (int hit = 1; hit <= winchPositions; ++hit) {
        board.scope().onClick(clip[winchHit(hit)], [&board, &position, &left, hit, showPosition] {
            if (hit != position) return;
            if (hit == winchPositions - 1) board.set("puzzlesolved35");
            position = hit % winchPositions + 1;
            left = position;
            showPosition();
        });
    }
}

// Five switches that spring back at once; a lamp over each, lit by its flag, keeps count across visits. The board
// stays live when the fifth lamp lights, so that switch springs back as the others do.
void throwSwitches(Board& board) {
    const stage::Clip clip = board.clip();
    for (int number = 1; number <= switchCount; ++number) {
        const stage::Clip lever = clip[switchName(number)];
        lever.gotoAndStop(1);
        board.scope().onClick(lever, [&board, lever, number] {
            board.playsound(board.sounds().click);
            lever.gotoAndStop(2);
            board.set(switchFlag(number));
            board.scope().after(100ms, [lever] { lever.gotoAndStop(1); });
            if (board.is(numbered("puzzlesolved", 30, 34))) board.set("puzzlesolved24");
        });
    }
}

// The two small buttons of the signal board only flash their lamps, without a sound; the big one opens it.
void flashLamps(Play& play) {
    for (int lamp = 1; lamp <= 2; ++lamp) {
        const stage::Clip button = play.clip()["b" + std::to_string(lamp)];
        const stage::Clip light = play.clip()["q" + std::to_string(lamp)];
        light.gotoAndStop(1);
        play.scope().onClick(
            button, [&play, light] { play.playTo(light, 2, light.frameCount(), [light] { light.gotoAndStop(1); }); });
    }
}

Statement switchBoard() {
    Statement view = innerView("iner6", switchPlate, "board");
    view.puzzle(throwSwitches, {.solved = "puzzlesolved24"});
    for (int number = 1; number <= switchCount; ++number)
        view.shows(std::string("board.") + switchLamp(number), switchFlag(number));
    view.shows(std::string("board.") + switchCode, "puzzlesolved24");
    return view;
}

std::vector<Screen> screens() {
    const std::string slide = Sounds{}.slide;
    return {
        // The crane yard
        scene("main1").leadsTo("main2").leadsTo("main6").leadsTo("main7"),
        closeUp("zoom1", "main1").marks("puzzlesolved1"),
        closeUp("zoom2", "main1").marks("puzzlesolved2"),
        closeUp("zoom3", "main1").marks("puzzlesolved3"),
        closeUp("zoom4", "main1").lying(rope, "obj1"),
        closeUp("zoom5", "main1", "puz5")
            .lock({.answer = {4, 6, 5}, .clue = "puzzlesolved4", .solved = "puzzlesolved5", .handle = "lock1"})
            .gives(magnet)
            .hint(1),
        closeUp("zoom6", "main1", "puz6").drop(hookedMagnet, "i25_hit", "hit1").gives(lever).hint(2),
        closeUp("zoom7", "main1", "puz7")
            .lock({.answer = {6, 5, 4, 3}, .clue = "puzzlesolved35", .solved = "puzzlesolved6", .handle = "lock2"})
            .gives(woodBox)
            .hint(3),
        closeUp("zoom8", "main1", "puz8")
            .puzzle(Crane(), {.solved = "puzzlesolved43",
                              .clue = "puzzlesolved22",
                              .skip = "skip",
                              .reset = "btn1",
                              .bounce = "zoom42",
                              .video = 1})
            .sound(slide)
            .keepsInput()
            .usesUp(cluePaper)
            .gives(craneKey)
            .hint(4),
        closeUp("zoom9", "main1", "puz9").drop(wellBucket, "i29_hit").gives(bucket).hint(5),
        closeUp("zoom10", "main1").lying(wedge, "obj7"),
        closeUp("zoom11", "main1").lying(weight8, "obj8"),

        // The cutting shed
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom12", "main2", "puz12").drop(lever, "i3_hit").restsAt("a1").hint(6).puzzle(turnWinch, {}),
        closeUp("zoom13", "main2").marks("puzzlesolved7"),
        closeUp("zoom14", "main2").marks("puzzlesolved8"),
        closeUp("zoom15", "main2").marks("puzzlesolved9"),
        closeUp("zoom16", "main2").lying(limeLog, "obj9"),
        // The message counts as read once it has been watched to its end, and from then on it stays on the screen.
        closeUp("zoom17", "main2", "puz17")
            .click("", "screen1")
            .lasts(180)
            .sound("")
            .repeats(100ms)
            .sets("i13_hit")
            .shows(std::string("puz17.") + messageShown, "i13_hit"),
        closeUp("zoom18", "main2", "puz18")
            .click("puzzlesolved25", "hit1")
            .sound("")
            .restsAt("a1")
            .drop(fuse, "i22_hit")
            .restsAt("a2")
            .click("", "btn")
            .sound("")
            .restsAt("a3")
            .repeats(200ms)
            .sets("puzzlesolved37")
            .hint(8)
            .hintUntil("puzzlesolved37")
            .shows(std::string("puz18.") + fuseDisplay, "puzzlesolved37"),
        closeUp("zoom19", "main2").lying(weight10, "obj10"),
        closeUp("zoom20", "main2", "puz20").drop(plate, "i26_hit").hint(9),
        closeUp("zoom36", "main2"),
        closeUp("zoom37", "main2"),

        // The site office
        // The back door opens once the powder store has been unlocked, as the quarry master comes out.
        scene("main3")
            .leadsTo("main2")
            .leadsTo("main4", "i5_hit")
            .with("door1")
            .awaits("i15_hit", "puzzlesolved29")
            .markedAtEnd(),
        closeUp("zoom21", "main3", "puz21")
            .lock({.answer = {6, 5, 4, 3, 2}, .clue = "i26_hit", .solved = "puzzlesolved11", .handle = "lock3"})
            .gives(cluePaper)
            .hint(10),
        closeUp("zoom22", "main3", "puz22")
            .drop(craneKey, "i5_hit")
            .hint(26)
            .leadsTo("main4", "i5_hit")
            .closedWhen("i5_hit"),
        closeUp("zoom23", "main3", "puz23")
            .drop(tileHalf, "i18_hit")
            .drop(bucket, "i6_hit")
            .restsAt("a2", 25)
            .gives(ball)
            .hint(11),
        closeUp("zoom24", "main3", "puz24")
            .lock({.answer = {5, 3, 2}, .clue = "puzzlesolved19", .solved = "puzzlesolved12", .handle = "lock4"})
            .gives(plier)
            .hint(12),
        closeUp("zoom25", "main3", "puz25")
            .puzzle(panelKeys({.buttons = 12,
                               .answer = {1, 6, 6, 11, 9, 10, 7, 3, 8, 4},
                               .alsoRight = {{9, 10, 7, 3, 8, 4, 1, 6, 6, 11}}}),
                    {.solved = "puzzlesolved39", .clue = "i13_hit"})
            .after(200ms)
            .keepsInput()
            .restsAt("a1")
            .drop(plier, "i20_hit")
            .restsAt("a2")
            .gives(panelKey)
            .hint(13),
        closeUp("zoom26", "main3", "puz26")
            .lock({.answer = {12, 11, 10, 9}, .clue = "puzzlesolved37", .solved = "puzzlesolved15", .handle = "lock5"})
            .gives(storeKey)
            .hint(14),
        closeUp("zoom27", "main3"),
        closeUp("zoom28", "main3").lying(weight16, "obj16"),

        // The engine house
        scene("main4").leadsTo("main3").leadsTo("main5"),
        closeUp("zoom29", "main4", "puz29")
            .sockets(
                {.places = inTurn({weight8, weight10, weight16, weight23, weight24}, numbered("symbol_hit", 1, 5), "i"),
                 .flag = "puzzlesolved16",
                 .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(chisel)
            .hint(23),
        closeUp("zoom30", "main4", "puz30").drop(chisel, "i17_hit").restsAt("a2").gives(tileHalf).hint(15),
        closeUp("zoom31", "main4").lying(wellBucket, "obj29"),
        closeUp("zoom32", "main4", "puz32").drop(ballKey, "i28_hit").restsAt("a2").gives(switchPlate).hint(24),
        closeUp("zoom33", "main4", "puz33")
            .lock({.answer = {6, 2, 5, 3, 4}, .clue = "puzzlesolved24", .solved = "puzzlesolved19", .handle = "lock6"})
            .usesUp(switchPlate)
            .hint(16),
        closeUp("zoom34", "main4"),
        closeUp("zoom35", "main4", "puz35").drop(panelKey, "i14_hit").restsAt("a2").gives(button).hint(25),
        closeUp("zoom38", "main4", "puz38")
            .drop(button, "i21_hit", "hit1")
            .restsAt("a2")
            .click("puzzlesolved40", "b3")
            .markedAtEnd()
            .sound("")
            .restsAt("a3", 10)
            .whileWaiting(flashLamps)
            .gives(boardCard)
            .hint(17),
        closeUp("zoom39", "main4", "puz39")
            .puzzle(panelKeys({.buttons = 9, .answer = {7, 6, 1, 4, 2, 5, 8, 9}}),
                    {.solved = "puzzlesolved36", .clue = "puzzlesolved38"})
            .after(200ms)
            .keepsInput()
            .usesUp(boardCard)
            .gives(fuse)
            .hint(18),
        closeUp("zoom40", "main4").lying(weight23, "obj23"),
        closeUp("zoom41", "main4").lying(weight24, "obj24"),

        // The powder store in the cliff, where the quarry master is locked in
        scene("main5")
            .leadsTo("main4")
            .with("puz27")
            .drop(storeKey, "i15_hit")
            .restsAt("a2")
            .lasts(110)
            .endsLevel(300ms),

        // Two views from the yard: down into the pit, and along the siding where the cut blocks are loaded
        scene("main6", "main1").leadsTo("main1"),
        scene("main7", "main1").leadsTo("main1"),

        innerView("iner1", magnet, "magnet")
            .drop(rope, "i1_hit")
            .restsAt("a2")
            .gives(hookedMagnet)
            .usesUp(magnet, hookedMagnet.flag)
            .hint(19),
        innerView("iner2", woodBox, "box")
            .lock({.answer = {4, 2, 6, 8}, .clue = "puzzlesolved10", .solved = "puzzlesolved21", .handle = "lock7"})
            .gives(plate)
            .emptied(woodBox, plate.flag)
            .hint(20),
        innerView("iner3", limeLog, "wood")
            .drop(wedge, "i7_hit")
            .restsAt("a2")
            .gives(carving)
            .usesUp(limeLog, carving.flag)
            .hint(21),
        innerView("iner4", cluePaper, "clue1").click("puzzlesolved22").sound(slide),
        innerView("iner5", ball, "ball")
            .click("puzzlesolved23")
            .sound(slide)
            .gives(ballKey)
            .emptied(ball, ballKey.flag),
        switchBoard(),
        innerView("iner7", boardCard).marks("puzzlesolved38"),
    };
}

}  // namespace

Room room() {
    return {.number = 10,
            .saveFile = "zik10.conf",
            .options = {.names = {.dial = "q", .reward = "obj#"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1",
                        .puzzleButtons = BeforeTheClue::None,
                        .dialsReset = true,
                        .coinsOnInstructions = true},
            .screens = screens(),
            .derived = {{"puzzlesolved4", numbered("puzzlesolved", 1, 3)},
                        {"puzzlesolved10", numbered("puzzlesolved", 7, 9)}}};
}

}  // namespace vantorels::levels::zik::level10
