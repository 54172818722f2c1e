#include "levels/qo/level03/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"
#include "levels/qo/level03/gadgets.h"
#include "levels/qo/level03/ring_feed.h"

namespace vantorels::levels::qo::level03 {
namespace {

constexpr const char* slide = "episode1_slide";
constexpr const char* cupboard = "episode1_cboard";
constexpr const char* drawer = "episode1_drawer";

Swap tokenSwap() {
    return Swap({.links = {{2, 8, 9}, {1, 3}, {2, 4}, {3, 5}, {4, 6, 10}, {5, 7}, {6, 8}, {7, 1}, {1, 10}, {5, 9}},
                 .start = {1, 2, 3, 5, 3, 1, 5, 2, 4, 4},
                 .goal = {5, 3, 4, 1, 5, 3, 4, 1, 2, 2}},
                {.tile = "N",
                 .restTime = 500ms,
                 .goalDelay = 100ms,
                 .glow = {.blur = 10, .inner = true},
                 .clicks = true,
                 .tapAgainCancels = true,
                 .blocksLevel = false});
}

GapSlide pendantSlide() {
    // clang-format off
    const Links links{
        {2, 7}, {3, 7, 8, 1}, {4, 8, 9, 2}, {3, 5, 9, 10}, {4, 6, 10, 11}, {5, 11},
        {1, 2, 8, 12}, {2, 3, 7, 9, 12, 13}, {3, 4, 8, 10, 13, 14}, {4, 5, 9, 11, 14, 15}, {5, 6, 10, 15},
        {7, 8, 13, 16}, {8, 9, 12, 14, 16, 17}, {9, 10, 13, 15, 17, 18}, {10, 11, 14, 18},
        {12, 13, 17, 19}, {13, 14, 16, 18, 19, 20}, {14, 15, 17, 20},
        {16, 17, 21}, {17, 18, 21},
        {19, 20, 22, 23},
        {21, 23}, {21, 22}};
    // clang-format on
    return GapSlide({.links = links,
                     .start = {1, 1, 2, 3, 4, 1, 3, 4, 5, 3, 2, 3, 4, 2, 4, 5, 3, 2, 4, 2, 4, 2, 4},
                     .goal = {4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 3, 2, 4, 5, 5},
                     .gap = 5,
                     .movesOn = true,
                     .keepsVacated = true},
                    {.tile = "N", .moveTime = 0ms, .clicks = true, .pointsWays = true});
}

RingFeed twoRings() {
    return RingFeed({.rings = {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}},
                     .chutes = {{1, 17, 5}, {9, 18, 1}, {11, 19, 5}, {13, 20, 6}, {5, 21, 6}, {7, 22, 3}},
                     .start = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9},
                     .gap = 9});
}

Solve skippable(std::string solved, Needs clue, std::string bounce, int video) {
    return {std::move(solved), std::move(clue), "skip_btn", "btnrest", std::move(bounce), video};
}

// A lock whose handle clicks like its dials, and which opens a moment later.
Statement stiffLock(Statement screen, Lock lock) {
    const auto click = [handle = *lock.handle](Play& play) {
        play.scope().onClick(play.clip()[handle], [&play] { play.playsound(play.sounds().click); });
    };
    return screen.lock(std::move(lock)).after(200ms).whileWaiting(click);
}

// An item that opens, without a sound, when it is clicked.
Statement opened(const std::string& label, Item item, std::string flag, std::string target = {}) {
    return innerView(label, item, label + "mc").click(std::move(flag), std::move(target)).sound("");
}

// Once the cassette player is taken from the cupboard that the key opened, a moment later, the player is shown the
// courtyard, where the key has let the clock box's hours rise: a deed is seen where it opens something.
void showsTheRisenHours(Play& play) {
    play.follow([&play] {
        if (!play.is(Needs{"i12_hit", cassettePlayer.flag}) || play.is(Needs("hours_shown"))) return;
        play.set("hours_shown");
        play.scope().after(700ms, [&play] { play.goTo("main2"); });
    });
}

Statement showroom() {
    Statement hall = scene("main4")
                         .leadsTo("main3")
                         .leadsTo("main5", "door_open")
                         .onShow([remarks = remark("pop2", "pop2_over")](Play& play) {
                             remarks(play);
                             showTestsOnCopy(play);
                         });
    for (int door = 1; door <= std::ssize(showpieces); ++door)
        hall.with("m4door" + std::to_string(door))
            .click("door" + std::to_string(door) + "_clicked")
            .sound("")
            .keepsInput()
            .lasts(8);
    return hall.with("m4door11").awaits("i32_hit", "door_open").markedAtEnd().keepsInput().lasts(36);
}

Statement weighing() {
    Statement view = innerView("iner18", weightMachine, "m4zoom45");
    const Needs laidOn = numbered("i", 27, 31, "_hit");
    for (const std::string& flag : laidOn.flags)
        view.drop({{biscuit1, biscuit2, biscuit3, biscuit4, biscuit5}, flag, "A"}).lasts(20);
    return view.lasts(36).gives(doorCard).emptied(weightMachine, doorCard.flag).hint(23);
}

std::vector<Screen> screens() {
    std::vector<Screen> all{
        // The back lane
        scene("main1").leadsTo("main2", "i2_hit").onShow(remark("pop1", "pop1_over")),
        closeUp("zoom1", "main1").marks("clue_saw1"),
        closeUp("zoom2", "main1", "m1zoom2")
            .lock({{7, 3, 8, 4}, "clue_saw1", "puz1_Corrected", "lock1"})
            .sound(cupboard)
            .gives(chisel)
            .hint(1),
        closeUp("zoom3", "main1").lying(hammerStone, "m1zoom3"),
        closeUp("zoom4", "main1", "m1zoom4")
            .drop(chisel, "i1_hit")
            .lasts(20)
            .drop(hammerStone, "i2_hit")
            .hint(2)
            .jumps({"main1"})
            .closedWhen("i2_hit"),

        // The courtyard
        scene("main2").leadsTo("main1").leadsTo("main3", "i3_hit").shows("hoursRisen", "i12_hit"),
        closeUp("zoom5", "main2").marks("clue_saw2"),
        closeUp("zoom6", "main2", "m2zoom6")
            .lock({{8, 3, 6}, "clue_saw2", "puz2_Corrected", "lock2"})
            .sound(drawer)
            .gives(gateLever)
            .hint(3),
        closeUp("zoom7", "main2", "m2zoom7").click("box_clicked").sound(cupboard).gives(oilCan),
        closeUp("zoom8", "main2", "m2zoom8")
            .drop(oilCan, "i4_hit", "a1")
            .drop(gateLever, "i3_hit", "a1")
            .hint(4)
            .jumps({"main2"})
            .closedWhen("i3_hit"),
        closeUp("zoom9", "main2", "m2zoom9")
            // Its hours come to light only once the key has turned in the cupboard, and are read here: its little door
            // stands open from then on, found so on the next visit, and its badge asks until the player has seen them.
            // Its hint shows from the start.
            .marks("hours_seen", Needs("i12_hit"))
            .lock({{10, 9, 1, 7, 6, 5, 5, 4, 3, 12, 12, 2}, "hours_seen", "puz3_Corrected", "lock3"})
            .needs("i12_hit")
            .gives(cassette)
            .gives(buckle, "obj2")
            .hint(5, Needs{})
            .with("hours")
            .awaits("i12_hit")
            .lasts(24),
        stiffLock(closeUp("zoom10", "main2", "m2zoom10"), {{2, 4, 3, 1}, "i5_hit", "puz18_Corrected", "lock16"})
            .keepsInput()
            .sound("")
            .usesUp(cassettePlayer)
            .hint(6),

        // The packing room
        scene("main3").leadsTo("main2").leadsTo("main4", "liftbutton_clicked"),
        closeUp("zoom11", "main3").lying(scissors, "m3zoom11"),
        closeUp("zoom12", "main3", "m3zoom12").lend(scissors, "i7_hit").gives(crowbar).hint(7),
        closeUp("zoom13", "main3", "m3zoom13").drop(crowbar, "i8_hit").gives(axe).hint(8),
        closeUp("zoom14", "main3", "m3zoom14").drop(axe, "i9_hit").gives(sandBag).hint(9),
        closeUp("zoom15", "main3", "m3zoom15").drop(lotusSymbol, "i44_hit").gives(swapPaper).hint(10),
        // The three puzzle caskets spring open in a few frames, and are emptied from their scenes.
        closeUp("zoom16", "main3", "m3zoom16")
            .puzzle(tokenSwap(), skippable("puz20_Corrected", "cluepaper3_clicked", "zoom63", 1))
            .lasts(7)
            .usesUp(swapPaper)
            .gives(cupboardKey)
            .hint(11)
            .jumps({"main3"})
            .closedWhen("puz20_Corrected"),
        // The key turned in the cupboard lets the clock box's hours rise in the courtyard: the player stays, free, to
        // take the cassette player that it holds, and is then shown the courtyard where they rose, once.
        closeUp("zoom17", "main3", "m3zoom17")
            .drop(cupboardKey, "i12_hit")
            .gives(cassettePlayer)
            .hint(12)
            .onShow(showsTheRisenHours),
        closeUp("zoom18", "main3", "m3zoom18").drop(buckle, "i6_hit").gives(liftButton).hint(13),
        closeUp("zoom19", "main3", "m3zoom19")
            .drop(liftButton, "i14_hit", "a1")
            .lasts(20)
            .puzzle(callLift, {.solved = "liftbutton_clicked", .clue = "puz18_Corrected"})
            .lasts(40)
            .hint(14, Needs{})
            .jumps({"main4"})
            .closedWhen("liftbutton_clicked")
            .onShow(explainLift),

        // The showroom
        showroom(),
        closeUp("zoom20", "main4").marks("clue_saw3"),
        closeUp("zoom21", "main4").marks("clue_saw4"),
        closeUp("zoom22", "main4").marks("clue_saw5"),
        closeUp("zoom23", "main4").marks("clue_saw6"),
        stiffLock(closeUp("zoom24", "main4", "m4zoom24"),
                  {{6, 8, 7, 10}, numbered("clue_saw", 3, 6), "puz5_Corrected", "lock4"})
            .gives(redBox)
            .hint(15),
        closeUp("zoom25", "main4", "m4zoom25")
            .lock({{3, 9, 5, 4}, "billbook_clicked", "puz6_Corrected", "lock5"})
            .usesUp(billBook)
            .gives(billMachine)
            .hint(16),
        closeUp("zoom26", "main4", "m4zoom26")
            .lock({{8, 5, 10, 7}, "clue_saw7", "puz7_Corrected", "lock6"})
            .usesUp(bill)
            .gives(pamphlet)
            .hint(17),
        closeUp("zoom27", "main4").marks("clue_saw15"),
        closeUp("zoom28", "main4", "m4zoom28")
            .lock({{4, 2, 3}, "paper5_clicked", "puz8_Corrected", "lock7"})
            .usesUp(pamphlet)
            .gives(vilakku)
            .hint(40),
        closeUp("zoom29", "main4", "m4zoom29").drop(vilakku, "i18_hit").gives(featherSymbol).hint(18),
        closeUp("zoom30", "main4", "m4zoom30").drop(featherSymbol, "i48_hit").sound(slide).gives(peacock).hint(19),
        closeUp("zoom31", "main4", "m4zoom31")
            .lock({{2, 3, 1, 4}, "clue_saw8", "puz9_Corrected", "lock8"})
            .usesUp(peacock)
            .gives(wire)
            .hint(20),
        closeUp("zoom37", "main4", "m4zoom37")
            .drop(wire, "i20_hit")
            .lasts(20)
            .click("switch_on", "oc")
            .sound("")
            .keepsInput()
            .hint(21)
            .whenDone(testJewels),
        stiffLock(closeUp("zoom38", "main4", "m4zoom38"),
                  {{9, 7, 10, 4, 5}, numbered("i", 21, 25, "_hit"), "puz10_Corrected", "lock9"})
            .usesUp(chain1)
            .usesUp(chain2)
            .usesUp(chain3)
            .usesUp(greenRing)
            .usesUp(blueRing)
            .gives(caseKey)
            .hint(39),
        closeUp("zoom39", "main4", "m4zoom39").drop(caseKey, "i26_hit").sound(slide).gives(weightMachine).hint(22),
        closeUp("zoom46", "main4", "m4zoom46").drop(doorCard, "i32_hit").hint(24).jumps({"main4"}),
        stiffLock(closeUp("zoom47", "main4", "m4zoom47"), {{4, 2, 3}, {}, "puz11_Corrected", "lock10"})
            // This lock can be guessed before the toy is found, and the toy must not vanish as it is picked up.
            .whenDone([](Play& play) { play.useUp(shutterToy); })
            .gives(casketKey)
            .hint(25),
        closeUp("zoom55", "main4", "m5zoom55")
            .puzzle(PressSequence({4, {1, 2, 3, 4}}, {.clicks = true, .keepsEntry = true}),
                    {.solved = "puz15_Corrected", .clue = "i39_hit"})
            .sound(slide)
            .gives(ringsPaper)
            .hint(32),

        // The jeweller's own room
        scene("main5").leadsTo("main4").leadsTo("main6", "folder3_clicked").with("stairDoor").awaits("folder3_clicked"),
        closeUp("zoom48", "main5", "m5zoom48").buttons(numbered("button", 1, 4, "_pressed"), "a").lasts(1),
        stiffLock(closeUp("zoom49", "main5", "m5zoom49"),
                  {{2, 5, 3, 6}, numbered("button", 1, 4, "_pressed"), "puz12_Corrected", "lock11"})
            .gives(slidePaper)
            .hint(26),
        closeUp("zoom50", "main5", "m5zoom50")
            .puzzle(pendantSlide(), skippable("puz19_Corrected", "cluepaper1_clicked", "zoom64", 2))
            .lasts(7)
            .usesUp(slidePaper)
            .gives(greenBox)
            .hint(27, Needs{})
            .jumps({"main5"})
            .closedWhen("puz19_Corrected"),
        closeUp("zoom51", "main5", "m5zoom51")
            .lock({{4, 2, 5, 3}, "clue_saw9", "puz13_Corrected", "lock12"})
            .usesUp(sunCatcher)
            .gives(coin1)
            .gives(coin2, "obj2")
            .hint(28),
        closeUp("zoom52", "main5", "m5zoom52")
            .sockets({inTurn({coin1, coin2}, {"i36_hit", "i37_hit"}, "a")})
            .gives(reelToy)
            .hint(29),
        closeUp("zoom53", "main5", "m5zoom53")
            .lock({{3, 6, 4}, "button_clicked", "puz14_Corrected", "lock13"})
            .usesUp(reelToy)
            .gives(cell)
            .hint(30),
        closeUp("zoom54", "main5", "m5zoom54").drop(cell, "i39_hit").hint(31),
        closeUp("zoom56", "main5", "m5zoom56")
            .puzzle(twoRings(), skippable("puz21_Corrected", "cluepaper2_clicked", "zoom65", 3))
            .lasts(4)
            .usesUp(ringsPaper)
            .gives(photograph)
            .hint(33, Needs{})
            .jumps({"main5"})
            .closedWhen("puz21_Corrected"),
        closeUp("zoom57", "main5", "m5zoom57")
            .lock({{4, 5, 4, 3}, "clue_saw10", "puz16_Corrected", "lock15"})
            .usesUp(photograph)
            .gives(shutterToy)
            .hint(34),
        closeUp("zoom58", "main5", "m5zoom58").drop(casketKey, "i33_hit").sound(slide).gives(goldLocket).hint(35),
        closeUp("zoom59", "main5", "m5zoom59")
            .lock({{3, 8, 6, 10}, "locket_clicked", "puz17_Corrected", "lock17"})
            .usesUp(goldLocket)
            .hint(36, Needs{})
            .click("folder_clicked", "oc")
            .sound("")
            .lasts(6)
            .click("folder2_clicked", "oc")
            .sound("")
            .lasts(6)
            .click("folder3_clicked", "oc")
            .sound("")
            .lasts(1)
            .jumps({"main6"}),

        // The roof, and the way down
        scene("main6").leadsTo("main5").onShow(remark("pop3", "pop3_over")),
        closeUp("zoom60", "main6").leadsTo("main7"),
        scene("main7").with("rope").awaits({}).lasts(100).endsLevel(),

        innerView("iner1", sandBag, "iner1mc")
            .drop(scissors, "sccissor_hit")
            .gives(lotusSymbol)
            .emptied(sandBag, lotusSymbol.flag)
            .hint(37),
        opened("iner2", billBook, "billbook_clicked"),
        innerView("iner3", bill).marks("clue_saw7"),
        innerView("iner4", pamphlet).onShow(leafThrough).reveals("paper5_clicked", "clue_saw15"),
        innerView("iner5", peacock).marks("clue_saw8"),
        innerView("iner6", sunCatcher).marks("clue_saw9"),
        innerView("iner7", photograph).marks("clue_saw10"),
        innerView("iner8", shutterToy, "iner8mc").buttons(numbered("button", 5, 7, "_pressed"), "a").lasts(1),
        opened("iner9", goldLocket, "locket_clicked"),
        opened("iner10", cassettePlayer, "paper1_clicked", "oc").lasts(8).drop(cassette, "i5_hit").hint(38),
        opened("iner11", redBox, "box1_clicked").gives(billBook).emptied(redBox, billBook.flag),
        opened("iner12", billMachine, "billmachine_on", "oc")
            .keepsInput()
            .playsFrom("p1")
            .lasts(30)
            .gives(bill)
            .emptied(billMachine, bill.flag),
        opened("iner13", greenBox, "box2_clicked").gives(sunCatcher).emptied(greenBox, sunCatcher.flag),
        opened("iner14", reelToy, "button_clicked", "oc")
            .restsAt("s1")
            .playsFrom("p1")
            .lasts(40)
            .repeats(2500ms)
            .shows("iner14mc.found", "button_clicked"),
        opened("iner15", slidePaper, "cluepaper1_clicked").playsFrom("p1"),
        opened("iner16", ringsPaper, "cluepaper2_clicked").playsFrom("p1"),
        opened("iner17", swapPaper, "cluepaper3_clicked").playsFrom("p1"),
        weighing(),
    };
    for (int door = 1; const Showpiece& piece : showpieces) {
        const std::string label = "zoom" + std::to_string(piece.closeUp);
        all.push_back(closeUp(label, "main4")
                          .lying(piece.item, "m4" + label)
                          .shownWhen("door" + std::to_string(door++) + "_clicked"));
    }
    return all;
}

}  // namespace

Room room() {
    Options options = standardOptions({.click = "episode1_click",
                                       .collect = "episode1_itemcollect",
                                       .move = "episode1_arrow",
                                       .slide = slide,
                                       .cupboard = cupboard,
                                       .drawer = drawer},
                                      "jewel_tweenMc1");
    options.names = {.opening = "s2", .reward = "obj1", .resting = "s", .playing = "p"};
    options.aliases = {{"bmain1", "main1"}};
    options.rewardsOnScenes = true;
    options.puzzleButtons = BeforeTheClue::OnlyReset;
    options.puzzleButtonsOnClick = true;
    options.fade = true;
    options.afterEnding = "cong";
    return {.number = 3, .saveFile = "qo1_03.conf", .options = std::move(options), .screens = screens()};
}

}  // namespace vantorels::levels::qo::level03
