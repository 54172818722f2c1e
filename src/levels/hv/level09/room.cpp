#include "levels/hv/level09/room.h"

#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::hv::level09 {
namespace {

// The vault's floor, a mosaic of the family's arms in nine slabs that someone has lifted and laid back wrong: any two
// change places, and laid whole the middle slab sinks on the chapel key. Six swaps undo the start.
Swap vaultFloor() {
    return Swap({.start = {6, 3, 8, 1, 5, 9, 2, 7, 4}, .goal = inOrder(9)},
                {.tile = "i", .restTime = 300ms, .glow = {.blur = 10}, .tapAgainCancels = true});
}

// The heart's setting, three rings of six claws that all meet at the heart's point and pairwise at a pearl. Set right,
// each ring holds one stone: amethysts at the top, pearls at the right, garnets at the left. Five turns undo the start.
// Each ring turns both ways, so that a turn too many is undone by one press.
RingTurn heartsSetting() {
    return RingTurn({.rings = {{1, 4, 5, 6, 7, 2}, {1, 2, 8, 9, 10, 3}, {1, 3, 11, 12, 13, 4}},
                     .start = {1, 2, 5, 3, 3, 2, 4, 4, 4, 5, 5, 3, 2},
                     .goal = {1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5}},
                    "turn", {.tile = "i"}, "back");
}

// The last door's six bosses, pressed in the order engraved on the back of the Violet Heart.
PressSequence lastDoor() {
    return PressSequence({.buttons = 6, .answer = {4, 1, 6, 3}},
                         {.feedback = PressStyle::Feedback::Glows, .clicks = true, .waitsForClue = true});
}

std::vector<Screen> screens() {
    return {
        // The crypt vault
        scene("main1").leadsTo("main2", "chapel_open"),
        closeUp("zoom1", "main1").marks("facets_read"),
        closeUp("zoom2", "main1", "strongbox")
            .drop(signet, "box_unsealed")
            .hint(8, signet.flag)
            .lock({.answer = {6, 2, 8, 4}, .clue = "facets_read", .solved = "strongbox_open"})
            .gives(crown)
            .hint(9),
        closeUp("zoom3", "main1", "floor").puzzle(vaultFloor(), {.solved = "floor_laid"}).gives(chapelKey).hint(1),
        closeUp("zoom4", "main1").lying(taper, "taper"),
        closeUp("zoom5", "main1", "chapeldoor")
            .drop(chapelKey, "chapel_open")
            .hint(2, chapelKey.flag)
            .leadsTo("main2", "chapel_open"),
        closeUp("zoom6", "main1", "lastdoor")
            .shows("homed", Needs{"door_opened"})
            .shows("closing", Needs{"door_opened"})
            // The door takes the heart only once its back has been read: set in the door, the order engraved there
            // could not be read again.
            .drop(violetHeart, "heart_set")
            .needs("heart_read")
            .hint(15, Needs{violetHeart.flag, "heart_read"})
            .puzzle(lastDoor(), {.solved = "door_opened", .clue = "heart_read"})
            .hint(16)
            .endsLevel(4000ms),

        // The hidden chapel
        scene("main2").leadsTo("main1").leadsTo("main3", "tomb_open"),
        closeUp("zoom7", "main2").marks("ceiling_read"),
        closeUp("zoom8", "main2", "altar")
            .lock({.answer = {11, 3, 7, 5}, .clue = "ceiling_read", .solved = "altar_open"})
            .gives(sceptre)
            .hint(3),
        closeUp("zoom9", "main2").marks("arms_read"),
        closeUp("zoom10", "main2", "reliquary")
            .lock({.answer = {5, 1, 7, 3}, .clue = "arms_read", .solved = "reliquary_open"})
            .gives(tombKey)
            .hint(4),
        closeUp("zoom11", "main2", "lamp").drop(taper, "taper_lit").gives(litTaper).hint(5, taper.flag),
        closeUp("zoom12", "main2").lying(signet, "signet"),
        closeUp("zoom13", "main2", "tombgate")
            .drop(tombKey, "tomb_open")
            .hint(6, tombKey.flag)
            .leadsTo("main3", "tomb_open"),

        // The lord's tomb
        scene("main3").leadsTo("main2"),
        closeUp("zoom14", "main3").marks("nights1_read"),
        closeUp("zoom15", "main3").marks("nights2_read"),
        closeUp("zoom16", "main3", "tomb")
            // The wax is the taper's to melt, once it is lit: held to the tomb unlit, it is told to wait, not
            // refused.
            .drop({.items = {litTaper, taper}, .flag = "wax_melted"})
            .needs("taper_lit")
            .hint(7, litTaper.flag)
            .lock(
                {.answer = {3, 5, 6, 3, 4, 5, 3, 8}, .clue = {"nights1_read", "nights2_read"}, .solved = "tomb_opened"})
            .gives(violetGem)
            .hint(10),
        closeUp("zoom17", "main3", "stand")
            .sockets({{{{crown}, "crown_set", "c"}, {{sceptre}, "sceptre_set", "s"}}})
            .hint(11, Needs{crown.flag, sceptre.flag})
            .puzzle(heartsSetting(), {.solved = "setting_turned", .reset = "resetbtn", .resetsInPlace = true})
            .gives(heartSetting)
            .hint(12),
        closeUp("zoom18", "main3").marks("silas_seen"),
        innerView("iner1", heartSetting, "settingmc")
            .drop(violetGem, "gem_set")
            .hint(13, violetGem.flag)
            .gives(violetHeart, "heart")
            .usesUp(heartSetting, violetHeart.flag)
            .hint(14),
        innerView("iner2", violetHeart).marks("heart_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 9, .saveFile = "hv9.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level09
