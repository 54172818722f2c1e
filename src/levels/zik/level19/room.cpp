#include "levels/zik/level19/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"

namespace vantorels::levels::zik::level19 {
namespace {

// The croupier's wheel: an outer ring of eight, an inner ring of eight, a spoke between each pair and a hub joined to
// the whole inner ring. Eight pictures stand on two tiles each, so either copy counts.
GapSlide wheelSlide() {
    return GapSlide({.links = {{2, 3, 5},
                               {1, 7, 4},
                               {1, 6, 11},
                               {2, 8, 5, 9},
                               {1, 4, 6, 9},
                               {3, 5, 9, 10},
                               {2, 8, 15},
                               {7, 4, 9, 12},
                               {4, 5, 6, 8, 10, 12, 13, 14},
                               {6, 9, 11, 14},
                               {3, 10, 17},
                               {8, 9, 15, 13},
                               {9, 12, 14, 16},
                               {9, 10, 13, 17},
                               {7, 12, 16},
                               {13, 15, 17},
                               {16, 14, 11}},
                     .start = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8},
                     .goal = {4, 2, 1, 2, 4, 1, 7, 7, 9, 5, 5, 3, 8, 6, 3, 8, 6},
                     .gap = 9},
                    {.tile = "i", .moveTime = 500ms, .goalDelay = 600ms, .glow = {.blur = 10}, .blocksLevel = false});
}

std::vector<Screen> screens() {
    const std::string slide = Sounds{}.slide;
    return {
        // The lobby. The cloakroom hatch opens on the house rules; the door to the card room opens on the scene.
        scene("main1").leadsTo("main2", "puzzlesolved39").with("door2").awaits("i6_hit", "puzzlesolved39"),
        closeUp("zoom1", "main1").lying(lobbyKey, "obj1"),
        closeUp("zoom2", "main1", "puz2").drop(lobbyKey, "i1_hit").hint(1).jumps({.to = "main1"}).closedWhen("i1_hit"),
        closeUp("zoom3", "main1").marks("puzzlesolved1").shownWhen("i1_hit"),
        closeUp("zoom4", "main1", "puz4")
            .lock({.answer = {2, 3, 1}, .clue = "puzzlesolved1", .solved = "puzzlesolved2", .handle = "lock1"})
            .gives(slotCoin, "obj2")
            .hint(2),
        closeUp("zoom5", "main1", "puz5")
            .drop(slotCoin, "i2_hit", "hit1")
            .click("puzzlesolved3", "lever")
            .sound("")
            .keepsInput()
            .gives(die1, "obj3")
            .gives(die2, "obj4")
            .hint(3),
        closeUp("zoom6", "main1", "puz6")
            .lock({.answer = {6, 7}, .clue = "puzzlesolved5", .solved = "puzzlesolved4", .handle = "lock2"})
            .usesUp(die1)
            .usesUp(die2)
            .gives(tallySlip, "obj5")
            .hint(4),
        // The sideboard opens on a safe, which then has the sideboard's place in the lobby.
        closeUp("zoom7", "main1", "puz7")
            .entersSilently()
            .click("puzzlesolved6")
            .sound(slide)
            .jumps({.to = "zoom8", .once = "puzzlesolved9"})
            .closedWhen("puzzlesolved9"),
        closeUp("zoom8", "main1", "puz8")
            .entersSilently()
            .marks("puzzlesolved9")
            .click("puzzlesolved7")
            .sound(slide)
            .hint(5, "puzzlesolved23")
            .lock({.answer = {9, 10, 3, 8}, .clue = "puzzlesolved23", .solved = "puzzlesolved8", .handle = ""})
            .usesUp(tallySlip)
            .hint(5)
            .shownWhen("puzzlesolved9"),
        closeUp("zoom9", "main1", "puz9")
            .lock({.answer = {2, 4, 4, 9}, .clue = "puzzlesolved8", .solved = "puzzlesolved10", .handle = "lock3"})
            .gives(cardRoomKey, "obj6")
            .hint(6),
        closeUp("zoom10", "main1", "puz10")
            .drop(cardRoomKey, "i6_hit", "hit2")
            .hint(7)
            .jumps({.to = "main1"})
            .closedWhen("i6_hit"),
        closeUp("zoom11", "main1").lying(matchbox, "obj7"),

        // The card room. Its far door opens on the scene once its key has turned.
        scene("main2")
            .leadsTo("main1")
            .leadsTo("main3", "puzzlesolved40")
            .with("door3")
            .awaits("i19_hit", "puzzlesolved40"),
        closeUp("zoom12", "main2").lying(card1, "obj8"),
        closeUp("zoom13", "main2", "puz13").click("puzzlesolved11").sound(slide).gives(card2, "obj9"),
        closeUp("zoom14", "main2", "puz14").click("puzzlesolved12").sound(slide).gives(chip1, "obj10"),
        closeUp("zoom15", "main2").marks("puzzlesolved13"),
        closeUp("zoom16", "main2", "puz16")
            .lock({.answer = {3, 2, 1}, .clue = "puzzlesolved13", .solved = "puzzlesolved14", .handle = "lock4"})
            .gives(card3, "obj11")
            .hint(8),
        closeUp("zoom17", "main2", "puz17")
            .sockets(
                {.places = {{{card1}, "card_hit1", "i1"}, {{card2}, "card_hit2", "i2"}, {{card3}, "card_hit3", "i3"}},
                 .flag = "puzzlesolved15",
                 .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(chip2, "obj12")
            .hint(9),
        closeUp("zoom18", "main2", "puz18")
            .sockets({.places = {{{chip1}, "symbol_hit1", "i1"}, {{chip2}, "symbol_hit2", "i2"}},
                      .flag = "puzzlesolved16",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(torchCase, "obj13")
            .hint(10),
        closeUp("zoom19", "main2", "puz19")
            .click("puzzlesolved17")
            .sound(slide)
            .drop(torch, "i32_hit")
            .gives(keyBox, "obj14")
            // The plate lies under the box, and can be taken once the box is.
            .awaits(keyBox.flag)
            .gives(plate, "obj33")
            .hint(11),
        closeUp("zoom22", "main2", "puz22")
            .lock({.answer = {6, 9, 10, 9}, .clue = "puzzlesolved18", .solved = "puzzlesolved19", .handle = "lock5"})
            .usesUp(plate)
            .gives(steelRod, "obj15")
            .hint(12),
        closeUp("zoom23", "main2", "puz23")
            .puzzle(wheelSlide(), {.solved = "puzzlesolved20", .skip = "btnSkip", .video = 1})
            .keepsInput()
            .gives(slidePaper, "obj16")
            .hint(13),
        closeUp("zoom24", "main2", "puz24")
            .lock({.answer = {4, 1, 11, 3, 5}, .clue = "puzzlesolved22", .solved = "puzzlesolved21", .handle = "lock6"})
            .usesUp(slidePaper)
            .gives(emptyTorch, "obj17")
            .hint(14),
        closeUp("zoom25", "main2").lying(cylinder, "obj18"),
        closeUp("zoom27", "main2", "puz27")
            .drop(loungeKey, "i19_hit")
            .hint(15)
            .jumps({.to = "main2"})
            .closedWhen("i19_hit"),

        // The billiard lounge. The vault door is boarded up, and the planks come away on the close-up.
        scene("main3").leadsTo("main2").leadsTo("main4", "i28_hit"),
        closeUp("zoom28", "main3").lying(ball1, "obj20"),
        closeUp("zoom29", "main3").lying(ball2, "obj21"),
        closeUp("zoom30", "main3", "puz30")
            .sockets({.places = {{{ball2}, "ball_hit1", "i1"}, {{ball1}, "ball_hit2", "i2"}},
                      .flag = "puzzlesolved24",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(wineOpener, "obj22")
            .hint(16),
        closeUp("zoom31", "main3", "puz31").drop(wineOpener, "i22_hit").gives(wineLabel, "obj23").hint(17),
        closeUp("zoom32", "main3", "puz32")
            .lock({.answer = {1, 2, 3, 4}, .clue = "puzzlesolved26", .solved = "puzzlesolved25", .handle = "lock7"})
            .usesUp(wineLabel)
            .gives(cellarKey, "obj24")
            .hint(18),
        closeUp("zoom33", "main3", "puz33").drop(cellarKey, "i24_hit").gives(wheel1, "obj25").hint(19),
        closeUp("zoom34", "main3", "puz34")
            .lock({.answer = {1, 2, 3, 4, 5, 6, 7, 8}, .solved = "puzzlesolved27", .handle = "", .silent = true})
            .sound("")
            .keepsInput()
            .gives(wheel2, "obj26")
            .hint(20),
        closeUp("zoom36", "main3", "puz36").click("puzzlesolved28").sound(slide).gives(wheel3, "obj27"),
        closeUp("zoom37", "main3", "puz37")
            .sockets({.places = inTurn({wheel1, wheel2, wheel3}, numbered("wheel_hit", 1, 3), "i"),
                      .flag = "puzzlesolved29",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(hammer, "obj28")
            .gives(knife, "obj29")
            .hint(21),
        closeUp("zoom38", "main3", "puz38").drop(hammer, "i28_hit").hint(22).leadsTo("main4", "i28_hit"),

        // The vault, where the croupier was left tied to his chair.
        scene("main4").leadsTo("main3"),
        closeUp("zoom39", "main4", "puz39").drop(knife, "i29_hit").lasts(60).hint(23).endsLevel(300ms),
        closeUp("zoom40", "main4").lying(wineLabel, "obj23"),
        closeUp("zoom41", "main4").lying(cellarKey, "obj24"),

        innerView("iner1", {die1, die2}, "dies").awaits({die1.flag, die2.flag}, "puzzlesolved5"),
        innerView("iner2", tallySlip, "cluepaper1").click("puzzlesolved30").sound(slide).sets("puzzlesolved23"),
        // The torch's case, the matchbox and the box keep their slots, and their views stay open, once emptied; each
        // goes as its view is closed.
        innerView("iner3", torchCase, "torch")
            .click("puzzlesolved31")
            .sound(slide)
            .gives(torch, "obj32")
            .emptied(torchCase, torch.flag),
        innerView("iner4", slidePaper, "cluepaper2").click("puzzlesolved32").sound(slide).sets("puzzlesolved22"),
        innerView("iner5", emptyTorch, "fire")
            .drop(cylinder, "i18_hit")
            .drop(fireStick, "i31_hit")
            .gives(litTorch, "obj30")
            .usesUp(emptyTorch, litTorch.flag)
            .hint(24),
        innerView("iner6", wineLabel, "cluepaper3").click("puzzlesolved33").sound(slide).sets("puzzlesolved26"),
        innerView("iner7", matchbox, "matchbox")
            .click("puzzlesolved34")
            .sound(slide)
            .gives(fireStick, "obj31")
            .emptied(matchbox, fireStick.flag),
        innerView("iner8", keyBox, "key")
            .drop(steelRod, "i15_hit")
            .drop(litTorch, "i30_hit")
            .gives(loungeKey, "obj19")
            .emptied(keyBox, loungeKey.flag)
            .hint(25),
        innerView("iner9", plate, "plate").marks("puzzlesolved18"),
    };
}

}  // namespace

Room room() {
    return {.number = 19,
            .saveFile = "zik19.conf",
            .options = {.names = {.dial = "q"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1",
                        .dialsReset = true,
                        .pause = PauseStyle::OwnPanel,
                        .infoButton = false,
                        .coinsOnInstructions = true},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level19
