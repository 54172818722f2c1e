#include "levels/pd/level06/room.h"

#include "levels/common/statement.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level06/puzzles.h"

namespace vantorels::levels::pd::level06 {

// The blue tiles behind the keeper's stove, painted as one picture of the lighthouse: two tiles side by side, or one
// above the other, change places. The start is the picture with five such swaps done to it.
Swap stoveTiles() {
    return Swap({.links = gridLinks(3, 3), .start = {2, 1, 5, 7, 6, 3, 4, 9, 8}, .goal = inOrder(9)},
                {.moveTime = 400ms});
}

// The three pumps of the lamp's oil tank. The first raises the pressure of the burner's gauge; the second, the
// burner's and the tank's together; the third, the tank's and the vapour's. Each gauge wants the mark on its face.
CoupledDials oilPumps() {
    return CoupledDials({.groups = {{1}, {1, 2}, {2, 3}}, .values = {6, 6, 6}, .start = {1, 1, 1}, .goal = {5, 4, 2}});
}

// The middle panel of the great lens, in nine pieces: a row slides sideways and a column up or down, and the piece
// that leaves at one end comes in at the other. Set back in order they make the lens's rings whole, and then the
// prism that the ring's men took can go back into its slot beside them.
Shift lensPrisms() {
    ShiftRules rules{.columns = 3, .goal = inOrder(9)};
    rules.start = rules.shifted(rules.goal, ShiftRules::Way::Down, 0);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Right, 1);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Up, 2);
    rules.start = rules.shifted(rules.start, ShiftRules::Way::Left, 2);
    return Shift(std::move(rules), ShiftButtons::arrows(), {.tile = "q", .clicks = true});
}

namespace {

// What the lens's clockwork waits for before it can be wound: each lights its lamp on the clockwork's plate.
const Needs lanternReady{"lamp_lit", "lens_focused", "call_set"};

std::vector<Screen> screens() {
    return {
        // The lighthouse foot
        scene("main2").leadsTo("main3", "door_open"),
        closeUp("zoom1", "main2").lying(spanner, "spanner"),
        closeUp("zoom2", "main2").marks("plate_seen"),
        closeUp("zoom3", "main2", "bellboxmc").drop(spanner, "bellbox_open").gives(towerKey).hint(1),
        closeUp("zoom4", "main2", "storemc")
            .lock({.answer = {2, 9, 8, 5}, .clue = "plate_seen", .solved = "store_open"})
            .gives(oilCan, "mc1")
            .gives(windingCrank, "mc2")
            .hint(2),
        closeUp("zoom5", "main2", "towerdoor")
            .drop(towerKey, "door_open")
            .hint(3)
            .leadsTo("main3", "door_open")
            .closedWhen("door_open"),

        // The stair and the keeper's quarters
        scene("main3").leadsTo("main2").leadsTo("main4", "hatch_open"),
        closeUp("zoom6", "main3").lying(diary, "diary").lying(matches, "matches"),
        closeUp("zoom7", "main3").lying(mirror, "mirror"),
        closeUp("zoom8", "main3", "tilesmc")
            .puzzle(stoveTiles(), {.solved = "tiles_whole", .reset = "resetbtn"})
            .gives(codeBook)
            .hint(4),
        closeUp("zoom9", "main3", "chestmc")
            .lock({.answer = {3, 6, 8, 2}, .clue = "diary_read", .solved = "chest_open"})
            .gives(hatchKey)
            .hint(5),
        closeUp("zoom10", "main3").marks("card_seen"),
        closeUp("zoom11", "main3", "hatchmc")
            .drop(hatchKey, "hatch_open")
            .hint(6, hatchKey.flag)
            .leadsTo("main4", "hatch_open")
            .closedWhen("hatch_open"),

        // The lantern room
        scene("main4")
            .leadsTo("main3")
            .shows("lamplight", "lamp_lit")
            .shows("lensglow", "lens_focused")
            .shows("turning", "lens_turning"),
        closeUp("zoom12", "main4", "cupboardmc")
            .lock({.answer = {5, 2, 7}, .clue = "card_seen", .solved = "cupboard_open"})
            .gives(lensPrism)
            .hint(7),
        closeUp("zoom13", "main4", "tankmc")
            .drop(oilCan, "tank_filled")
            .hint(8)
            .puzzle(oilPumps(), {.solved = "pressure_up", .reset = "resetbtn"})
            .hint(9),
        closeUp("zoom14", "main4", "burnermc")
            .drop(mirror, "mirror_fitted")
            .hint(10)
            .drop(matches, "lamp_lit")
            .needs("pressure_up")
            .hint(11)
            .shows("lamplight", "lamp_lit")
            .shows("burnermc.pressure", "pressure_up")
            .shows("burnermc.flame", "lamp_lit"),
        closeUp("zoom15", "main4", "lensmc")
            .puzzle(lensPrisms(), {.solved = "panels_set", .reset = "resetbtn"})
            .hint(12)
            .drop(lensPrism, "lens_focused")
            .hint(13)
            .shows("lensglow", "lens_focused"),
        closeUp("zoom16", "main4", "shuttermc")
            .lock({.answer = {4, 1, 6, 3}, .clue = "code_read", .solved = "call_set"})
            .hint(14),
        closeUp("zoom17", "main4", "clockworkmc")
            .drop(windingCrank, "lens_turning")
            .needs(lanternReady)
            .hint(15, lanternReady)
            .endsLevel(2000ms)
            .shows("clockworkmc.lamp1", "lamp_lit")
            .shows("clockworkmc.lamp2", "lens_focused")
            .shows("clockworkmc.lamp3", "call_set")
            .shows("turning", "lens_turning"),

        innerView("iner1", diary).marks("diary_read"),
        innerView("iner2", codeBook).marks("code_read"),
    };
}

}  // namespace

Room room() {
    return {.number = 6, .saveFile = "pd6.conf", .options = standardOptions(true), .screens = screens()};
}

}  // namespace vantorels::levels::pd::level06
