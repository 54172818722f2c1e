#include "levels/qo/level07/room.h"

#include <array>

#include "levels/common/statement.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"
#include "levels/qo/framework/statements.h"

namespace vantorels::levels::qo::level07 {
namespace {

constexpr const char* slide = "qo7slide";

constexpr int Peg = 1;
constexpr int Hole = 2;

// The broken fresco over the water-gate, in nine squares; any two change places. The square that fell out, the lion's
// head, goes back into the gap on the left of the middle row.
Swap lionFresco() {
    return Swap({.start = {3, 7, 1, 2, 5, 9, 4, 8, 6}, .goal = inOrder(9)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .clicks = true, .tapAgainCancels = true});
}

// The mask-maker's cabinet opens to its four painted masks pressed in the order of his sketch.
PressSequence maskCabinet() {
    return PressSequence({4, {3, 1, 4, 2}}, {.clicks = true, .refusesWrong = true});
}

// The opera glasses held to the sign across the canal, and to the mask of the ball's poster: each brings out half of
// the shapes that the wall safe in the workshop wants.
constexpr const char* signRead = "i4_hit";
constexpr const char* markRead = "i4_hit2";

std::vector<Screen> screens() {
    return {
        // The water-gate, where the gondola puts Qo ashore
        scene("main1").leadsTo("main2", "i3_hit"),
        closeUp("zoom1", "main1").lying(frescoTile, "m1zoom1"),
        closeUp("zoom2", "main1", "m1zoom2")
            .drop(frescoTile, "i1_hit")
            .lasts(16)
            .hint(1, frescoTile.flag)
            .puzzle(lionFresco(), {.solved = "puz1_Corrected", .reset = "btnrest"})
            .sound(slide)
            .hint(2)
            .closedWhen("puz1_Corrected"),
        // Behind the fresco, the niche where the gondolier kept his logbook.
        closeUp("zoom3", "main1").lying(logbook, "m1zoom3").shownWhen("puz1_Corrected"),
        closeUp("zoom4", "main1", "m1zoom4")
            .lock({{1, 5, 3}, "clue_saw1", "puz2_Corrected", "lock1"})
            .sound("qo7drawer")
            .gives(gateKey)
            .hint(3),
        keyedDoor("zoom5", "main1", "m1zoom5", gateKey, "i3_hit", 4),
        // The sign across the canal is too far to read; through the opera glasses its shapes stand out, and stay so.
        closeUp("zoom6", "main1", "m1zoom6")
            .shows("m1zoom6.clue", signRead)
            .lend(operaGlasses, signRead)
            .hint(9, operaGlasses.flag),

        // The ballroom
        scene("main2").leadsTo("main1").leadsTo("main3", "i7_hit").onShow(remark("pop1", "pop1_over")),
        closeUp("zoom7", "main2").marks("clue_saw2"),
        closeUp("zoom8", "main2", "m2zoom8")
            .lock({{4, 8, 2}, "clue_saw2", "puz3_Corrected", "lock2"})
            .sound("qo7drawer")
            .gives(operaGlasses)
            .hint(5),
        // The mask on the ball's poster hides a mark too small to see from the floor.
        closeUp("zoom9", "main2", "m2zoom9")
            .shows("m2zoom9.clue", markRead)
            .lend(operaGlasses, markRead)
            .hint(6, operaGlasses.flag)
            .usesUp(operaGlasses, {signRead, markRead}),
        closeUp("zoom10", "main2").lying(danceCard, "m2zoom10"),
        closeUp("zoom11", "main2").marks("clue_saw3"),
        closeUp("zoom12", "main2", "m2zoom12")
            .lock({{9, 11, 12}, "clue_saw3", "puz4_Corrected", "lock3"})
            .gives(cloakToken)
            .hint(7),
        closeUp("zoom13", "main2").lying(cakeKnife, "m2zoom13"),
        closeUp("zoom14", "main2", "m2zoom14").drop(cloakToken, "i6_hit").gives(workshopKey).hint(8, cloakToken.flag),
        keyedDoor("zoom15", "main2", "m2zoom15", workshopKey, "i7_hit", 10),
        setBack("zoom16", "main2", "m2zoom16", silverMask, "i14_hit", 19),

        // The mask-maker's workshop
        scene("main3").leadsTo("main2"),
        // His paint cupboard keeps the spare mask of his solitaire.
        closeUp("zoom17", "main3", "m3zoom17")
            .lock({{2, 4, 1, 3}, "clue_saw4", "puz5_Corrected", "lock4"})
            .sound("qo7cupboard")
            .gives(maskPeg)
            .hint(11),
        closeUp("zoom19", "main3", "m3zoom19")
            .drop(maskPeg, "i10_hit")
            .lasts(16)
            .hint(12, maskPeg.flag)
            .puzzle(PegJump(solitaireRules(), {.tile = "i", .glow = {.blur = 10}, .clicks = true}),
                    {.solved = "puz6_Corrected", .reset = "btnrest"})
            .sound(slide)
            .gives(mould)
            .hint(13),
        closeUp("zoom20", "main3", "m3zoom20")
            .puzzle(maskCabinet(), {.solved = "puz7_Corrected", .clue = "i8_hit"})
            .sound("qo7cupboard")
            .gives(pliers)
            .hint(15),
        // The gondolier hid the countess's box among the feathers, and wired the crate shut.
        closeUp("zoom18", "main3", "m3zoom18").drop(pliers, "i9_hit").gives(hatbox).hint(16, pliers.flag),
        closeUp("zoom21", "main3", "m3zoom21")
            .lock({{6, 2, 4, 1}, {signRead, markRead}, "puz8_Corrected", "lock5"})
            .gives(scissors)
            .hint(17),

        // What the things in the inventory hold
        innerView("iner1", logbook).marks("clue_saw1"),
        innerView("iner2", danceCard).marks("clue_saw4"),
        // The mould, cut open, holds the mask-maker's sketch of the order in which his cabinet's masks are pressed.
        innerView("iner3", mould, "iner3mc").drop(cakeKnife, "i8_hit").hint(14, cakeKnife.flag),
        innerView("iner4", hatbox, "iner4mc")
            .drop(scissors, "i12_hit")
            .hint(18, scissors.flag)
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
    return {.number = 7,
            .saveFile = "qo1_07.conf",
            .options = numberedOptions(7),
            .screens = screens(),
            .laterLooks = {{mould, {"i8_hit"}}}};  // the mould, cut open, shows the sketch inside
}

}  // namespace vantorels::levels::qo::level07
