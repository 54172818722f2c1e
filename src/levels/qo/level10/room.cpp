#include "levels/qo/level10/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"
#include "levels/qo/level10/studio_puzzles.h"

namespace vantorels::levels::qo::level10 {
namespace {

constexpr const char* slide = "tvslide";
// The sorting machine's hint shows the next step from how the machine stands.
constexpr int sortingHint = 14;

// Twelve reels round the lobby's film ring: two buttons turn the ring one way or the other, the third trades the
// reels at its two gates. While the ring turns only its buttons are dead: the skip, the way back and the side bar
// stay live.
RingTurn filmRing() {
    return RingTurn(
        {.rings = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {5, 7}},
         .start = {11, 12, 1, 2, 3, 6, 9, 8, 7, 10, 5, 4},
         .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        "n", {.tile = "i", .clicks = true, .blocksLevel = false});
}

ChuteMachine sortingMachine() {
    return ChuteMachine({.positions = {5, 6, 6, 3},
                         .releases = {{{2, 0, 0, 0}, 7},
                                      {{5, 5, 0, 0}, 6},
                                      {{5, 6, 0, 0}, 3},
                                      {{5, 3, 3, 0}, 4},
                                      {{5, 3, 6, 0}, 5},
                                      {{5, 3, 5, 1}, 2}},
                         .fill = {5, 3, 5, 3},
                         .kindOf = {1, 2, 3, 5, 6, 4}},
                        sortingHint);
}

// The gallery's patch bay: each socket of the top row is patched to one of the twelve below.
PairMatch patchBay() {
    return PairMatch(
        {.groups = {{13, 3}, {14, 7}, {15, 10}, {16, 8}}, .lone = {1, 2, 4, 5, 6, 9, 11, 12}, .missForgets = true},
        {.card = "n", .markers = {"b"}, .waitsForClue = true});
}

CounterPanel counterPanel() {
    return CounterPanel(
        {.values = {6, 6, 6, 6, 6}, .goal = {4, 4, 2, 1, 3}, .buttonFlags = {"puzzlesolved44", "puzzlesolved45"}});
}

// Sixteen tiles of four kinds, to be sorted into rows; any two change places.
Swap lightingDesk() {
    return Swap({.start = {1, 2, 3, 4, 1, 4, 3, 4, 2, 3, 1, 2, 1, 2, 3, 4},
                 .goal = {1, 1, 1, 1, 4, 4, 4, 4, 2, 2, 2, 2, 3, 3, 3, 3}},
                // The two tiles lie still marked for a moment after they have changed places, and the desk reads
                // the rows a moment after that.
                {.tile = "i",
                 .restTime = 500ms,
                 .goalDelay = 100ms,
                 .glow = {.blur = 10},
                 .clicks = true,
                 .tapAgainCancels = true});
}

// Three by three with one gap; only the top row counts, and the five plain tiles are alike.
GapSlide fuseSlide() {
    std::vector<Layout> goals;
    for (int gap = 3; gap < 9; ++gap) {
        Layout goal{2, 3, 4, 5, 5, 5, 5, 5, 5};
        goal[gap] = 1;
        goals.push_back(goal);
    }
    const Layout goal = goals.front();
    goals.erase(goals.begin());
    return GapSlide(
        {.links = {{2, 4}, {1, 3, 5}, {6, 2}, {1, 7, 5}, {2, 6, 8, 4}, {3, 9, 5}, {4, 8}, {5, 9, 7}, {6, 8}},
         .start = {4, 3, 2, 5, 1, 5, 5, 5, 5},
         .goal = goal,
         .gap = 1,
         .alsoGoals = goals},
        {.tile = "i", .glow = {.blur = 10}, .clicks = true});
}

Solve skippable(std::string solved, Needs clue, int video) {
    return {std::move(solved), std::move(clue), "skip_btn", {}, "again", video};
}

Lock lock(std::vector<int> answer, Needs clue, std::string solved, int closeUp) {
    return {std::move(answer), std::move(clue), std::move(solved), "lz" + std::to_string(closeUp)};
}

Statement lockedCloseUp(int number, const std::string& back, Lock dials) {
    const std::string label = "zoom" + std::to_string(number);
    return closeUp(label, back, "puzz" + std::to_string(number)).lock(std::move(dials));
}

std::vector<Screen> screens() {
    return {
        // The lobby
        scene("main1")
            .leadsTo("main2", "puzzlesolved47")
            .onShow(remark("main1pop", "puzzlesolved70"))
            .hides(doorPlate, "puzzlesolved47")
            .with("door1")
            .awaits("puzzlesolved47")
            .lasts(12),
        lockedCloseUp(1, "main1", lock({3, 5, 4, 2, 6}, {}, "puzzlesolved1", 1)).gives(greenCoin).hint(1),
        closeUp("zoom2", "main1", "puzz2")
            .puzzle(filmRing(), skippable("puzzlesolved46", {}, 1))
            .after(300ms)
            .gives(chisel)
            .hint(2),
        closeUp("zoom3", "main1", "puzz3").drop(chisel, "chipsel_hit").hint(3),
        lockedCloseUp(4, "main1", lock({1, 2, 3, 4}, "chipsel_hit", "puzzlesolved2", 4)).gives(redCoin).hint(4),
        closeUp("zoom5", "main1").lying(smallScrewdriver, "puzz5"),
        closeUp("zoom6", "main1", "puzz6").drop(smallScrewdriver, "screwdrivermin_hit").gives(woodBox).hint(5),
        closeUp("zoom7", "main1", "puzz7")
            .sockets({.places = {{{greenCoin}, "colorcoin_hit1", "i1"},
                                 {{redCoin}, "colorcoin_hit2", "i2"},
                                 {{yellowCoin}, "colorcoin_hit3", "i3"}},
                      .flag = "puzzlesolved3"})
            .after(200ms)
            .lock(lock({3, 3, 3, 1, 1, 1, 1, 4, 4, 4}, {}, "puzzlesolved47", 7))
            .hint(6)
            .jumps({"main1", "puzzlesolved48"})
            .closedWhen("puzzlesolved47"),
        closeUp(cashBoxPoster, "main1"),
        closeUp(studioDoorPoster, "main1"),

        // The studio floor
        scene("main2")
            .leadsTo("main1")
            .leadsTo("main3", "puzzlesolved17")
            .hides(wardrobeLatch, "puzzlesolved17")
            .hides("zoom24", "puzzlesolved17")
            .hides("puzz24", "puzzlesolved17")
            .with("door2")
            .awaits("puzzlesolved17")
            .lasts(12),
        closeUp("zoom8", "main2").marks("puzzlesolved51"),
        closeUp(cueBoxPoster, "main2"),
        closeUp(arrowPoster, "main2"),
        closeUp("zoom9", "main2", "puzz9")
            .puzzle(PressSequence({2, {1, 2, 1, 1, 2, 2}}, {.clicks = true, .refusesWrong = true, .keepsEntry = true}),
                    {.solved = "puzzlesolved5", .clue = "puzzlesolved51"})
            .after(300ms)
            .keepsInput()
            .gives(emptyRemote)
            .hint(7),
        lockedCloseUp(10, "main2", lock({8, 4, 5, 9}, {}, "puzzlesolved49", 10)).gives(batteries).hint(8),
        closeUp("zoom11", "main2", "puzz11").drop(fullRemote, "fullremote_hit").hint(9, fullRemote.flag),
        lockedCloseUp(12, "main2", lock({6, 5, 2, 5, 6}, "fullremote_hit", "puzzlesolved6", 12)).gives(book).hint(10),
        lockedCloseUp(13, "main2", lock({2, 3, 4, 1}, "puzzlesolved65", "puzzlesolved7", 13))
            .usesUp(book)
            .gives(greyKey)
            .hint(11),
        closeUp("zoom14", "main2", "puzz14")
            .drop(greyKey, "greykey_hit")
            .gives(tape)
            .gives(battery, "mc1")
            .hint(12, greyKey.flag),
        closeUp("zoom15", "main2", "puzz15")
            .click("puzzlesolved8", "h1")
            .drop(battery, "battery_hit")
            .hint(13, battery.flag)
            .lock({.answer = {8}, .solved = "puzzlesolved9", .handle = "", .dial = "arrow"})
            .hint(13),
        closeUp("zoom16", "main2", "puzz16")
            .puzzle(sortingMachine(), skippable("puzzlesolved64", {}, 4))
            .after(300ms)
            .skipKeepsInput()
            .gives(machineRemote)
            .hint(sortingHint),
        closeUp("zoom17", "main2", "puzz17")
            .drop(machineRemote, "remote_hit1")
            .click("puzzlesolved10", "onbtn")
            .puzzle(PressSequence({10, {2, 4, 7, 8, 9}},
                                  {.clicks = true, .waitsForClue = true, .refusesWrong = true, .keepsEntry = true}),
                    {.solved = "puzzlesolved11", .clue = "puzzlesolved9"})
            .hint(15),
        closeUp("zoom18", "main2", "puzz18")
            .puzzle(PressSequence({5, {1, 2, 3, 4, 5}}, {.clicks = true, .refusesWrong = true, .keepsEntry = true}),
                    {.solved = "puzzlesolved12", .clue = "puzzlesolved11"})
            .after(300ms)
            .keepsInputUntilItPlays()
            .hint(16),
        lockedCloseUp(19, "main2", lock({4, 1, 2, 3}, "puzzlesolved12", "puzzlesolved13", 19)).gives(cd).hint(17),
        closeUp("zoom20", "main2", "puzz20").click("puzzlesolved14", "h1").drop(cd, "cd_hit").hint(18, cd.flag),
        closeUp("zoom21", "main2", "puzz21")
            .puzzle(PressSequence({16, {16, 11, 15, 14, 10, 5, 2, 6, 7, 3, 8, 12}},
                                  {.feedback = PressStyle::Feedback::Latches,
                                   .clicks = true,
                                   .waitsForClue = true,
                                   .refusesWrong = true,
                                   .keepsEntry = true}),
                    {.solved = "puzzlesolved15", .clue = "cd_hit"})
            .after(300ms)
            .keepsInput()
            .gives(cutter)
            .hint(19),
        closeUp("zoom22", "main2").lying(wire, "puzz22"),
        closeUp("zoom23", "main2", "puzz23")
            .drop(copperWire, "copperwire_hit")
            .hint(20, copperWire.flag)
            .drop(tape, "tape_hit")
            .hint(20, tape.flag)
            .drop(cutter, "cutter_hit")
            .hint(20, cutter.flag)
            .click("puzzlesolved16", "h1")
            .hint(20),
        lockedCloseUp(24, "main2", lock({1, 2, 1, 2, 1, 2, 2, 1}, "puzzlesolved16", "puzzlesolved17", 24))
            .hint(21)
            .jumps({"main2"})
            .closedWhen("puzzlesolved17"),

        // The corridor behind the studio
        scene("main3")
            .leadsTo("main2")
            .leadsTo("main4", "puzzlesolved67")
            .hides(corridorDoorway, "puzzlesolved67")
            .onShow(remark("main3pop", "puzzlesolved71")),
        closeUp("zoom25", "main3").marks("puzzlesolved67"),

        // The control gallery
        scene("main4")
            .leadsTo("main3")
            .leadsTo("main5", "claverkey_hit")
            .leadsTo("main6", "puzzlesolved50")
            .hides(storeDoor, "claverkey_hit")
            .with("door3")
            .awaits("claverkey_hit")
            .lasts(12)
            .with("hookanim")
            .drop(ropeWithHook, "hookwithrope_hit")
            .lasts(30)
            .hint(47, ropeWithHook.flag)
            .jumps({"main6", "puzzlesolved50", 300ms}),
        closeUp("zoom26", "main4").marks("puzzlesolved52"),
        closeUp("zoom27", "main4").marks("puzzlesolved53"),
        closeUp("zoom28", "main4").marks("puzzlesolved54"),
        closeUp("zoom29", "main4").marks("puzzlesolved55"),
        closeUp("zoom30", "main4", "puzz30")
            .puzzle(patchBay(), {.solved = "puzzlesolved18", .clue = numbered("puzzlesolved", 52, 55)})
            .after(300ms)
            .gives(blueSymbol)
            .hint(22),
        closeUp("zoom31", "main4").marks("puzzlesolved56"),
        lockedCloseUp(32, "main4", lock({5, 3, 2, 4}, "puzzlesolved56", "puzzlesolved19", 32))
            .gives(firstPaper)
            .hint(23),
        lockedCloseUp(33, "main4", lock({3, 4, 1, 2}, "puzzlesolved37", "puzzlesolved20", 33))
            .usesUp(firstPaper)
            .gives(greenSymbol)
            .hint(24),
        closeUp("zoom34", "main4", "puzz34")
            .puzzle(counterPanel(), skippable("puzzlesolved456", {}, 2))
            .gives(pinkSymbol)
            .hint(25),
        closeUp("zoom35", "main4").lying(stick, "puzz35"),
        closeUp("zoom36", "main4", "puzz36").drop(stick, "walkstick_hit").gives(secondPaper).hint(26),
        lockedCloseUp(37, "main4", lock({4, 1, 4, 2, 4, 3, 1, 3, 2}, "puzzlesolved57", "puzzlesolved21", 37))
            .usesUp(secondPaper)
            .gives(orangeSymbol)
            .hint(27),
        closeUp("zoom38", "main4", "puzz38")
            .sockets({.places = {{{orangeSymbol}, "diamond_hit1", "i1"},
                                 {{pinkSymbol}, "diamond_hit2", "i2"},
                                 {{blueSymbol}, "diamond_hit3", "i3"},
                                 {{greenSymbol}, "diamond_hit4", "i4"}},
                      .flag = "puzzlesolved22"})
            .after(500ms)
            .gives(cloverKey)
            .hint(28),
        closeUp("zoom39", "main4", "puzz39")
            .drop(cloverKey, "claverkey_hit")
            .hint(29)
            .jumps({"main4", "puzzlesolved66"})
            .closedWhen("claverkey_hit"),

        // The props store
        scene("main5").leadsTo("main4"),
        closeUp("zoom40", "main5", "puzz40").buttons(numbered("puzzlesolved", 23, 26), "l", 200ms),
        lockedCloseUp(41, "main5", lock({2, 1, 4, 3}, "puzzlesolved58", "puzzlesolved27", 41)).gives(mobile).hint(30),
        lockedCloseUp(42, "main5", lock({3, 4, 2, 1, 3}, "puzzlesolved39", "puzzlesolved28", 42))
            .usesUp(mobilePaper)
            .gives(lever)
            .hint(31),
        closeUp("zoom43", "main5", "puzz43").drop(lever, "lever_hit").hint(32, lever.flag),
        closeUp("zoom44", "zoom43").shownWhen("lever_hit").marks("puzzlesolved59"),
        lockedCloseUp(45, "main5", lock({5, 4, 3, 2}, "puzzlesolved59", "puzzlesolved29", 45)).gives(rodPlate).hint(33),
        closeUp("zoom46", "main5", "puzz46")
            .puzzle(Selector({.faces = 6, .answer = {3, 5, 1, 6, 2, 4}}),
                    {.solved = "puzzlesolved41", .clue = "puzzlesolved60"})
            .after(300ms)
            .keepsInput()
            .usesUp(rodPlate)
            .gives(bigScrewdriver)
            .hint(34),
        closeUp("zoom47", "main5", "puzz47")
            .drop(bigScrewdriver, "screwdriverplus_hit")
            .gives(fireButton)
            .hint(35, bigScrewdriver.flag),
        closeUp("zoom48", "main5", "puzz48").drop(fireButton, "firesymbol_hit").hint(36, fireButton.flag),
        lockedCloseUp(49, "main5", lock({4, 3, 1, 5, 2}, "firesymbol_hit", "puzzlesolved30", 49))
            .gives(handle)
            .hint(37),
        closeUp("zoom50", "main5", "puzz50").drop(handle, "handle_hit").gives(thirdPaper).hint(38, handle.flag),
        closeUp("zoom51", "main5", "puzz51")
            .puzzle(lightingDesk(), {.solved = "puzzlesolved40", .clue = "puzzlesolved61"})
            .after(500ms)
            .usesUp(thirdPaper)
            .gives(spanner)
            .hint(39),
        closeUp("zoom52", "main5", "puzz52")
            .drop(spanner, "spanner_hit")
            .hint(40, spanner.flag)
            .puzzle(fuseSlide(), skippable("puzzlesolved426", {}, 0))
            .gives(triangleSymbol)
            .gives(rope, "mc1")
            .hint(40),
        closeUp("zoom53", "main5", "puzz53").drop(triangleSymbol, "trianglesymbol_hit").hint(41, triangleSymbol.flag),
        closeUp("zoom54", "main5").marks("puzzlesolved62"),
        lockedCloseUp(55, "main5", lock({4, 8, 6, 3}, "puzzlesolved63", "puzzlesolved31", 55))
            .gives(knife)
            .hint(42)
            .shows("puzz55.noteRead", "puzzlesolved62")
            .hides("puzz55.noteRead.wanted", "puzzlesolved63"),
        closeUp("zoom56", "main5", "puzz56").drop(knife, "knife_hit").gives(hook).hint(43, knife.flag),

        // The roof
        // One tap on the rope ends the level there and then.
        scene("main6").leadsTo("main4").with("puzzm6").click("").lasts(1).endsLevel(),

        innerView("iner1", woodBox, "inpuz1")
            .click("puzzlesolved4")
            .gives(yellowCoin)
            .emptied(woodBox, yellowCoin.flag),
        innerView("iner2", emptyRemote, "inpuz2")
            .click("puzzlesolved32")
            .drop(batteries, "batteries_hit")
            .gives(fullRemote)
            .usesUp(emptyRemote, fullRemote.flag)
            .hint(45),
        innerView("iner3", book, "inpuz3")
            .click("puzzlesolved33")
            .click("puzzlesolved34", "h1")
            .click("puzzlesolved35", "h2")
            .click("puzzlesolved65", "h3"),
        innerView("iner4", firstPaper, "inpuz4").click("puzzlesolved37"),
        innerView("iner5", secondPaper).marks("puzzlesolved57"),
        innerView("iner6", mobile, "inpuz6")
            .click("puzzlesolved38")
            .gives(mobilePaper)
            .emptied(mobile, mobilePaper.flag),
        innerView("iner7", mobilePaper, "inpuz7").click("puzzlesolved39"),
        innerView("iner8", rodPlate).marks("puzzlesolved60"),
        innerView("iner9", thirdPaper, "inpuz9").click("puzzlesolved61"),
        innerView("iner10", wire, "inpuz10")
            .lend(cutter, "cutter_hit1")
            .gives(copperWire)
            .usesUp(wire, copperWire.flag)
            .hint(46),
        innerView("iner11", rope, "inpuz11")
            .drop(hook, "hook_hit")
            .gives(ropeWithHook)
            .usesUp(rope, ropeWithHook.flag)
            .hint(44, hook.flag),
    };
}

}  // namespace

Room room() {
    Options options = standardOptions(
        {.click = "tvclick", .collect = "tvitemcollect", .move = "tvarrowsnd", .slide = slide}, "tvtweenMc1");
    options.aliases = {{"bmain1", "main1"},       {"dmain3", "main3"},         {doorPlate, "zoom7"},
                       {wardrobeLatch, "zoom24"}, {corridorDoorway, "zoom25"}, {storeDoor, "zoom39"}};
    options.names.handle = "";
    options.dialsReset = true;
    options.afterEnding = "cong";
    return {.number = 10,
            .saveFile = "qo1_10.conf",
            .options = std::move(options),
            .screens = screens(),
            .derived = {{"puzzlesolved58", numbered("puzzlesolved", 23, 26)},
                        {"puzzlesolved63", {"trianglesymbol_hit", "puzzlesolved62"}}}};
}

}  // namespace vantorels::levels::qo::level10
