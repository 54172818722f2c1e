#include "levels/qo/level07/room.h"

#include <array>

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"

namespace vantorels::levels::qo::level07 {
namespace {

constexpr const char* click = "qo7click";
constexpr const char* slide = "qo7slide";

constexpr int Peg = 1;
constexpr int Hole = 2;

// The broken fresco over the water-gate, in nine squares; any two change places.
Swap lionFresco() {
    return Swap({.start = {3, 2, 1, 7, 5, 9, 4, 8, 6}, .goal = inOrder(9)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .clicks = true, .tapAgainCancels = true});
}

// The mask-maker's cabinet opens to its four painted masks pressed in the order of the sketch beside it.
PressSequence maskCabinet() {
    return PressSequence({4, {3, 1, 4, 2}}, {.clicks = true, .refusesWrong = true});
}

std::vector<Screen> screens() {
    return {
        // The ballroom
        scene("main1").leadsTo("main2", "i1_hit").leadsTo("main3", "i9_hit").onShow(remark("pop1", "pop1_over")),
        closeUp("zoom1", "main1").marks("clue_saw1"),
        closeUp("zoom2", "main1", "m1zoom2")
            .lock({{4, 8, 2}, "clue_saw1", "puz1_Corrected", "lock1"})
            .sound("qo7drawer")
            .gives(workshopKey)
            .hint(1),
        closeUp("zoom3", "main1").lying(danceCard, "m1zoom3"),
        closeUp("zoom4", "main1").lying(cloakToken, "m1zoom4"),
        closeUp("zoom5", "main1").marks("clue_saw2"),
        closeUp("zoom6", "main1", "m1zoom6")
            .lock({{9, 11, 12}, "clue_saw2", "puz2_Corrected", "lock2"})
            .gives(cakeKnife)
            .hint(2),
        closeUp("zoom7", "main1", "m1zoom7").drop(cloakToken, "i3_hit").gives(scissors).hint(3, cloakToken.flag),
        closeUp("zoom8", "main1", "m1zoom8")
            .drop(workshopKey, "i1_hit")
            .hint(4, workshopKey.flag)
            .jumps({"main1"})
            .closedWhen("i1_hit"),
        closeUp("zoom9", "main1", "m1zoom9")
            .drop(gateKey, "i9_hit")
            .hint(5, gateKey.flag)
            .jumps({"main1"})
            .closedWhen("i9_hit"),
        closeUp("zoom10", "main1", "m1zoom10")
            .drop(silverMask, "i14_hit")
            .hint(6, silverMask.flag)
            .lasts(30)
            .endsLevel(600ms),
        closeUp("zoom11", "main1"),

        // The mask-maker's workshop
        scene("main2").leadsTo("main1"),
        closeUp("zoom12", "main2", "m2zoom12")
            .lock({{2, 4, 1, 3}, "clue_saw3", "puz3_Corrected", "lock3"})
            .sound("qo7cupboard")
            .gives(pliers)
            .hint(7),
        closeUp("zoom13", "main2", "m2zoom13").drop(pliers, "i6_hit").gives(maskPeg).hint(8, pliers.flag),
        closeUp("zoom14", "main2", "m2zoom14")
            .drop(scissors, "i4_hit")
            .hint(9, scissors.flag)
            .drop(maskPeg, "i7_hit")
            .hint(10, maskPeg.flag)
            .puzzle(PegJump(solitaireRules(), {.tile = "i", .glow = {.blur = 10}, .clicks = true}),
                    {.solved = "puz4_Corrected", .reset = "btnrest"})
            .sound(slide)
            .gives(mould)
            .hint(11),
        closeUp("zoom15", "main2").marks("clue_saw4"),
        closeUp("zoom16", "main2", "m2zoom16")
            .puzzle(maskCabinet(), {.solved = "puz5_Corrected", .clue = "clue_saw4"})
            .sound("qo7cupboard")
            .gives(operaGlasses)
            .hint(12),

        // The water-gate
        scene("main3").leadsTo("main1"),
        closeUp("zoom17", "main3").lying(logbook, "m3zoom17"),
        closeUp("zoom18", "main3", "m3zoom18")
            .lock({{1, 5, 3}, "clue_saw5", "puz6_Corrected", "lock4"})
            .sound("qo7drawer")
            .gives(frescoTile)
            .hint(13),
        closeUp("zoom19", "main3", "m3zoom19")
            .drop(frescoTile, "i12_hit")
            .hint(14, frescoTile.flag)
            .puzzle(lionFresco(), {.solved = "puz7_Corrected", .reset = "btnrest"})
            .sound(slide)
            .hint(15)
            .closedWhen("puz7_Corrected"),
        // The sign across the canal is too far to read; through the opera glasses its shapes stand out, and stay so.
        closeUp("zoom20", "main3", "m3zoom20")
            .shows("m3zoom20.clue", "i10_hit")
            .drop(operaGlasses, "i10_hit")
            .sets("clue_saw6")
            .hint(16, operaGlasses.flag),
        closeUp("zoom21", "main3", "m3zoom21")
            .lock({{6, 2, 4, 1}, "clue_saw6", "puz8_Corrected", "lock5"})
            .gives(hatbox)
            .hint(17)
            .shownWhen("puz7_Corrected"),

        // What the things in the inventory hold
        innerView("iner1", danceCard).marks("clue_saw3"),
        innerView("iner2", mould, "iner2mc")
            .drop(cakeKnife, "i5_hit")
            .gives(gateKey)
            .usesUp(mould, gateKey.flag)
            .hint(18, cakeKnife.flag),
        innerView("iner3", logbook).marks("clue_saw5"),
        innerView("iner4", hatbox, "iner4mc")
            .click("box_clicked")
            .sound("")
            .gives(silverMask)
            .usesUp(hatbox, silverMask.flag),
    };
}

}  // namespace

PegJumpRules solitaireRules() {
    // The holes by rows from the tip: 1; 2 3; 4 5 6; 7 8 9 10. A mask jumps along a row or down either slope over its
    // neighbour into the hole beyond.
    std::vector<PegJumpRules::Jump> jumps;
    for (const auto& line : {std::array{1, 2, 4},
                             {2, 4, 7},
                             {3, 5, 8},
                             {1, 3, 6},
                             {3, 6, 10},
                             {2, 5, 9},
                             {4, 5, 6},
                             {7, 8, 9},
                             {8, 9, 10}}) {
        jumps.push_back({line[0], line[1], line[2]});
        jumps.push_back({line[2], line[1], line[0]});
    }
    // One mask is left, on the gilded tip.
    Layout goal(10, Hole);
    goal[0] = Peg;
    return {
        .jumps = jumps, .start = {Hole, Peg, Peg, Peg, Peg, Hole, Hole, Hole, Peg, Peg}, .goals = {goal}, .hole = Hole};
}

Room room() {
    Options options = standardOptions({.click = click,
                                       .collect = "qo7itemcollect",
                                       .move = "qo7arrowsnd",
                                       .slide = slide,
                                       .cupboard = "qo7cupboard",
                                       .drawer = "qo7drawer"},
                                      "qo7_tweenMc1");
    options.names = {.reward = "oc"};
    options.puzzleButtons = BeforeTheClue::None;
    options.infoPanel = true;
    options.soundShutsMenu = true;
    return {.number = 7, .saveFile = "qo1_07.conf", .options = std::move(options), .screens = screens()};
}

}  // namespace vantorels::levels::qo::level07
