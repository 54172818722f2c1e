#include "levels/zik/level15/room.h"

#include "levels/common/statement.h"
#include "levels/zik/level15/pouring.h"
#include "levels/zik/level15/star_lines.h"

namespace vantorels::levels::zik::level15 {
namespace {

// The still on the potting bench: its two flasks first, the four tubes between them once both stand, and the tap's
// button at any time. Each part is simply set in place.
Sockets stillParts() {
    const std::vector<Item> flasks{flask1, flask2};
    const std::vector<Item> tubes{tube1, tube2, tube3, tube4};
    const Needs bothFlasks{"i7_hit", "i8_hit"};
    return {.places = {{flasks, "i7_hit", "a1"},
                       {flasks, "i8_hit", "a2"},
                       {tubes, "i11_hit", "t1", bothFlasks},
                       {tubes, "i12_hit", "t2", bothFlasks},
                       {tubes, "i13_hit", "t3", bothFlasks},
                       {tubes, "i35_hit", "t4", bothFlasks},
                       {{valveButton}, "i9_hit", "b1"}},
            .animated = false};
}

std::vector<Screen> screens() {
    return {
        // The winter garden. A folding grille stands before the door to the smoking room.
        scene("main1").leadsTo("main2").leadsTo("main3", "i15_hit").with("m1gate").click("puzzlesolved13"),
        closeUp("zoom1", "main1", "m1zm1").click("puzzlesolved3").gives(scissor),
        closeUp("zoom2", "zoom1", "m1zm1a").click("puzzlesolved4").gives(knife).shownWhen("puzzlesolved3"),
        closeUp("zoom3", "main1", "m1zm3")
            .lock({.answer = {3, 5, 2, 4}, .clue = "clue7_saw", .solved = "num1_corrected", .handle = "lock1"})
            .usesUp(sealedNote)
            .gives(foldedNote)
            .hint(1),
        closeUp("zoom4", "main1", "m1zm4")
            .lock(
                {.answer = {2, 3, 5, 2, 3, 4}, .clue = "puzzlesolved7", .solved = "num2_corrected", .handle = "lock2"})
            .usesUp(foldedNote)
            .gives(wood2)
            .hint(2),
        closeUp("zoom5", "main1").lying(hammer, "m1zm5"),
        closeUp("zoom6", "main1", "m1zm6").drop(hammer, "i5_hit").gives(wood1).hint(3),
        closeUp("zoom7", "main1", "m1zm7")
            .lock({.answer = {5, 6, 4, 3}, .clue = "clue1_saw", .solved = "num3_corrected", .handle = "lock3"})
            .gives(wood3)
            .hint(4),
        closeUp("zoom8", "main1").lying(pushButton, "m1zm8"),
        closeUp("zoom9", "main1", "m1zm9").drop(pushButton, "i6_hit").gives(flask1, "mc").gives(flask2, "mc1").hint(5),
        closeUp("zoom10", "main1", "m1zm10")
            .sockets(stillParts())
            .restsAt("s1", 1)
            .drop(liquid, "i10_hit")
            .restsAt("s2")
            .playsFrom("p2")
            .puzzle(Pouring(), {.solved = "num10_corrected", .skip = "btnSkip", .reset = "rst", .video = 1})
            .keepsInput()
            .restsAt("s3")
            .playsFrom("p3")
            .gives(apparatusKey)
            .hint(6),
        closeUp("zoom11", "main1", "m1zm11")
            .drop(apparatusKey, "i15_hit")
            .hint(7)
            .jumps({.to = "main1"})
            .opensWhen("puzzlesolved13")
            .closedWhen("i15_hit"),
        closeUp("zoom12", "main1"),

        // The post room
        scene("main2").leadsTo("main1"),
        closeUp("zoom13", "main2", "m2zm13").drop(knife, "i1_hit").gives(sealedNote).hint(8),
        closeUp("zoom14", "main2").marks("clue1_saw"),
        closeUp("zoom15", "main2", "m2zm15")
            .sockets({inTurn({wood1, wood2, wood3}, {"i2_hit", "i3_hit", "i4_hit"}, "a")})
            .keepsInput()
            .gives(valveButton, "mc")
            .gives(boxKey, "mc1")
            .hint(9),
        closeUp("zoom16", "main2").lying(liquid, "m2zm16"),
        closeUp("zoom17", "main2", "m2zm17")
            .drop(scissor, "i34_hit")
            .gives(tube1, "mc1")
            .gives(tube2, "mc2")
            .gives(tube3, "mc3")
            .gives(tube4, "mc4")
            .hint(10),
        closeUp("zoom18", "main2"),

        // The smoking room. The fire in its hearth hides the way down to the radio room.
        scene("main3").leadsTo("main1").leadsTo("main4", "i17_hit"),
        closeUp("zoom19", "main3", "m3zm19").click("puzzlesolved5").gives(gun),
        closeUp("zoom20", "main3"),
        closeUp("zoom21", "main3", "m3zm21").drop(boxKey, "i16_hit").gives(bullet1).hint(11),
        closeUp("zoom22", "main3").marks("clue2_saw"),
        closeUp("zoom23", "main3").marks("clue3_saw"),
        closeUp("zoom24", "main3", "m3zm24")
            .lock({.answer = {8, 7, 9, 3, 5, 4}, .clue = "clue3_saw", .solved = "num4_corrected", .handle = "lock4"})
            .hint(12)
            .click("puzzlesolved12", "book")
            .sound("")
            .keepsInput(),
        closeUp("zoom25", "zoom24").marks("clue4_saw").shownWhen("puzzlesolved12"),
        closeUp("zoom26", "main3").lying(toy1, "m3zm26"),
        closeUp("zoom27", "main3", "m3zm27")
            .lock({.answer = {4, 3, 2, 1}, .clue = "clue4_saw", .solved = "num5_corrected", .handle = "lock5"})
            .gives(hearthKey, "mc1")
            .gives(extinguisher, "mc")
            .hint(13),
        closeUp("zoom28", "main3", "m3zm28")
            .drop(extinguisher, "i23_hit")
            .restsAt("s1", 1)
            .hint(14)
            .click("puzzlesolved1")
            .restsAt("s2")
            .playsFrom("p2")
            .drop(hearthKey, "i17_hit", "a1")
            .restsAt("s3")
            .playsFrom("p3")
            .endsAt("s4")
            .leadsTo("main4", "i17_hit"),
        // The line board brings it up once it is solved or skipped, as the level's rules have it.
        closeUp("zoom29", "main3", "m3zm29").awaits("puzzlesolved20").gives(cutCord).broughtUp(),
        closeUp("zoom30", "main3"),
        closeUp("zoom31", "main3"),
        closeUp("zoom32", "main3", "omc")
            .puzzle(StarLines(),
                    {.solved = "puzzlesolved20", .clue = "puzzlesolved21", .skip = "btnSkip", .again = true})
            .hint(15)
            .jumps({.to = "zoom29", .after = 300ms, .asItPlays = true}),
        closeUp("zoom44", "main3").marks("puzzlesolved21"),

        // The radio room
        scene("main4").leadsTo("main3"),
        closeUp("zoom33", "main4", "m4zm33")
            .lock({.answer = {3, 9, 1, 5}, .clue = "puzzlesolved9", .solved = "num6_corrected", .handle = "lock6"})
            .gives(toy2)
            .hint(16),
        closeUp("zoom34", "main4", "m4zm34")
            .sockets({inTurn({toy1, toy2, toy3}, {"i20_hit", "i21_hit", "i22_hit"}, "a")})
            .keepsInput()
            .gives(bag)
            .hint(17),
        closeUp("zoom35", "main4", "m4zm35").click("puzzlesolved6"),
        closeUp("zoom36", "main4").marks("clue5_saw"),
        closeUp("zoom37", "zoom35").marks("clue6_saw").shownWhen("puzzlesolved6"),
        closeUp("zoom38", "main4", "m4zm38")
            .lock({.answer = {7, 8, 9}, .clue = "num11_corrected", .solved = "num7_corrected", .handle = "lock7"})
            .usesUp(wallet)
            .gives(pendrive)
            .hint(18),
        closeUp("zoom39", "main4", "m4zm39")
            .sockets({inTurn({bullet1, bullet2}, {"i18_hit", "i19_hit"}, "a")})
            .keepsInput()
            .gives(wire, "mc")
            .gives(toy3, "mc1")
            .hint(19),
        closeUp("zoom40", "main4").lying(tape, "m4zm40"),
        closeUp("zoom43", "main4", "iner4mc").click("puzzlesolved9"),
        // The set that reads the pendrive, and the screen on which its film is shown.
        closeUp("zoom41", "main4", "m4zm41")
            .click("puzzlesolved2")
            .needs("i29_hit")
            .hint(20, Needs{"puzzlesolved2"})  // the set's hint tells of the pendrive only: none before its tap
            .restsAt("s1", 1)
            .drop(pendrive, "i26_hit")
            .restsAt("s2")
            .hint(20)
            .endsAt("s3")
            .jumps({.to = "zoom42", .after = 300ms}),
        closeUp("zoom42", "main4", "m4zm42")
            .drop(mendedCord, "i29_hit")
            .restsAt("s1", 1)
            .hint(21)
            .awaits({"i26_hit"})
            .restsAt("s2")
            .playsFrom("p2")
            // The film's second half holds input too: one who left it would find the film's end on the scene, and no
            // ending. Once it has played, the player is free until the level ends, wherever the player is then.
            .awaits({"i26_hit"})
            .restsAt("s3")
            .playsFrom("p4")
            .endsAt("s4")
            .endsLevelAfterPlay(900ms),

        innerView("iner1", foldedNote, "iner1mc").click("puzzlesolved7"),
        innerView("iner2", sealedNote).marks("clue7_saw"),
        innerView("iner3", gun, "iner3mc").click("puzzlesolved8").gives(bullet2).emptied(gun, bullet2.flag),
        innerView("iner5", bag, "iner5mc").click("puzzlesolved10").gives(wallet).emptied(bag, wallet.flag),
        innerView("iner6", wallet).marks("clue8_saw"),
        innerView("iner7", cutCord, "iner7mc")
            .drop(wire, "i27_hit")
            .restsAt("s1", 1)
            .drop(tape, "i28_hit", "a1")
            .restsAt("s2")
            .playsFrom("p2")
            .hint(22)
            .endsAt("s3")
            .gives(mendedCord)
            .usesUp(cutCord, mendedCord.flag),
    };
}

}  // namespace

Room room() {
    return {.number = 15,
            .saveFile = "zik15.conf",
            .options = {.names = {.opening = "p1"},
                        .puzzleButtons = BeforeTheClue::None,
                        .openingDelay = 300ms,
                        .moreGamesButton = false},
            .screens = screens(),
            .derived = {{"num11_corrected", {"clue5_saw", "clue6_saw", "clue8_saw"}}}};
}

}  // namespace vantorels::levels::zik::level15
