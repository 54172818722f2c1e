#include "levels/zik/level31/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::zik::level31 {
namespace {

const stage::Glow tileGlow{.color = movie::rgb(0x33CCFF), .blur = 10};

// The ten keys of the tomb's panel: 1 to 9, then 0 as key 10.
PressSequence numberPanel() {
    return PressSequence(
        {.buttons = 10, .answer = {7, 8, 6, 9, 5}},
        {.button = "q", .feedback = PressStyle::Feedback::Latches, .clicks = true, .refusesWrong = true});
}

// Thirteen faces on two rings of eight that share three places; the shortest way to the goal takes 28 turns.
RingTurn starDial() {
    return RingTurn({.rings = {{1, 2, 3, 7, 11, 10, 9, 6}, {4, 5, 8, 13, 12, 11, 7, 3}},
                     .start = inOrder(13),
                     .goal = {11, 10, 1, 4, 9, 6, 7, 8, 3, 2, 13, 12, 5}},
                    "n", {.tile = "q"});
}

// Nine pictures on a three by three grid whose top row runs 2, 1, 3; the gap goes from the right of the middle row to
// its centre in 25 moves at the fewest.
GapSlide caveSlide() {
    return GapSlide(
        {.links = {{2, 3, 5}, {1, 4}, {1, 6}, {2, 7, 5}, {1, 4, 6, 8}, {3, 5, 9}, {4, 8}, {5, 7, 9}, {6, 8}},
         .start = inOrder(9),
         .goal = {8, 9, 5, 7, 6, 1, 2, 3, 4},
         .gap = 6},
        {.tile = "q", .glow = tileGlow});
}

// Five pictures round a hub that starts and ends empty.
GapSlide hubSlide() {
    return GapSlide({.links = {{2, 3, 4}, {1, 3, 5}, {1, 2, 4, 5, 6}, {1, 3, 6}, {2, 3, 6}, {5, 3, 4}},
                     .start = {5, 4, 6, 1, 2, 3},
                     .goal = {1, 2, 6, 3, 4, 5},
                     .gap = 6},
                    {.tile = "q", .glow = tileGlow});
}

// What the two evidence boards prove together; once it is all in place the fugitive is found.
const Needs evidence{"comb_hitted", "bracelet_hitted", "file_click", "crushedpaper_click", "anim_overa"};

void checkEvidence(Play& play) {
    if (!play.is(evidence) || play.is("greatEscape")) return;
    play.enablefalse();
    // The evidence leaves the side bar at once; the finale follows a second later.
    play.set("greatEscape");
    play.scope().after(1000ms, [&play] { play.goTo("zoom41"); });
}

// The lamp's switch works both ways, in silence: lit, it puts the light out at once, and the lamp then waits to be
// lit again as it did the first time. What the light showed stays known.
void lampSwitch(Play& play) {
    play.unset("lamp_off");
    play.scope().onClick(play.clip()["cmc"], [&play] {
        play.set("lamp_off");
        play.unset("lamp_on");
        play.showAgain(Solve{}.bounce);
    });
}

std::vector<Screen> screens() {
    return {
        // The temple forecourt
        scene("main1").leadsTo("main2", "maindoor_open").leadsTo("main4", "anim_overd"),
        closeUp("zoom1", "main1").lying(shovel, "pt1"),
        closeUp("zoom2", "main1", "mudMc").drop(shovel, "shovel_hitted", "shit").gives(fireTorch, "pt2").hint(1),
        closeUp("zoom3", "main1", "statueMc")
            .drop(fireTorch, "firetorch_hitted", "fhit")
            .hint(2)
            .jumps({.to = "zoom4", .once = "anim_over1"}),
        // The burning statue brings it up the first time, as the level's rules have it.
        closeUp("zoom4", "main1", "sboxMc")
            .broughtUp()
            .awaits("anim_over1", "anim_over2")
            .sound("zik_slide")
            .keepsInput()
            .gives(gateKey, "pt3"),
        closeUp("zoom5", "main1", "doorMc1")
            .drop(gateKey, "key_hitted1", "khit")
            .sound("zik_slide")
            .soundAfter(300ms)
            .hint(3)
            .jumps({.to = "main1", .once = "maindoor_open"})
            .closedWhen("maindoor_open"),
        closeUp("zoom6", "main1").marks("clue_seen1"),
        closeUp("zoom7", "main1", "cupMc1")
            .lock({.answer = {3, 6, 2, 5, 4}, .clue = "puzzlesolved3", .solved = "puzzlesolved4"})
            .sound("zik_slide")
            .gives(button, "pt4")
            .hint(4),
        closeUp("zoom8", "main1").lying(handle, "pt5"),
        closeUp("zoom9", "main1", "letterBox")
            .drop(handle, "lever_hitted", "lhit")
            .restsAt("a1")
            .sound("zik_cupboard")
            .soundAfter(300ms)
            .click("lever_click", "cmc")
            .restsAt("a2")
            .endsAt("a3")
            .gives(postKey, "pt6")
            .hint(5),
        closeUp("zoom10", "main1", "doorMc2")
            .drop(postKey, "key_hitted2", "khit")
            .hint(6)
            .jumps({.to = "main4", .once = "anim_overd"})
            .closedWhen("anim_overd"),
        closeUp("zoom11", "main1"),

        // The tomb
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom12", "main2").lying(ball1, "pt7"),
        closeUp("zoom13", "main2", "cupMc2")
            .lock({.answer = {1, 2, 4, 3}, .clue = "clue_seen2", .solved = "puzzlesolved2"})
            .sound("zik_slide")
            .usesUp(tombScroll)
            .gives(ball2, "pt8")
            .hint(7),
        closeUp("zoom14", "main2", "cupMc3")
            .sockets(
                {.places = inTurn({ball1, ball2, ball3}, numbered("ball_hitted", 1, 3), "b"), .flag = "allball_hitted"})
            .after(400ms)
            .sound("zik_slide")
            .soundAfter(400ms)
            .gives(cluePaper, "pt27")
            .hint(8),
        closeUp("zoom15", "main2", "accessMc")
            .puzzle(numberPanel(), {.solved = "puzzlesolved3", .power = Needs("allball_hitted")})
            .hint(9)
            .shows("accessMc.ballIn1", "ball_hitted1")
            .shows("accessMc.ballIn2", "ball_hitted2")
            .shows("accessMc.ballIn3", "ball_hitted3"),
        closeUp("zoom16", "main2"),
        closeUp("zoom17", "main2").lying(tombScroll, "pt26"),

        // The fugitive's room
        scene("main3").leadsTo("main2"),
        closeUp("zoom18", "main3", "cupMc4")
            .lock({.answer = {4, 2, 1, 3}, .clue = "clue_seen1", .solved = "puzzlesolved1"})
            .sound("zik_cupboard")
            .gives(ball3, "pt9")
            .hint(10),
        closeUp("zoom19", "main3", "cupMc5")
            .drop(button, "button_hitted", "bhit")
            .restsAt("a1")
            .click("button_click", "cmc")
            .restsAt("a2")
            .endsAt("a3")
            .gives(wheel, "pt10")
            .hint(11),
        closeUp("zoom20", "main3", "cupMc6").drop(wheel, "wheel_hitted", "whit").gives(coin1, "pt11").hint(12),
        closeUp("zoom21", "main3").lying(coin2, "pt12"),
        closeUp("zoom22", "main3", "cupMc7")
            .puzzle(starDial(), {.solved = "puzzlesolved5",
                                 .clue = "clue_seen5",
                                 .skip = "skip",
                                 .reset = "btn1",
                                 .bounce = "zoom42",
                                 .video = 3})
            .after(300ms)
            .usesUp(cluePaper)
            .gives(coin3, "pt13")
            .hint(22),
        closeUp("zoom23", "main3").lying(dollLamp, "pt14"),
        closeUp("zoom24", "main3", "swiMc")
            .drop(dollLamp, "dolllamp_hitted", "lhit")
            .restsAt("a1")
            .click("lamp_on", "cmc")
            .sound("")
            .restsAt("a2")
            .sets("clue_seen6")
            .endsAt("a3")
            .whenDone(lampSwitch)
            .hint(13),
        closeUp("zoom25", "main3", "cupMc8")
            .lock({.answer = {2, 3, 5, 4, 6}, .clue = "clue_seen6", .solved = "puzzlesolved6"})
            .sound("zik_slide")
            .gives(coin4, "pt15")
            .hint(14),
        closeUp("zoom26", "main3", "cupMc9")
            .sockets({.places = inTurn({coin1, coin2, coin3, coin4}, numbered("coin_hitted", 1, 4), "c"),
                      .flag = "allcoins_hitted"})
            .after(400ms)
            .sound("zik_cupboard")
            .soundAfter(400ms)
            .gives(drawerScroll, "pt16")
            .hint(15),
        closeUp("zoom27", "main3", "drawMc1")
            .lock({.answer = {4, 7, 3, 6, 8}, .clue = "clue_seen7", .solved = "puzzlesolved7"})
            .sound("zik_cupboard")
            .usesUp(drawerScroll)
            .gives(book, "pt17")
            .hint(16),
        closeUp("zoom28", "main3", "systemMc").click("system_click", "cmc"),
        closeUp("zoom29", "main3", "cupMc10")
            .lock({.answer = {2, 5, 3, 4},
                   .clue = {"clue_seen8", "system_click"},
                   .solved = "puzzlesolved8",
                   .silent = true})
            .after(400ms)
            .sound("zik_click")
            .usesUp(book)
            .gives(piece, "pt18")
            .hint(17),
        closeUp("zoom30", "main3", "diamondMc").drop(piece, "diamond_hitted", "dhit").gives(caseKey, "pt19").hint(18),
        closeUp("zoom31", "main3", "cupMc11").drop(caseKey, "key_hitted3", "khit").gives(bracelet, "pt20").hint(19),
        closeUp("zoom32", "main3").lying(photo, "pt29"),
        closeUp("zoom33", "main3").lying(file, "pt30"),
        closeUp("zoom40", "main3").lying(cover, "pt28"),

        // The cave
        scene("main4").leadsTo("main1"),
        closeUp("zoom34", "main4").lying(crushedPaper, "binMc.pt25"),
        closeUp("zoom35", "main4", "cupMc14")
            .puzzle(caveSlide(),
                    {.solved = "puzzlesolved9", .skip = "skip1", .reset = "btn2", .bounce = "zoom43", .video = 1})
            .after(300ms)
            .keepsInput()
            .sound("zik_slide")
            .soundAfter(300ms)
            .gives(caveScroll, "pt21"),
        closeUp("zoom36", "main4", "drawMc2")
            .lock({.answer = {7, 6, 2, 10, 8}, .clue = "scrl_click3", .solved = "puzzlesolved10"})
            .sound("zik_cupboard")
            .usesUp(caveScroll)
            .gives(chestKey, "pt22")
            .hint(20),
        closeUp("zoom37", "main4", "cupMc12")
            .drop(chestKey, "key_hitted4", "khit")
            .sound("zik_cupboard")
            .soundAfter(400ms)
            .gives(tileScroll, "pt23")
            .hint(21),
        closeUp("zoom38", "main4", "cupMc13")
            .puzzle(hubSlide(), {.solved = "puzzlesolved11", .clue = "clue_seen11"})
            .after(400ms)
            .sound("zik_slide")
            .soundAfter(400ms)
            .usesUp(tileScroll)
            .gives(comb, "pt24")
            .hint(23),
        closeUp("zoom39", "main4"),

        // The fugitive is found
        closeUp("zoom41", "main1", "finalMc").awaits(Needs{}, "greatEscape").lasts(150).endsLevel(),

        innerView("iner1", tombScroll, "scrollMc1").click("scrl_click1", "cmc").sets("clue_seen2"),
        innerView("iner2", drawerScroll, "scrollMc2").click("scrl_click2", "cmc").sets("clue_seen7"),
        // The evidence boards: what was found is pinned up, and once it is all there the board shows whose it is.
        innerView("iner3", {cover, photo}, "anim1")
            .awaits({"bracelet_hitted", "comb_hitted"}, "anim_overa")
            .usesUp(cover, "greatEscape")
            .usesUp(photo, "greatEscape")
            .whenDone(checkEvidence)
            .shows("coverMc", cover.flag)
            .shows("sampleMc1", cover.flag)
            .shows("sampleMc2", cover.flag)
            .shows("photoMc", photo.flag)
            .with("sampleMc1")
            .drop(bracelet, "bracelet_hitted", "bhit")
            .needs(cover.flag)
            .with("sampleMc2")
            .drop(comb, "comb_hitted", "chit")
            .needs(cover.flag),
        innerView("iner4", {crushedPaper, file}, "anim2")
            .awaits({"crushedpaper_click", "file_click"}, "anim_overb")
            .usesUp(crushedPaper, "greatEscape")
            .usesUp(file, "greatEscape")
            .whenDone(checkEvidence)
            .shows("paperMc", crushedPaper.flag)
            .shows("fileMc", file.flag)
            .with("paperMc")
            .click("crushedpaper_click", "cmc1")
            .needs(crushedPaper.flag)
            .with("fileMc")
            .click("file_click", "cmc")
            .needs(file.flag),
        innerView("iner5", caveScroll, "scrollMc3").click("scrl_click3", "cmc").sets("clue_seen10"),
        innerView("iner6", tileScroll, "scrollMc4").click("scrl_click4", "cmc").sets("clue_seen11"),
        innerView("iner7", book, "bookMc")
            .click("page_click1", "cmc")
            .restsAt("a1")
            .click("page_click2", "cmc")
            .restsAt("a2")
            .endsAt("a3")
            .sets("clue_seen8"),
        innerView("iner8", cluePaper).marks("clue_seen5"),
    };
}

}  // namespace

Room room() {
    return {.number = 31,
            .saveFile = "zik31.conf",
            .options = {.sounds = {.cupboard = "zik_cupboard"},
                        .names = {.dial = "N", .handle = "lockMc", .opening = "ani1"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1",
                        .puzzleButtons = BeforeTheClue::None},
            .screens = screens(),
            .resumes = {{.when = "greatEscape", .label = "zoom41"}, {.when = evidence, .label = "zoom41"}},
            .laterLooks = {{crushedPaper, {"crushedpaper_click"}}}};
}

}  // namespace vantorels::levels::zik::level31
