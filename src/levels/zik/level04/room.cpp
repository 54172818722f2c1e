#include "levels/zik/level04/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"

namespace vantorels::levels::zik::level04 {
namespace {

using Feedback = PressStyle::Feedback;

// The keys of a box that opens to presses in order. Each box waits for its order to be seen before a key answers.
PressSequence pressOrder(int buttons, std::vector<int> answer, Feedback feedback = Feedback::Dips) {
    return PressSequence({.buttons = buttons, .answer = std::move(answer)}, {.feedback = feedback});
}

// Ten tokens on eleven nodes; a token slides into the empty node beside it.
GapSlide tokenBoard() {
    return GapSlide({
        .links = {{2, 3},
                  {1, 4, 5},
                  {1, 6, 5},
                  {2, 7},
                  {2, 3, 8, 9},
                  {3, 10},
                  {4, 8},
                  {7, 9, 5, 11},
                  {5, 10, 11, 8},
                  {6, 9},
                  {8, 9}},
        .start = inOrder(11),
        .goal = {9, 6, 10, 11, 3, 8, 7, 2, 4, 5, 1},
        .gap = 1,
    });
}

// The two locks whose clue is in two halves put the halves together whenever they are in sight, and only then.
const Needs cellarHalves{"Clue12_Saw", "Clue13_Saw"};
const Needs atticHalves{"Clue10_Saw", "Clue11_Saw"};

std::vector<Screen> screens() {
    return {
        // The workshop
        scene("main1").leadsTo("main2", "coin_hit1"),
        closeUp("zoom1", "main1").marks("Clue1_Saw"),
        closeUp("zoom2", "main1", "box1")
            .puzzle(pressOrder(8, inOrder(8), Feedback::Latches), {.solved = "puzzle_solved1", .clue = "Clue1_Saw"})
            .needs("Clue1_Saw")
            .after(400ms)
            .keepsInputUntilItPlays()
            .gives(clueBoard)
            .hint(1),
        closeUp("zoom3", "main1"),
        closeUp("zoom4", "main1").marks("Clue2_Saw"),
        closeUp("zoom5", "main1").lying(sunButton, "button1"),
        closeUp("zoom6", "main1", "box2")
            .sockets({.places = {{{sunButton}, "button_hit1", "i1"}, {{moonButton}, "button_hit2", "i2"}},
                      .flag = "buttonsolved"})
            .restsAt("s1")
            .after(300ms)
            .hint(3)
            .puzzle(pressOrder(2, {1, 2, 2, 1, 1, 2, 1, 2}), {.solved = "puzzle_solved2", .clue = "Clue2_Saw"})
            .needs("Clue2_Saw")
            .after(400ms)
            .keepsInputUntilItPlays()
            .gives(coin)
            .hint(4),
        // The cabinet stands open a moment before it takes the player through, so that they see where they went.
        closeUp("zoom7", "main1", "door1")
            .click("open_1", "mc")
            .sound("")
            .restsAt("s1")
            .playsFrom("s2")
            .drop(coin, "coin_hit1")
            .restsAt("s4")
            .playsFrom("s5")
            .hint(5)
            .endsAt("s7")
            .jumps({.to = "main2", .after = 700ms, .asItPlays = true})
            .leadsTo("main2", "coin_hit1")
            .closedWhen("coin_hit1"),
        closeUp("zoom8", "main1").lying(ball1, "ball1"),
        closeUp("zoom9", "main1", "box3")
            .lock({.answer = {3, 5, 4, 1, 2, 2}, .clue = "Clue3_Saw", .solved = "num1_Corrected"})
            .usesUp(clueBoard)
            .gives(moonButton)
            .hint(2),

        // The parlour
        scene("main2").leadsTo("main1").leadsTo("main3").leadsTo("main4"),
        closeUp("zoom10", "main2").marks("Clue16_Saw"),
        closeUp("zoom11", "main2").lying(ball2, "ball2"),
        closeUp("zoom12", "main2", "box4")
            .lock({.answer = {7, 6, 5, 4, 3}, .clue = "Clue4_Saw", .solved = "num2_Corrected"})
            .usesUp(ballBox)
            .gives(tokenClue)
            .hint(12),
        closeUp("zoom14", "main2", "box5")
            .lock({.answer = {8, 7, 6, 5, 4}, .clue = "Clue5_Saw", .solved = "num3_Corrected"})
            .usesUp(badge)
            .gives(chimeClue)
            .hint(14),
        closeUp("zoom15", "main2", "box6")
            .lock({.answer = {4, 6, 7, 3, 9}, .clue = "Clue6_Saw", .solved = "num4_Corrected"})
            .usesUp(tileClue)
            .sets("Clue11_Saw")
            .hint(8),
        closeUp("zoom16", "main2"),
        closeUp("zoom17", "main2", "box7")
            .lock({.answer = {2, 6, 5}, .clue = "Clue7_Saw", .solved = "num5_Corrected"})
            .usesUp(frame)
            .gives(silverKey)
            .hint(18),
        closeUp("zoom18", "main2", "box8")
            .lock({.answer = {3, 6, 9, 2}, .clue = "Clue8_Saw", .solved = "num6_Corrected"})
            .usesUp(cluePaper)
            .gives(ballBox)
            .hint(10),
        closeUp("zoom19", "main2", "box9")
            .lock({.answer = {6, 5, 4, 7}, .clue = "Clue9_Saw", .solved = "num7_Corrected"})
            .usesUp(stick)
            .gives(frame)
            .hint(17),

        // The cellar
        scene("main3")
            .marks("Clue18_Saw", cellarHalves)
            .leadsTo("main2")
            .with("escapebox")
            .awaits("blackball_hit1")
            .lasts(190)
            .endsLevel(400ms),
        closeUp("zoom20", "main3", "box10")
            .puzzle(pressOrder(4, {4, 3, 1, 2, 2, 1, 4, 3, 1, 3, 4, 3, 1, 4, 2}, Feedback::Counts),
                    {.solved = "puzzle_solved3", .clue = "Clue16_Saw"})
            .needs("Clue16_Saw")
            .after(400ms)
            .keepsInputUntilItPlays()
            .gives(copperKey)
            .hint(6),
        closeUp("zoom21", "main3").lying(ball3, "ball3"),
        // The stick works the box's catch and comes back, as often as the player likes; once sprung, the box is drawn
        // open on its code whenever it rests.
        closeUp("zoom22", "main3", "box11")
            .shows("box11.sprung", "Clue9_Saw")
            .hides("box11.emptyPlace", "Clue9_Saw")
            .lend(stick, "Clue9_Saw")
            .restsAt("s1")
            .playsFrom("s2")
            .repeats(6000ms)
            .hint(16)
            .hintUntil("Clue9_Saw"),
        closeUp("zoom23", "main3", "cloth1").click("open_3").sound("").sets("Clue10_Saw"),
        closeUp("zoom24", "main3", "box12")
            .drop(scissor, "scissor_hit1")
            .restsAt("s1")
            .playsFrom("s2")
            .sets("Clue12_Saw")
            .hint(20),
        closeUp("zoom25", "main3", "box13")
            .marks("Clue18_Saw", cellarHalves)
            .lock({.answer = {3, 4, 5, 6, 8}, .clue = "Clue18_Saw", .solved = "num8_Corrected"})
            .restsAt("s1")
            .playsFrom("s2")
            .usesUp(statue)
            .hint(21)
            .drop(blackBall, "blackball_hit1")
            .restsAt("s4")
            .playsFrom("s5")
            .hint(22)
            .endsAt("s7")
            .jumps({.to = "main3"}),

        // The attic
        scene("main4").marks("Clue17_Saw", atticHalves).leadsTo("main2"),
        closeUp("zoom26", "main4", "box14")
            .drop(copperKey, "key_hit1")
            .restsAt("s1")
            .playsFrom("s2")
            .gives(tileClue)
            .hint(7),
        closeUp("zoom27", "main4"),
        closeUp("zoom28", "main4").lying(ball4, "ball4"),
        closeUp("zoom29", "main4").lying(ball5, "ball5"),
        closeUp("zoom30", "main4", "box16")
            .puzzle(tokenBoard(), {.solved = "puzzle_solved4",
                                   .clue = "Clue15_Saw",
                                   .skip = "skip",
                                   .reset = "btn1",
                                   .bounce = "zoom37",
                                   .video = 1})
            .after(400ms)
            .keepsInputUntilItPlays()
            .usesUp(tokenClue)
            .gives(makerBox)
            .hint(13),
        closeUp("zoom31", "main4"),
        closeUp("zoom32", "main4", "box17")
            .puzzle(pressOrder(4, {1, 2, 3, 4}, Feedback::Counts), {.solved = "puzzle_solved5", .clue = "Clue14_Saw"})
            .needs("Clue14_Saw")
            .after(400ms)
            .keepsInputUntilItPlays()
            .usesUp(chimeClue)
            .gives(stick)
            .hint(15),
        closeUp("zoom33", "main4", "box18")
            .drop(silverKey, "key_hit2")
            .restsAt("s1")
            .playsFrom("s2")
            .gives(statue)
            .hint(19),
        closeUp("zoom34", "main4").lying(blackBall, "blackball"),
        closeUp("zoom35", "main4", "box19")
            .marks("Clue17_Saw", atticHalves)
            .lock({.answer = {3, 2, 5, 4}, .clue = "Clue17_Saw", .solved = "num9_Corrected"})
            .gives(cluePaper)
            .hint(9),
        closeUp("zoom36", "main4").lying(scissor, "scissor"),

        innerView("iner1", clueBoard).marks("Clue3_Saw"),
        innerView("iner2", chimeClue).marks("Clue14_Saw"),
        innerView("iner3", ballBox, "ballbox1")
            .sockets({inTurn({balls.begin(), balls.end()}, numbered("ball_hit", 1, 5), "b")})
            .sets("Clue4_Saw")
            .hint(11),
        innerView("iner4", frame).marks("Clue7_Saw"),
        innerView("iner5", badge).marks("Clue5_Saw"),
        innerView("iner6", statue).marks("Clue13_Saw"),
        innerView("iner7", cluePaper).marks("Clue8_Saw"),
        innerView("iner8", tileClue).marks("Clue6_Saw"),
        innerView("iner9", tokenClue).marks("Clue15_Saw"),
        // The emptied box keeps its slot, and its view stays open on it, until the player closes the view.
        innerView("iner10", makerBox, "makerbox").click("open_4").sound("").gives(badge).emptied(makerBox, badge.flag),
    };
}

}  // namespace

Room room() {
    return {.number = 4,
            .saveFile = "zik4.conf",
            .options = {.names = {.dial = "N", .handle = "unlockbtn", .opening = "s2", .reward = "oc"},
                        .aliases = {{"bmain1", "main1"}},
                        .puzzleButtons = BeforeTheClue::None,
                        .openingDelay = 300ms,
                        .coinsOnInstructions = true,
                        .endingHoldsInput = true},
            .screens = screens(),
            // Filled with its five balls, the box is open in the side bar as in its view.
            .laterLooks = {{ballBox, {"Clue4_Saw"}}}};
}

}  // namespace vantorels::levels::zik::level04
