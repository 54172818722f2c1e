#include "levels/qo/level06/room.h"

#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level06/dam_puzzles.h"

namespace vantorels::levels::qo::level06 {
namespace {

using stage::Clip;

// Thirteen gauges on the turbine's pipework: tokens slide along the pipes into the one empty gauge.
// They stay put until the printout that shows their goal has been read.
GapSlide gaugeSlide() {
    return GapSlide({.links = {{2, 4},
                               {1, 5},
                               {4, 8},
                               {3, 1, 5, 7, 9},
                               {2, 4, 7, 10, 6},
                               {5, 11},
                               {4, 5, 9, 10},
                               {3, 9},
                               {8, 12, 7, 10, 4},
                               {9, 7, 5, 13, 11},
                               {6, 10},
                               {9, 13},
                               {10, 12}},
                     .start = {1, 2, 10, 3, 4, 6, 10, 5, 7, 8, 9, 10, 10},
                     .goal = {8, 7, 9, 10, 10, 6, 1, 3, 10, 10, 4, 2, 5},
                     .gap = 1},
                    {.tile = "n", .waitsForClue = true});
}

// Buttons `part` + 1 and up, pressed in this order; they glow as they go down, without a sound. Where each is a lever
// that swings over and back, a press holds the level for that long.
PressSequence inOrder(int buttons, std::vector<int> answer, std::string part = "n", Millis swing = 0ms) {
    return PressSequence({buttons, std::move(answer)}, {.button = std::move(part),
                                                        .feedback = PressStyle::Feedback::Glows,
                                                        .refusesWrong = true,
                                                        .holdsInput = swing});
}

// The switchgear code: runs of presses on its two keys, as the notice on the wall beside it sets them out.
std::vector<int> switchCode() {
    std::vector<int> code;
    for (const auto& [key, times] : {std::pair{1, 4}, {2, 9}, {1, 2}, {2, 4}, {1, 5}})
        code.insert(code.end(), times, key);
    return code;
}

// The fuse lights only once the snow charge is at hand; until then Qo says what is missing, and the stick comes back.
void lightFuse(Board& board) {
    board.onDrop([&board](const Item& item, const Clip& carried) {
        if (item.id != fireStick.id || !board.clip()["hit"].overlaps(carried)) return false;
        if (!board.is(snowBomb.flag)) {
            board.gameMc()["pop2"].gotoAndStop("s2");
            return false;
        }
        board.useUp(item);
        return board.solve();
    });
}

// The cover's button works once the ball that it frees has been taken; until then a press is answered as a thing not
// ready, never in red, as it will be right, and the ball lights.
void afterTheBall(Board& board) {
    const Clip button = board.clip()["h1"];
    board.scope().onClick(button, [&board, button] {
        if (!board.is(minusBall3.flag)) {
            board.answerNotReady(button, Needs{minusBall3.flag});
            if (const Clip ball = board.clip().find("mc"); ball && ball.showing())
                pulse(board.scope(), ball, wantColour, wantShows);
            return;
        }
        board.playsound(board.sounds().click);
        board.solve();
    });
}

// A message that stands over its close-up while its condition holds, until it is answered on this visit.
std::function<void(Play&)> speaksWhile(std::string clip, Needs when, Needs until, std::string answered) {
    return [=](Play& play) {
        const Clip message = play.clip()[clip];
        bool& heard = play.keep<bool>(false);
        play.follow([&play, &heard, message, when, until] {
            message.gotoAndStop(!heard && play.is(when) && !play.is(until) ? "s2" : "s3");
        });
        play.scope().onClick(message, [&play, &heard, message, answered] {
            heard = true;
            play.set(answered);
            message.gotoAndStop("s3");
        });
    };
}

// The snow charge's message shows only when the fuse is refused; its button puts it away.
void fuseMessage(Play& play) {
    const Clip message = play.clip()["pop2"];
    message.gotoAndStop("s1");
    play.scope().onClick(message, [&play, message] {
        play.set("puzzlesolved72");
        message.gotoAndStop("s3");
    });
}

// The switchgear screen, found lit, comes on anew at every visit, and then stays lit; the player is free meanwhile.
void comesOnAnew(Play& play) {
    const Clip screen = play.clip()["puzz40"];
    if (screen.frame() == screen.frameCount()) play.playTo(screen, 1, screen.frameCount());
}

// The screen on the stair door's keyboard watches the strongbox on the console: shut, or open with the stick lying in
// it until the stick is taken. The control room's copy of the keyboard shows it so too.
void watchesTheStrongbox(Play& play) {
    const Clip view = play.clip().find("puzz32.puzz28");
    if (!view) return;
    play.follow([&play, view] {
        view.gotoAndStop(play.is("puzzlesolved16") ? 2 : 1);
        if (const Clip drive = view.find("mc")) drive.setVisible(!play.is(blackDrive.flag));
    });
}

void leverHintFollowsThePower(Play& play) {
    play.follow([&play] {
        play.hintStep(leverHint, play.is("doorlever_hit") && !play.is("puzzlesolved11") ? LeverPower : LeverAndCode);
    });
}

Solve plain(std::string solved, Needs clue = {}) {
    return {.solved = std::move(solved), .clue = std::move(clue)};
}

// A machine whose code is on a wall in plain view, and which opens to it only once its power has come.
Solve powered(std::string solved, Needs power) {
    Solve solve{.solved = std::move(solved)};
    solve.power = std::move(power);
    return solve;
}

// A place of its own for each item: `part` + 1 takes the first, and `prefix` + 1 says that it is filled.
std::vector<Socket> eachIn(std::initializer_list<Item> items, const std::string& prefix, const std::string& part) {
    std::vector<Socket> places;
    for (int n = 1; const Item& item : items) {
        places.push_back({{item}, prefix + std::to_string(n), part + std::to_string(n)});
        ++n;
    }
    return places;
}

std::vector<Screen> screens() {
    std::vector<Socket> balls;
    for (int n = 1; n <= 6; ++n) {
        const auto& kind = n <= 3 ? plusBalls : minusBalls;
        balls.push_back({{kind[0], kind[1], kind[2]}, "pbtn_hit" + std::to_string(n), "i" + std::to_string(n)});
    }
    std::vector<Socket> panel;
    for (int n = 1; n <= 5; ++n)
        panel.push_back({{std::begin(panelCells), std::end(panelCells)},
                         "battery_hit" + std::to_string(n),
                         "i" + std::to_string(n)});

    return {
        // The dam road, snowed in before the tunnel gate
        scene("main1")
            .leadsTo("main2", "bomb_hit")
            .shows("jack", "bomb_hit")
            .with("stonez1")
            .click("puzzlesolved3")
            .needs({"firestick_hit", "bomb"})
            .after(200ms)
            .whileWaiting([](Play& play) { play.clip().find(stonePushCue).setVisible(true); })
            .with("car")
            .awaits("puzzlesolved3", "puzzlesolved5")
            .markedAtEnd()
            .with("doorz1")
            .awaits("puzzlesolved5", "puzzlesolved4")
            .markedAtEnd()
            .lasts(48)     // long enough to watch the car's warmth drift into the drift and thaw it
            .after(300ms)  // and at once after the car's kit has started, so that the push of the stone is seen to
                           // start it
            .hint(36,
                  Needs{"puzzlesolved4"})  // the bulb helps with the charge only once the thawed pocket waits for it
            .drop(snowBomb, "bomb_hit")
            .hint(36)
            // A moment after the charge, the jack at the gate's foot winds up under the lintel, and the way is clear.
            .with("jack")
            .awaits("bomb_hit")
            .after(300ms)
            .keepsInput(),
        closeUp("zoom1", "main1").lying(matchBox, "puzz1"),
        closeUp("zoom2", "main1").lying(knife, "puzz2"),
        closeUp("zoom3", "main1", "puzz3").drop(knife, "knife_hit").gives(rope).hint(1),
        closeUp("zoom4", "main1").lying(snowBomb, "puzz4"),
        closeUp("zoom5", "main1", "puzz5").click("puzzlesolved1").gives(carKey),
        closeUp("zoom6", "main1").lying(violetDrive, "puzz6"),
        closeUp("zoom7", "main1", "puzz7")
            .drop(carKey, "carkey_hit")
            .drop(rope, "rope_hit")
            .puzzle(lightFuse, plain("firestick_hit"))
            .hintSays(HintSign::Bring)
            .hint(2)
            .onShow(fuseMessage),
        closeUp("zoom8", "main1").lying(yellowKey, "puzz8"),

        // The turbine hall
        scene("main2")
            .leadsTo("main1")
            // A door's way on shows as it starts to swing, since the way is clear from then on: an open door with no
            // sign on it read as a dead end to a player who left before it had done swinging. The gold door is slow to
            // leave its frame, so its way on waits until it stands open: before that it showed on a door still shut.
            .leadsTo("main3", "violetpendrive_hit")
            .leadsTo("main4", "puzzlesolved9")
            // Each door swings open with the hall live around it, and one left swinging swings again on coming back.
            .with("pendoor")
            .awaits("violetpendrive_hit", "puzzlesolved7")
            .markedAtEnd()
            .keepsInput()
            .with("keydoor")
            .awaits("yellowkey_hit", "puzzlesolved9")
            .markedAtEnd()
            .keepsInput(),
        closeUp("zoom9", "main2", "puzz9")
            .drop(violetDrive, "violetpendrive_hit")
            .hint(3)
            .jumps({"main2", "puzzlesolved6"}),
        closeUp("zoom10", "main2", "puzz10").drop(yellowKey, "yellowkey_hit").hint(4).jumps({"main2", "puzzlesolved8"}),
        closeUp("zoom11", "main2").lying(hookSpanner, "puzz11"),
        // The spanner rig brings it up the first time it has run, as the level's rules have it.
        closeUp("zoom12", "main2", "puzz12").awaits("puzzlesolved53").broughtUp(),
        closeUp("zoom13", "main2", "puzz13")
            .lock({.answer = {4, 3, 1, 2}, .clue = "puzzlesolved53", .solved = "puzzlesolved10", .handle = "lz13"})
            .gives(circuitSymbol)
            .gives(plusBall1)
            .hint(5),
        closeUp("zoom14", "main2", "puzz14").drop(circuitSymbol, "circuitsymbol_hit").hint(6),
        closeUp("zoom15", "main2", "puzz15")
            .puzzle(ColourTally(), powered("puzzlesolved44", "circuitsymbol_hit"))
            .gives(plusBall2)
            .hint(7),
        closeUp("zoom16", "main2", "puzz16")
            .sockets({.places = balls, .flag = "puzzlesolved52"})
            .after(200ms)
            .puzzle(ParityGates(), plain("puzzlesolved58"))
            .keepsInput()
            .gives(redBall)
            .gives(blueBall)
            .hint(8),
        closeUp("zoom17", "main2"),
        closeUp("zoom18", "main2").lying(redWire, "puzz18"),
        closeUp("zoom19", "main2", "puzz19")
            .drop(bigBattery, "bigbattery_hit")
            .sockets({.places = eachIn({blueWire, redWire}, "wire_hit", "i"), .flag = "puzzlesolved11"})
            .after(200ms)
            .hint(9),
        closeUp("zoom20", "main2", "puzz20")
            .drop(doorLever, "doorlever_hit")
            .puzzle(inOrder(2, {1, 1, 2, 1}, "c", 600ms), powered("puzzlesolved61", "puzzlesolved11"))
            .after(650ms)
            .gives(orangeArrow)
            .hint(leverHint, Needs{})  // the bulb helps with the lever before its power comes, too
            .onShow(leverHintFollowsThePower),
        closeUp("zoom62", "main2"),
        closeUp("zoom63", "main2"),
        closeUp("zoom64", "main2"),

        // The control room, behind the violet door
        scene("main3")
            .leadsTo("main2")
            .leadsTo("main5", "puzzlesolved46")
            .onShow(watchesTheStrongbox)
            .with("stairdoor")
            .awaits("puzzlesolved46"),
        closeUp("zoom21", "main3", "puzz21").click("puzzlesolved12", "hit"),
        closeUp("zoom22", "main3", "puzz22")
            .lock({.answer = {2, 10, 8, 7}, .clue = "puzzlesolved12", .solved = "puzzlesolved13", .handle = "lz22"})
            .gives(toolBox)
            .hint(11),
        closeUp("zoom24", "main3", "puzz24").click("puzzlesolved14").gives(boxSymbol),
        closeUp("zoom25", "main3", "puzz25")
            .drop(cells, "batteries_hit")
            .hint(12)
            .onShow(speaksWhile("pop1", "batteries_hit", "puzzlesolved15", "puzzlesolved73")),
        closeUp("zoom26", "main3", "puzz26")
            .lock({.answer = {2, 6, 5, 7, 3}, .clue = "puzzlesolved14", .solved = "puzzlesolved15", .handle = "lz26"})
            .gives(pushKnob)
            .hint(13),
        closeUp("zoom27", "main3", "puzz27").drop(pushKnob, "button_hit").click("puzzlesolved62", "btn").hint(14),
        closeUp("zoom28", "main3", "puzz28")
            .lock({.answer = {3, 6, 2, 8, 4, 7, 1, 5},
                   .clue = "puzzlesolved62",
                   .solved = "puzzlesolved16",
                   .handle = "lz28"})
            .gives(blackDrive)
            .hint(15),
        closeUp("zoom29", "main3", "puzz29")
            .click("puzzlesolved17", "h1")
            .drop(blackDrive, "pendrive_hit")
            .hint(16)
            .click("puzzlesolved18", "h2")
            .gives(printout),
        closeUp("zoom30", "main3", "puzz30")
            .puzzle(gaugeSlide(), {.solved = "puzzlesolved45",
                                   .clue = "puzzlesolved42",
                                   .skip = "skip_btn",
                                   .reset = "btnrest",
                                   .bounce = "zoom23",
                                   .video = 1})
            .keepsInput()
            .usesUp(printout)
            .gives(gateLever)
            .gives(codeCard)
            .hint(17),
        closeUp("zoom31", "main3", "puzz31")
            .lock({.answer = {9, 6, 4, 1}, .clue = "puzzlesolved54", .solved = "puzzlesolved19", .handle = "lz31"})
            .usesUp(codeCard)
            .gives(accessCard)
            .hint(18),
        closeUp("zoom32", "main3", "puzz32")
            .drop(accessCard, "accesscard_hit")
            .puzzle(LetterPad(), plain("puzzlesolved46"))
            .hint(19)
            .onShow(watchesTheStrongbox),
        closeUp("zoom33", "main3", "puzz33")
            .sockets({.places = eachIn({yellowArrow, orangeArrow, greenArrow}, "arrowbtn_hit", "i"),
                      .flag = "puzzlesolved63"})
            .after(200ms)
            .puzzle(BallMaze(), plain("puzzlesolved60"))
            .keepsInput()
            .gives(leverPlan)
            .hint(20),
        closeUp("zoom34", "main3").lying(blueWire, "puzz34"),
        closeUp("zoom35", "main3").lying(doorLever, "puzz35"),
        closeUp("zoom36", "main3").lying(ratchetSpanner, "puzz36"),
        closeUp("zoom37", "main3", "puzz37")
            .lock({.answer = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1},
                   .clue = "puzzlesolved50",
                   .solved = "puzzlesolved20",
                   .handle = "lz37"})
            .gives(plusBall3)
            .hint(21),

        // The switchgear room, behind the yellow door
        scene("main4").leadsTo("main2"),
        closeUp("zoom38", "main4", "puzz38").click("puzzlesolved21").gives(buckle),
        closeUp("zoom39", "main4", "puzz39")
            .drop(buckle, "opencoin_hit")
            .hint(22)
            .click("puzzlesolved22", "h1")
            .jumps({"zoom40", "puzzlesolved23"}),
        // The buckle's box brings it up the first time it opens, as the level's rules have it.
        closeUp("zoom40", "main4", "puzz40").awaits("puzzlesolved23").broughtUp().onShow(comesOnAnew),
        closeUp("zoom41", "main4", "puzz41")
            .puzzle(inOrder(7, {1, 2, 3, 4, 5, 6, 7}), plain("puzzlesolved24", "puzzlesolved23"))
            .after(300ms)
            .keepsInputUntilItPlays()
            .gives(multimeter)
            .hint(23),
        closeUp("zoom42", "main4"),
        closeUp("zoom43", "main4", "puzz43").drop(multimeter, "voltmeter_hit").hint(24).click("puzzlesolved26", "hit"),
        closeUp("zoom44", "main4", "puzz44")
            .lock({.answer = {3, 5, 1}, .clue = "puzzlesolved26", .solved = "puzzlesolved27", .handle = "lz44"})
            .gives(cell1)
            .gives(cell2)
            .gives(cell3)
            .hint(25),
        closeUp("zoom45", "main4", "puzz45")
            .buttons(numbered("puzzlesolved", 28, 31), "l", 200ms)
            .sets("puzzlesolved55"),
        closeUp("zoom46", "main4", "puzz46")
            .lock({.answer = {2, 1, 4, 3}, .clue = "puzzlesolved55", .solved = "puzzlesolved32", .handle = "lz46"})
            .gives(cell5)
            .gives(cell6)
            .hint(26),
        closeUp("zoom47", "main4", "puzz47")
            .click("puzzlesolved33", "h1")
            .sockets({.places = panel, .flag = "puzzlesolved34"})
            .after(200ms)
            .hint(27),
        closeUp("zoom48", "main4", "puzz48")
            .puzzle(inOrder(2, switchCode(), "c", 600ms), powered("puzzlesolved47", "puzzlesolved34"))
            .after(650ms)
            .gives(minusBall1)
            .gives(dotPaper)
            .hint(28),
        closeUp("zoom49", "main4", "puzz49")
            .click("puzzlesolved48", "hit")
            .puzzle(inOrder(16, {2, 10, 9, 4, 3, 11, 5, 6, 14, 13, 7, 8, 16}),
                    plain("puzzlesolved49", "puzzlesolved56"))
            .after(300ms)
            .keepsInput()
            .hint(29, Needs{})  // the bulb goes on helping while the order waits for its paper
            .usesUp(dotPaper)
            .click("puzzlesolved50", "h1")
            .hint(29),
        closeUp("zoom50", "main4", "puzz50").click("puzzlesolved35").gives(logBook),
        closeUp("zoom51", "main4", "puzz51")
            .lock({.answer = {2, 1, 2, 2, 1, 1, 2, 2, 1, 1},
                   .clue = "puzzlesolved43",
                   .solved = "puzzlesolved36",
                   .handle = "lz51"})
            .usesUp(logBook)
            .gives(minusBall2)
            .hint(30),
        closeUp("zoom52", "main4").lying(bigSpanner, "puzz52"),
        closeUp("zoom53", "main4", "puzz53")
            .sockets({.places = eachIn({smallSpanner, bigSpanner, hookSpanner, ratchetSpanner}, "spanner_hit", "s"),
                      .flag = "puzzlesolved37"})
            .after(200ms)
            .gives(minusBall3)
            .hint(37)
            .puzzle(afterTheBall, plain("puzzlesolved38"))
            .hintSays(HintSign::Tap)
            .jumps({"zoom12", "puzzlesolved53"}),

        // The generator gallery, down the stairs from the control room
        scene("main5").leadsTo("main3").leadsTo("main6"),
        closeUp("zoom54", "main5", "puzz54")
            .sockets({.places = eachIn({redBall, blueBall}, "btn_hit", "i"), .flag = "puzzlesolved39"})
            .after(200ms)
            .gives(yellowArrow)
            .gives(gearPaper)
            .hint(31),
        closeUp("zoom55", "main5", "puzz55")
            .lock({.answer = {1, 5, 4, 2, 3}, .clue = "puzzlesolved51", .solved = "puzzlesolved40", .handle = "lz55"})
            .gives(bigBattery, "mc1")
            .gives(greenArrow, "mc2")
            .hint(32),
        closeUp("zoom56", "main5").lying(smallSpanner, "puzz56"),

        // The spillway gallery at the foot of the dam
        scene("main6").leadsTo("main5"),
        closeUp("zoom57", "main6", "puzz57")
            .drop(gateLever, "finlever_hit")
            .puzzle(inOrder(5, {1, 2, 3, 4, 5}), plain("puzzlesolved51", "puzzlesolved70"))
            .after(600ms)
            .keepsInputUntilItPlays()
            .usesUp(gearPaper)
            .hint(33, Needs{}),  // and with the rod before its paper is read
        closeUp("zoom58", "main6", "puzz58")
            .lock({.answer = {2, 3, 3, 3, 2}, .clue = "puzzlesolved57", .solved = "puzzlesolved41", .handle = "lz58"})
            .usesUp(gateLever)
            .usesUp(leverPlan)
            .hint(34)
            .click("puzzlesolved59", "h1")
            .endsLevel(200ms),

        // What the things in the inventory hold
        innerView("iner1", matchBox, "puzin1").click("puzzlesolved2").gives(fireStick).usesUp(matchBox, fireStick.flag),
        innerView("iner2", toolBox, "puzin2")
            .drop(boxSymbol, "suitcasesymbol_hit")
            .gives(cells)
            .usesUp(toolBox, cells.flag)
            .hint(35),
        innerView("iner3", printout, "puzin3").click("puzzlesolved42"),
        innerView("iner4", codeCard).marks("puzzlesolved54"),
        innerView("iner5", leverPlan).marks("puzzlesolved57"),
        innerView("iner6", dotPaper).marks("puzzlesolved56"),
        innerView("iner7", logBook, "puzin7").click("puzzlesolved43"),
        innerView("iner8", gearPaper).marks("puzzlesolved70"),
    };
}

}  // namespace

Room room() {
    Options options = standardOptions(
        {.click = "heliclick", .collect = "heliitemcollect", .move = "heliarrowsnd", .slide = "helislide"},
        "helitweenMc1");
    options.aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}};
    options.puzzleButtons = BeforeTheClue::None;
    options.infoButton = false;
    options.storySkipDelay = 100ms;
    options.strip = StripLayout::Row;
    options.rewardsOnScenes = true;
    return {.number = 6,
            .saveFile = "qo1_6.conf",
            .options = std::move(options),
            .screens = screens(),
            .laterLooks = {{printout, {"puzzlesolved42"}}}};  // the printout, unfolded, shows its print
}

}  // namespace vantorels::levels::qo::level06
