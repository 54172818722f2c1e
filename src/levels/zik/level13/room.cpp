#include "levels/zik/level13/room.h"

#include <array>

#include "levels/common/statement.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level13 {
namespace {

// Whatever opens at one tap slides open.
constexpr const char* slide = "zik_slide";

// Eight painted tiles of the queen's portrait, any two of which change places; the frame's button judges them.
Swap portrait() {
    return Swap({.start = {4, 2, 1, 3, 8, 6, 5, 7}, .goal = {3, 4, 2, 1, 7, 8, 5, 6}, .confirm = "_ok"},
                {.tile = "i", .glow = {.blur = 10}});
}

// Two buttons, each turning a row of four symbols one state on.
CoupledDials symbolPanel() {
    return CoupledDials({.groups = {{1, 2, 3, 4}, {5, 6, 7, 8}},
                         .values = std::vector(8, 4),
                         .start = std::vector(8, 1),
                         .goal = std::vector(8, 3)},
                        {.button = "b", .dial = "c", .clicks = true});
}

std::vector<Screen> screens() {
    return {
        // The bedchamber
        scene("main1").leadsTo("main2").leadsTo("main3"),
        closeUp("zoom1", "main1", "puz1")
            .lock({.answer = {6, 4, 5, 3, 2}, .clue = "puzzlesolved11", .solved = "puzzlesolved1", .handle = "lock1"})
            .usesUp(campNote)
            .gives(casketKey, "obj1")
            .hint(1),
        closeUp("zoom2", "main1", "puz2")
            .lock({.answer = {5, 3, 4, 2}, .clue = "puzzlesolved12", .solved = "puzzlesolved2", .handle = "lock2"})
            .gives(magnet, "obj2")
            .hint(2),
        closeUp("zoom3", "main1", "puz3")
            .puzzle(portrait(), {.solved = "puzzlesolved29"})
            .after(300ms)
            .lasts(8)
            .keepsInput()
            .gives(thread, "obj3")
            .hint(3),
        closeUp("zoom4", "main1", "puz4")
            .click("puzzlesolved27")
            .sound(slide)
            .click("puzzlesolved28")
            .sound(slide)
            .drop(threadedMagnet, "i22_hit")
            .gives(diamond4, "obj4")
            .hint(4),
        closeUp("zoom5", "main1").lying(magnifier, "puz5.obj5"),
        closeUp("zoom6", "main1").lying(sponge, "obj6"),
        closeUp("zoom7", "main1").marks("puzzlesolved13"),

        // The crypt
        scene("main2", "main1").leadsTo("main1"),
        closeUp("zoom8", "main2", "puz6")
            .lock({.answer = {6, 3, 5, 2, 4}, .clue = "puzzlesolved14", .solved = "puzzlesolved4", .handle = "lock3"})
            .usesUp(casketNote)
            .gives(diamond7, "obj7")
            .hint(6),
        closeUp("zoom9", "main2", "puz7")
            .lock({.answer = {3, 2, 4, 1}, .clue = "puzzlesolved15", .solved = "puzzlesolved5", .handle = "lock7"})
            .gives(diamond8, "obj8")
            .hint(7),
        closeUp("zoom10", "main2").lying(comb, "obj9"),
        closeUp("zoom11", "main2", "puz8")
            .lock({.answer = {1, 2, 5, 3, 4}, .clue = "puzzlesolved13", .solved = "puzzlesolved3", .handle = "lock4"})
            .gives(scissors, "obj10")
            .hint(9),
        closeUp("zoom12", "main2", "puz9")
            .puzzle(symbolPanel(), {.solved = "puzzlesolved31", .clue = "puzzlesolved32"})
            .keepsInput()
            .usesUp(sponge)
            .gives(crown, "obj11")
            .hint(10),
        closeUp("zoom13", "main2", "puz10")
            .puzzle(PegJump(starRules(), {.tile = "i", .glow = {.blur = 10}}),
                    {.solved = "puzzlesolved30", .skip = "btnSkip", .reset = "_reset", .video = 1})
            .keepsInput()
            .gives(spray, "obj12")
            .hint(11),
        closeUp("zoom14", "main2", "obj13").drop(spray, "i12_hit").drop(kerchief, "i20_hit").hint(12),
        closeUp("zoom15", "main2", "puz11")
            .drop(lever, "i21_hit")
            .click("puzzlesolved35")
            .sound(slide)
            .gives(necklace, "obj14")
            .hint(13)
            .awaits(necklace.flag, "puzzlesolved71")
            .lasts(1)
            .jumps({.to = "zoom23", .after = 300ms}),

        // The thieves' cave
        scene("main3", "main1"),
        closeUp("zoom16", "main3").lying(campNote, "puz12.obj15"),
        closeUp("zoom17", "main3", "puz13").drop(casketKey, "i1_hit").gives(casketNote, "obj16").hint(14),
        closeUp("zoom18", "main3", "obj17").click("puzzlesolved34").sound(slide),
        closeUp("zoom19", "main3").marks("puzzlesolved15"),
        closeUp("zoom20", "main3", "puz14")
            .lock({.answer = {1, 2, 3, 4}, .clue = "puzzlesolved16", .solved = "puzzlesolved6", .handle = "lock5"})
            .usesUp(comb)
            .gives(diamond19, "obj19")
            .hint(15),
        closeUp("zoom21", "main3", "puz15")
            .drop(crown, "i11_hit")
            .sockets({.places = inTurn({diamond4, diamond7, diamond8, diamond19}, numbered("piece_hit", 1, 4), "i"),
                      .flag = "puzzlesolved22",
                      .animated = false})
            .after(200ms)
            .keepsInput()
            .sound(slide)
            .gives(kerchief, "obj20")
            .hint(16),
        closeUp("zoom22", "main3", "puz16")
            .lock({.answer = {4, 3, 2, 1}, .clue = "puzzlesolved17", .solved = "puzzlesolved7", .handle = "lock6"})
            .gives(lever, "obj21")
            .hint(17),

        // The necklace is back in the queen's hands.
        closeUp("zoom23", "main1", "finale").hides("downbtn", Needs()).awaits({}).lasts(18).endsLevel(400ms),

        innerView("iner1", comb, "comb").drop(magnifier, "i5_hit", "hit").hint(8),
        innerView("iner2", sponge, "sponch").drop(scissors, "i10_hit").hint(5),
        innerView("iner3", magnet, "magnet")
            .drop(thread, "i2_hit")
            .gives(threadedMagnet, "obj22")
            .usesUp(magnet, threadedMagnet.flag)
            .hint(18),
        innerView("iner4", campNote, "paper1").click("puzzlesolved21").sound(slide),
        innerView("iner5", casketNote, "paper2").click("puzzlesolved24").sound(slide),
    };
}

}  // namespace

PegJumpRules starRules() {
    // The five lines of the star, each from tip to tip over two crossings: 1-3-6-9, 1-4-7-10, 2-3-4-5, 2-6-8-10 and
    // 5-7-8-9. A jump runs along a line over one cell.
    std::vector<PegJumpRules::Jump> jumps;
    for (const auto& line : {std::array{1, 3, 6, 9}, {1, 4, 7, 10}, {2, 3, 4, 5}, {2, 6, 8, 10}, {5, 7, 8, 9}}) {
        for (int at = 0; at + 2 < 4; ++at) {
            jumps.push_back({line[at], line[at + 1], line[at + 2]});
            jumps.push_back({line[at + 2], line[at + 1], line[at]});
        }
    }
    // Only the seal is left, on any cell.
    std::vector<Layout> goals;
    for (int cell = 1; cell <= 10; ++cell) {
        Layout goal(10, Empty);
        goal[cell - 1] = Seal;
        goals.push_back(goal);
    }
    return {.jumps = jumps,
            .start = {Token, Seal, Empty, Token, Token, Token, Token, Token, Token, Token},
            .goals = goals,
            .hole = Empty,
            .unjumpable = {Seal},
            // As the star's rules have it, a tap on any token lets the chosen one go, and the next tap chooses afresh.
            .anyPegLetsGo = true};
}

Room room() {
    return {.number = 13,
            .saveFile = "zik13.conf",
            .options = {.names = {.dial = "q"},
                        .aliases = {{"bmain2", "main2"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1",
                        .moreGamesButton = false,
                        .coinsOnInstructions = true,
                        .endingHoldsInput = true},
            .screens = screens(),
            // What a clue's view has shown stays known, also if play stopped while it was still being uncovered.
            .derived = {{"puzzlesolved11", {"puzzlesolved21"}},
                        {"puzzlesolved12", {"puzzlesolved34"}},
                        {"puzzlesolved14", {"puzzlesolved24"}},
                        {"puzzlesolved16", {"i5_hit"}},
                        {"puzzlesolved17", {"i20_hit"}},
                        {"puzzlesolved32", {"i10_hit"}}},
            // Once the necklace is in hand the case is closed: Continue and every way out lead into the ending.
            .resumes = {{.when = necklace.flag, .label = "zoom23"}},
            // Cut open, the sponge comes back as its two halves.
            .laterLooks = {{sponge, {"i10_hit"}}}};
}

}  // namespace vantorels::levels::zik::level13
