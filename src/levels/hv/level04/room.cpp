#include "levels/hv/level04/room.h"

#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::hv::level04 {
namespace {

// The inlaid rose in the middle of the ballroom floor: eight marble tiles and a gap, six moves from the goal. Under
// the last tile to come home lies the bedroom key.
GapSlide floorRose() {
    return GapSlide({.links = gridLinks(3, 3), .start = {4, 1, 3, 7, 2, 5, 9, 8, 6}, .goal = inOrder(9), .gap = 9},
                    {.tile = "i", .moveTime = 250ms});
}

// Three mirrors on a gilt panel carry the candle's light up to the little door at its top. Each button turns two of
// them, or the last one alone, by an eighth; when all three stand as the card beside them shows, the door springs open.
CoupledDials mirrorBeams() {
    return CoupledDials({.groups = {{1, 2}, {2, 3}, {3}}, .values = {8, 8, 8}, .start = {1, 1, 1}, .goal = {2, 3, 4}},
                        {.clicks = true, .refusesAfter = 1500ms});
}

// The lady's portrait over the bedroom fireplace, cut into nine: any two pieces change places.
Swap ladysPortrait() {
    return Swap({.start = {2, 3, 1, 5, 4, 6, 9, 7, 8}, .goal = inOrder(9)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .tapAgainCancels = true});
}

std::vector<Screen> screens() {
    return {
        // The ballroom
        scene("main1").leadsTo("main2", "bedroom_open").with("bdoor").drop(bedroomKey, "bedroom_open").hint(2),
        closeUp("zoom1", "main1", "mirror")
            .sockets({inTurn({shard1, shard2, shard3, shard4}, numbered("shard", 1, 4, "_set"), "s")})
            .hint(16)
            .endsLevel(1200ms),
        closeUp("zoom2", "main1", "musicbox")
            .drop(musicKey, "musicbox_wound")
            .hint(14)
            .lock({.answer = {3, 8, 5, 2}, .clue = {"fan_read", "score_read"}, .solved = "musicbox_open"})
            .gives(shard1)
            .hint(15),
        closeUp("zoom3", "main1", "floor").puzzle(floorRose(), {.solved = "floor_laid"}).gives(bedroomKey).hint(1),
        closeUp("zoom4", "main1", "sconce")
            .drop(candle, "candle_set")
            .hint(12)
            .puzzle(mirrorBeams(), {.solved = "beams_met"})
            .gives(shard4)
            .hint(13),
        closeUp("zoom5", "main1").marks("score_read"),

        // The lord's bedroom
        scene("main2").lying(candle, "candle").leadsTo("main1").leadsTo("main3", "dressing_open"),
        closeUp("zoom6", "main2").marks("chess_seen"),
        closeUp("zoom7", "main2", "jewels")
            .lock({.answer = {5, 2, 6, 3}, .clue = "chess_seen", .solved = "jewels_open"})
            .gives(shard2)
            .hint(3),
        closeUp("zoom8", "main2", "portrait")
            .puzzle(ladysPortrait(), {.solved = "portrait_mended"})
            .gives(shard3)
            .hint(4),
        closeUp("zoom10", "main2", "bed").click("curtains_open").gives(dressingKey).hint(5),
        closeUp("zoom15", "main2", "ddoor")
            .drop(dressingKey, "dressing_open")
            .hint(6)
            .leadsTo("main3", "dressing_open"),

        // The dressing room
        scene("main3").leadsTo("main2"),
        closeUp("zoom11", "main3", "vanity")
            .lock({.answer = {3, 6, 1, 5}, .clue = "mirror_seen", .solved = "vanity_open"})
            .gives(powderBox)
            .hint(7),
        closeUp("zoom12", "main3").marks("mirror_seen"),
        closeUp("zoom13", "main3", "wardrobe")
            .lock({.answer = {4, 2, 7, 5}, .clue = "card_read", .solved = "wardrobe_open"})
            .gives(musicKey)
            .hint(10),
        closeUp("zoom14", "main3").lying(fan, "fan"),
        innerView("iner1", powderBox, "powdermc")
            .click("powder_opened")
            .gives(dancingCard)
            .usesUp(powderBox, dancingCard.flag)
            .hint(8),
        innerView("iner2", dancingCard, "cardmc").click("card_read").sound("").hint(9),
        innerView("iner3", fan, "fanmc").click("fan_read").sound("").hint(11),
    };
}

}  // namespace

Room room() {
    return {.number = 4, .saveFile = "hv4.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level04
