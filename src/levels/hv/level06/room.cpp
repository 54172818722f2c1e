#include "levels/hv/level06/room.h"

#include "levels/common/play.h"
#include "levels/common/statement.h"
#include "levels/hv/framework/level.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::hv::level06 {
namespace {

// The six pots of the lord's poison bed, each to stand at the stake that names its plant: any two change places. The
// one bed left bare when they stand right is where something was dug in.
Swap poisonBed() {
    return Swap({.start = {4, 1, 6, 2, 5, 3}, .goal = inOrder(6)}, {.tile = "i",
                                                                    .restTime = 300ms,
                                                                    .glow = {.color = movie::rgb(0xFFD860), .blur = 14},
                                                                    .lift = 1.1,
                                                                    .tapAgainCancels = true});
}

// The still's rack of nine phials, which the distiller kept one spirit to a shelf. An arrow at the end of a shelf moves
// its phials one place on to the right, one under a column one shelf down; four moves undo the start.
Shift phialRack() {
    return Shift({.columns = 3, .start = {1, 1, 2, 3, 2, 3, 3, 2, 1}, .goal = {1, 1, 1, 2, 2, 2, 3, 3, 3}},
                 {.names = {{ShiftRules::Way::Right, "r"}, {ShiftRules::Way::Down, "d"}}},
                 {.tile = "i", .clicks = true});
}

// The iron grating over the cellar's drain, eight bars of cast lattice and a gap; laid whole, it lifts away from the
// hole under it. Seven moves from the start.
GapSlide cellarGrating() {
    return GapSlide({.links = gridLinks(3, 3), .start = {2, 3, 6, 1, 5, 9, 4, 7, 8}, .goal = inOrder(9), .gap = 9},
                    {.tile = "i", .moveTime = 250ms});
}

// The cellar lamp stands dry on its shelf until the third phial has run into it: till then a tap on it says no, so that
// it is plainly not to be taken yet. Taps on the jar's places for the phials go on to them.
void lampStandsDry(Play& play) {
    if (play.watches()) return;
    const stage::Clip shelf = play.clip()["lamp"];
    play.scope().on(shelf, stage::Pointer::Click, [&play, shelf](const stage::PointerEvent& event) {
        if (!play.is(Needs{"phial3_poured"}) && event.target.path() == shelf.path()) play.refuse(shelf);
    });
}

// The door at the head of the tower stair stays shut until the poison's label has told where the trail goes: till then
// a tap on it says no, as the lamp does, so that it is plainly not yet the way.
void doorWaitsForTheTrail(Play& play) {
    if (play.watches()) return;
    const stage::Clip grating = play.clip()["grating"];
    play.scope().on(grating, stage::Pointer::Click, [&play, grating](const stage::PointerEvent& event) {
        const stage::Clip door = grating.find("towerdoor");
        if (door && door.contains(event.target) && !play.is(Needs{"label_read"})) play.refuse(door);
    });
}

std::vector<Screen> screens() {
    return {
        // The glasshouse
        scene("main1").leadsTo("main2", "still_open").with("sdoor").drop(stillKey, "still_open").hint(3),
        closeUp("zoom1", "main1").lying(trowel, "trowel"),
        closeUp("zoom2", "main1").lying(almanac, "almanac"),
        closeUp("zoom3", "main1", "fountain").click("lily_moved").gives(stillKey).hint(2),
        closeUp("zoom4", "main1", "bed")
            .puzzle(poisonBed(), {.solved = "bed_set"})
            .hint(4)
            .drop(trowel, "bed_dug")
            .gives(seedPacket)
            .hint(5),
        closeUp("zoom5", "main1").marks("recipe1_seen"),
        innerView("iner1", seedPacket).marks("packet_read"),
        innerView("iner2", almanac).marks("almanac_read"),

        // The still room
        scene("main2").leadsTo("main1").leadsTo("main3", "cellar_open"),
        closeUp("zoom6", "main2", "cabinet")
            .lock({.answer = {2, 5, 1, 4}, .clue = "almanac_read", .solved = "cabinet_open"})
            .gives(pestle)
            .hint(1),
        closeUp("zoom7", "main2").marks("recipe2_seen"),
        closeUp("zoom8", "main2", "still")
            .drop(pestle, "herbs_ground")
            .hint(6)
            .lock({.answer = {3, 6, 2, 5}, .clue = {"recipe1_seen", "recipe2_seen"}, .solved = "still_run"})
            .gives(phial1)
            .hint(7),
        closeUp("zoom9", "main2", "rack").puzzle(phialRack(), {.solved = "rack_sorted"}).gives(phial2).hint(8),
        closeUp("zoom10", "main2").lying(cellarKey, "ckey"),
        closeUp("zoom11", "main2", "lamp")
            .onShow(lampStandsDry)
            .drop(funnel, "funnel_set")
            .hint(12)
            .sockets({inTurn({phial1, phial2, phial3}, numbered("phial", 1, 3, "_poured"), "p")})
            .after(1600ms)
            .hint(13)
            .gives(cellarLamp)
            .hint(14),
        closeUp("zoom12", "main2", "trap").drop(cellarKey, "cellar_open").hint(9).leadsTo("main3", "cellar_open"),

        // The wine cellar
        scene("main3").leadsTo("main2"),
        closeUp("zoom13", "main3", "winerack")
            .lock({.answer = {4, 1, 6, 3}, .clue = "labels_read", .solved = "winerack_open"})
            .gives(phial3)
            .hint(10),
        closeUp("zoom14", "main3").marks("labels_read"),
        closeUp("zoom15", "main3", "trunk")
            .lock({.answer = {5, 2, 4, 1}, .clue = "packet_read", .solved = "trunk_open"})
            .gives(funnel)
            .hint(11),
        closeUp("zoom16", "main3", "grating")
            .drop(cellarLamp, "lamp_hung")
            .hint(15)
            .puzzle(cellarGrating(), {.solved = "grating_lifted"})
            .gives(poisonBottle)
            .hint(16)
            .onShow(doorWaitsForTheTrail)
            .click("tower_climbed", "towerdoor")
            .needs("label_read")
            .lasts(40)
            .hint(18, Needs{"label_read"})
            .endsLevel(1200ms)
            .shows("grating.wayup", "label_read"),
        innerView("iner3", poisonBottle, "bottlemc").shows("seal", "label_read").click("label_read").sound("").hint(17),
    };
}

}  // namespace

Room room() {
    return {.number = 6, .saveFile = "hv6.conf", .options = standardOptions(), .screens = screens()};
}

}  // namespace vantorels::levels::hv::level06
