#include "levels/zik/level06/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level06/cork_rack.h"

namespace vantorels::levels::zik::level06 {
namespace {

// Three taps on every other cork of the ring drive the whole rack home.
CorkRack corkRack() {
    using enum CorkRules::Face;
    return CorkRack({.start = {Out, Out, Home, Out, Home, Out, Home}});
}

// The cask ends slide into the gap until they count from 1 to 8.
GapSlide caskEnds() {
    return GapSlide({.links = gridLinks(3, 3), .start = {1, 2, 3, 7, 9, 5, 8, 4, 6}, .goal = inOrder(9), .gap = 9});
}

PressSequence candleBoard() {
    return PressSequence({.buttons = 5, .answer = {3, 1, 4, 5, 2}},
                         {.feedback = PressStyle::Feedback::Latches, .clicks = true, .refusesWrong = true});
}

std::vector<Screen> screens() {
    return {
        // The vine rows
        scene("main1").leadsTo("main2", "door_hit"),
        closeUp("zoom1", "main1", "m1zm1")
            .lock({.answer = {3, 8, 1, 5}, .clue = "board_saw", .solved = "mailbox_open"})
            .gives(houseKey)
            .hint(1),
        closeUp("zoom2", "main1").marks("board_saw"),
        closeUp("zoom3", "main1", "m1zm3")
            .drop(houseKey, "door_hit")
            .hint(2, Needs{houseKey.flag})
            .leadsTo("main2", "door_hit")
            .closedWhen("door_hit"),
        closeUp("zoom4", "main1", "m1zm4").drop(shears, "stem_cut").gives(bunch1).hint(3, Needs{shears.flag}),
        closeUp("zoom5", "main1", "m1zm5")
            .lock({.answer = {2, 5, 1, 4}, .clue = {"packet_read", "chart_saw"}, .solved = "bin_open"})
            .gives(bunch2)
            .hint(4),
        closeUp("zoom6", "main1", "m1zm6").drop(gloves, "gloves_hit").gives(bunch3).hint(5, Needs{gloves.flag}),
        closeUp("zoom7", "main1").lying(gloves, "m1zm7"),
        closeUp("zoom8", "main1").lying(seedPacket, "m1zm8"),

        // The press house
        scene("main2").leadsTo("main1").leadsTo("main3", "trap_hit"),
        closeUp("zoom11", "main2", "m2zm11")
            .lock({.answer = {3, 9, 6}, .clue = "timetable_saw", .solved = "cupboard_open"})
            .gives(shears)
            .hint(6),
        closeUp("zoom12", "main2").marks("timetable_saw"),
        closeUp("zoom13", "main2").marks("chart_saw"),
        closeUp("zoom14", "main2", "m2zm14")
            .puzzle(corkRack(), {.solved = "rack_solved", .skip = "skip", .reset = "reset"})
            .after(400ms)
            .gives(crank)
            .hint(7),
        // The crank goes on the screw first, so that the three bunches lie in the basket as it presses.
        closeUp("zoom15", "main2", "m2zm15")
            .drop(crank, "crank_hit")
            .hint(8, Needs{crank.flag})
            .sockets({inTurn({bunch1, bunch2, bunch3}, {"bunch_hit1", "bunch_hit2", "bunch_hit3"}, "a")})
            .gives(bottle)
            .hint(9, Needs{bunch1.flag, bunch2.flag, bunch3.flag}),
        closeUp("zoom16", "main2", "m2zm16")
            .lock({.answer = {4, 2, 6, 1}, .clue = "label_read", .solved = "strongbox_open"})
            .gives(cellarKey)
            .hint(10),
        closeUp("zoom17", "main2", "m2zm17")
            .drop(cellarKey, "trap_hit")
            .hint(11, Needs{cellarKey.flag})
            .leadsTo("main3", "trap_hit")
            .closedWhen("trap_hit"),

        // The barrel cellar
        scene("main3").leadsTo("main2"),
        closeUp("zoom21", "main3", "m3zm21")
            .puzzle(candleBoard(), {.solved = "candles_solved", .clue = "card_saw"})
            .after(300ms)
            .gives(knife)
            .hint(12),
        closeUp("zoom22", "main3").marks("card_saw"),
        closeUp("zoom23", "main3", "m3zm23")
            .puzzle(caskEnds(), {.solved = "ends_solved", .skip = "skip", .reset = "reset"})
            .after(400ms)
            .gives(candle)
            .hint(13),
        closeUp("zoom28", "main3").lying(matches, "m3zm28"),
        closeUp("zoom25", "main3", "m3zm25")
            .drop(candle, "candle_hit")
            .hint(14, Needs{candle.flag})
            .drop(matches, "niche_lit")
            .hint(15, Needs{matches.flag}),
        closeUp("zoom27", "main3").marks("almanac_saw"),
        closeUp("zoom24", "main3", "m3zm24")
            .drop(knife, "seal_cut")
            .hint(16, Needs{knife.flag})
            .lock({.answer = {1, 3, 5, 7}, .clue = {"niche_lit", "almanac_saw"}, .solved = "chest_open"})
            .gives(crowbar)
            .hint(17),
        closeUp("zoom26", "main3", "m3zm26")
            .drop(crowbar, "planks_hit")
            .hint(18, Needs{crowbar.flag})
            .jumps({.to = "main4", .after = 200ms}),

        // The cask store
        scene("main4").with("rescue").awaits("planks_hit").lasts(90).endsLevel(300ms),

        innerView("iner1", bottle, "iner1mc").marks("label_read"),
        innerView("iner2", seedPacket, "iner2mc").marks("packet_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 6,
            .saveFile = "zik6.conf",
            .options = {.flyClip = "_tween1",
                        .lyingOnScenes = true,
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level06
