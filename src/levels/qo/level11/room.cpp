#include "levels/qo/level11/room.h"

#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"
#include "levels/qo/level11/yard_puzzles.h"

namespace vantorels::levels::qo::level11 {
namespace {

constexpr const char* slide = "epi1slide";
constexpr const char* click = "epi1click";
constexpr const char* lockOpens = "epi1cup";

// The crusher's control board: 33 places in six offset rows, where tokens step into empty neighbours.
Swap tokenBoard() {
    // clang-format off
    const Links links{
        {2, 7}, {1, 3, 7, 8}, {2, 4, 8, 9}, {3, 5, 9, 10}, {4, 6, 10, 11}, {5, 11},
        {1, 2, 8, 12, 13}, {2, 3, 7, 9, 13, 14}, {3, 4, 8, 10, 14, 15}, {4, 5, 9, 11, 15, 16}, {5, 6, 10, 16, 17},
        {7, 13, 18}, {7, 8, 12, 14, 18, 19}, {8, 9, 13, 15, 19, 20}, {9, 10, 14, 16, 20, 21},
        {10, 11, 15, 17, 21, 22}, {11, 16, 22},
        {12, 13, 19, 23, 24}, {13, 14, 18, 20, 24, 25}, {14, 15, 19, 21, 25, 26}, {15, 16, 20, 22, 26, 27},
        {16, 17, 21, 27, 28},
        {18, 24, 29}, {18, 19, 25, 30, 29, 23}, {19, 20, 24, 26, 30, 31}, {20, 21, 25, 27, 31, 32},
        {21, 22, 26, 28, 32, 33}, {22, 27, 33},
        {23, 24, 30}, {24, 25, 31, 29}, {25, 26, 32, 30}, {26, 27, 33, 31}, {27, 28, 32}};
    // clang-format on
    return Swap(
        {.links = links,
         .start = {1, 3, 2, 1, 4, 5, 2, 3, 4, 2, 5, 4, 3, 5, 1, 4, 3, 5, 1, 4, 3, 2, 4, 3, 4, 3, 1, 3, 2, 4, 3, 2, 4},
         .goal = {1, 2, 2, 3, 3, 1, 2, 5, 2, 2, 3, 4, 2, 5, 5, 3, 1, 4, 1, 3, 5, 3, 1, 4, 3, 3, 3, 4, 4, 4, 4, 4, 4},
         .gap = 1,
         .intoGapOnly = true,
         .anyTileLetsGo = true},
        {.tile = "N",
         .moveTime = 300ms,
         .glow = {.blur = 10, .inner = true},
         .clicks = true,
         .tapAgainCancels = true,
         .blocksLevel = false});
}

// Thirteen number plates on a rack; the plate in the middle hangs on a bolt of its own and never moves.
GapSlide plateRack() {
    const Links links{{2, 6, 11},     {1, 3, 4}, {2, 5, 8, 13},  {2, 5, 6},  {3, 4, 7},    {1, 4, 7, 11}, {5, 6, 8, 10},
                      {3, 7, 10, 13}, {},        {7, 8, 12, 13}, {1, 6, 12}, {10, 11, 13}, {3, 8, 10, 12}};
    return GapSlide({.links = links,
                     .start = {1, 2, 3, 4, 6, 5, 7, 8, 13, 10, 11, 12, 9},
                     .goal = {4, 3, 5, 7, 11, 10, 1, 12, 13, 9, 8, 6, 2},
                     .gap = 1},
                    {.tile = "i", .glow = {.blur = 10, .inner = true}, .blocksLevel = false});
}

// Ten sliding road signs: a three-by-three frame and one place above it.
GapSlide signFrame() {
    const Links links{{3},          {3, 5},     {1, 2, 4, 6}, {3, 7},     {2, 6, 8},
                      {3, 5, 7, 9}, {4, 6, 10}, {5, 9},       {6, 8, 10}, {7, 9}};
    return GapSlide(
        {.links = links, .start = {1, 2, 3, 4, 6, 5, 7, 3, 5, 6}, .goal = {1, 5, 3, 6, 4, 7, 2, 6, 3, 5}, .gap = 1},
        {.tile = "i", .glow = {.blur = 10, .inner = true}, .clicks = true, .blocksLevel = false});
}

Solve skippable(std::string solved, Needs clue, int video, bool anyTime = false) {
    Solve solve{std::move(solved), std::move(clue), "skip_btn", "", "again", video};
    solve.anyTime = anyTime;
    return solve;
}

// Until the light gear that the box has made is taken out of its firebox, the box's button answers as a thing not
// ready, never in red, as it will work then, and the gear glows and rocks where it waits to be taken.
void buttonWaitsForTheGear(Play& play) {
    // The button and the gear are there only once the brass gear has gone in.
    auto& wired = play.keep<bool>(false);
    play.scope().everyFrame([&play, &wired] {
        const stage::Clip box = play.clip()["box4"];
        const stage::Clip button = box.find("k1");
        if (wired || !button) return;
        wired = true;
        const stage::Clip gear = box.find("obj35");
        const Point home = gear ? gear.position() : Point{};
        play.scope().onPress(button, [&play, button, gear, home] {
            if (play.is(gear2.flag)) return;
            play.answerNotReady(button, Needs{gear2.flag});
            if (!gear) return;
            pulse(play.scope(), gear, wantColour, refusalShows);
            jiggle(play.scope(), gear, home);
        });
    });
}

// A scene records that a door has opened, once it is seen open.
std::function<void(Play&)> recordsOpened(std::string deed, std::string flag) {
    return [deed = std::move(deed), flag = std::move(flag)](Play& play) {
        if (play.is(deed)) play.set(flag);
    };
}

// A prop that has nothing to give for now, or nothing more, rocks on its place at a tap, so that it never looks dead.
std::function<void(Play&)> rocksWhen(std::string clip, std::function<bool(const Play&)> idle) {
    return [clip = std::move(clip), idle = std::move(idle)](Play& play) {
        if (play.watches()) return;
        const stage::Clip prop = play.clip()[clip];
        const Point home = prop.position();
        play.scope().onPress(prop, [&play, prop, home, idle] {
            if (idle(play)) jiggle(play.scope(), prop, home);
        });
    };
}

std::function<void(Play&)> rocksOnceEmptied(std::string clip, Needs taken) {
    return rocksWhen(std::move(clip), [taken = std::move(taken)](const Play& play) { return play.is(taken); });
}

// A find that opens at a click and holds something.
Statement clickedOpen(std::string label, std::string back, std::string clip, std::string flag, Item item,
                      std::string child, const char* sound) {
    return closeUp(std::move(label), std::move(back), std::move(clip))
        .click(std::move(flag))
        .sound(sound)
        .gives(item, std::move(child));
}

std::vector<Screen> yardGate() {
    return {
        scene("main1").leadsTo("main2", "tire_solved").onShow(remark("pop2", "puzzlesolved48")),
        clickedOpen("zoom1", "main1", "letterbox1", "open_play1", letter1, "oc", slide),
        closeUp("zoom2", "main1").lying(letter2, "letter1"),
        closeUp("zoom3", "main1").lying(letter3, "letter2"),
        closeUp("zoom4", "main1").lying(letter4, "letter3"),
        closeUp("zoom5", "main1", "num_clip1")
            .click("")
            .sets("puzzlesolved30")
            .sound(click)
            .lock({.answer = {3, 4, 2, 1},
                   .clue = "puzzlesolved24",
                   .solved = "num1_Corrected",
                   .handle = "lock7",
                   .dial = "N"})
            .sound(lockOpens)
            .usesUp(letter1)
            .usesUp(letter2)
            .usesUp(letter3)
            .usesUp(letter4)
            .gives(cutter, "oc")
            .hint(1),
        closeUp("zoom6", "main1", "wall1")
            .lend(cutter, "plier_hit1")
            .usesUp(cutter, {"plier_hit1", "plier_hit2"})
            .hint(2, cutter.flag)
            .closedWhen("plier_hit1"),
        closeUp("zoom7", "main1", "tire1")
            .lend(cutter, "plier_hit2")
            .usesUp(cutter, {"plier_hit1", "plier_hit2"})
            .gives(tyre1, "oc1")
            .hint(3, cutter.flag),
        closeUp("zoom8", "main1").lying(tyre2, "tire2"),
        closeUp("zoom9", "main1", "carback1")
            .click("open_play2", "tarp")
            .sound("")
            .gives(rope, "oc1")
            .gives(chain, "oc2")
            .hint(47)
            .shownWhen("plier_hit1")
            .onShow(rocksOnceEmptied("carback1", {rope.flag, chain.flag})),
        clickedOpen("zoom10", "main1", "bucket1", "open_play3", hook, "oc", click)
            .onShow(rocksOnceEmptied("bucket1", {hook.flag})),
        closeUp("zoom11", "main1", "cap1")
            .lend(chainHook, "hook_hit1")
            .usesUp(chainHook, {"hook_hit1", "hook_hit2"})
            .gives(tyre3, "oc")
            .hint(4, chainHook.flag),
        closeUp("zoom12", "main1", "tire3")
            .lend(chainHook, "hook_hit2")
            .usesUp(chainHook, {"hook_hit1", "hook_hit2"})
            .gives(tyre4, "oc")
            .hint(5, chainHook.flag),
        closeUp("zoom13", "main1", "steps")
            .sockets({.places = inTurn({tyre1, tyre2, tyre3, tyre4}, numbered("tire_hit", 1, 4), "i"),
                      .flag = "tire_solved",
                      .blocksInput = false})
            .keepsInput()
            .hint(45)
            .marks("puzzlesolved34", {"tire_solved"}),
    };
}

std::vector<Screen> rampAndShed() {
    return {
        scene("main2")
            .leadsTo("main1")
            .leadsTo("main3", "rope_hit1")
            .with("cap2")
            .click("open_play4")
            .sound("")
            .drop(rope, "rope_hit1")
            .hint(6),

        scene("main3")
            .leadsTo("main2")
            .leadsTo("main4", "i19_hit")
            .onShow([speaks = remark("pop1", "puzzlesolved47"), opened = recordsOpened("i19_hit", "puzzlesolved3"),
                     carOpened = recordsOpened("i66_hit", "puzzlesolved31")](Play& play) {
                speaks(play);
                opened(play);
                carOpened(play);
            })
            .with("chain")
            .drop(pulley, "i49_hit")
            .gives(symbolBox, "obj62")
            .hint(44, pulley.flag),
        closeUp("zoom15", "main3", "toolbox")
            .click("open_play5")
            .sound(slide)
            .click("puzzlesolved44", "k1")
            .sound("")
            .keepsInput(),
        closeUp("zoom16", "main3", "num_clip2")
            .click("")
            .sound("")
            .keepsInput()
            .lock({.answer = {1, 4, 3, 2},
                   .clue = "puzzlesolved44",
                   .solved = "num2_Corrected",
                   .handle = "lock8",
                   .dial = "N"})
            .sound(lockOpens)
            .gives(cuttingPlier, "oc")
            .hint(7),
        closeUp("zoom17", "main3", "box1")
            .drop(cuttingPlier, "plier_hit3")
            .gives(carJack, "oc")
            .hint(8, cuttingPlier.flag),
        closeUp("zoom19", "main3", "car1")
            .drop(jack, "carjack_hit1")
            .hint(9, jack.flag)
            .click("open_play6")
            .sound(slide)
            .gives(keyBox, "oc")
            .hint(9),
        closeUp("zoom20", "main3").lying(jackRod, "carjackhandle"),
        closeUp("zoom21", "main3", "carfront")
            .drop(carKey, "i66_hit")
            .hint(10)
            .jumps({"main3", "puzzlesolved31"})
            .with("door")
            .click("puzzlesolved29")
            .sound(slide)
            .gives(carKey, "obj66"),
        closeUp("zoom22", "main3").marks("puzzlesolved1").shownWhen("i66_hit"),
        closeUp("zoom23", "main3", "num_clip3")
            .lock({.answer = {2, 1, 3, 4},
                   .clue = "puzzlesolved1",
                   .solved = "puzzlesolved2",
                   .handle = "lock1",
                   .dial = "q"})
            .sound(lockOpens)
            .gives(shedKey, "obj19")
            .hint(11),
        closeUp("zoom24", "main3", "box2")
            .drop(lever, "i22_hit")
            .keepsInput()
            .hint(12, lever.flag)
            .click("puzzlesolved39")
            .sound(slide)
            .gives(viseRod, "obj23")
            .hint(12)
            // Its glass doors neither open nor take anything: only the drawer below works.
            .onShow(rocksWhen("box2",
                              [](const Play& play) { return !play.is(Needs{"i22_hit"}) || play.is(viseRod.flag); })),
        closeUp("zoom25", "main3", "keyhole1")
            .drop(shedKey, "i19_hit")
            .hint(13, shedKey.flag)
            .jumps({"main3"})
            .closedWhen("i19_hit"),
        closeUp("zoom26", "main3").lying(circle1, "boxsymbol1"),
        closeUp("zoom27", "main3").lying(circle4, "boxsymbol2"),
    };
}

std::vector<Screen> compressorShed() {
    return {
        scene("main4")
            .leadsTo("main3")
            .leadsTo("main5")
            .with("pump")
            .click("puzzlesolved25")
            .sound("")
            .drop(airGun, "i21_hit")
            .hint(48, airGun.flag)
            .click("puzzlesolved26", "k1")
            .sound("")
            .gives(crumpledPaper, "obj63")
            .hint(48),
        closeUp("zoom31", "main4", "tube1").drop(gauge, "tube1_hit").hint(14),
        closeUp("zoom32", "main4", "num_clip4")
            .lock({.answer = {1, 2, 4, 8},
                   .clue = "tube1_hit",
                   .solved = "puzzlesolved4",
                   .handle = "lock2",
                   .dial = "q"})
            .sound(lockOpens)
            .gives(airGun, "obj21")
            .hint(15),
        closeUp("zoom33", "main4").lying(numberPlate, "numberboard"),
        closeUp("zoom34", "main4", "puzzle_clip1")
            .puzzle(tokenBoard(), skippable("puzzlesolved42_2", "puzzlesolved27", 1))
            .keepsInput()
            .usesUp(crumpledPaper)
            .gives(lever, "obj22")
            .hint(16),
        closeUp("zoom35", "main4").lying(glove, "glouse1"),
        closeUp("zoom36", "main4", "bucket2").drop(glove, "i24_hit").gives(viseHandle, "obj25").hint(17),
        closeUp("zoom37", "main4").lying(circle2, "boxsymbol3"),
        closeUp("zoom38", "main4", "cupboard1")
            .drop(glassPiece, "glass_hit")
            .gives(spring, "obj27")
            .hint(18, glassPiece.flag),
        closeUp("zoom39", "main4", "box3")
            .sockets({.places = inTurn({piece1, piece2}, {"circle_hit1", "circle_hit2"}, "i"),
                      .flag = "puzzlesolved22",
                      .blocksInput = false})
            .keepsInput()
            .gives(button, "obj28")
            .hint(19, piece1.flag),
        closeUp("zoom57", "main4").lying(emptyCan, "petrolcan1"),
    };
}

std::vector<Screen> yardOffice() {
    std::vector<Screen> office{
        scene("main5").leadsTo("main4").leadsTo("main6", "i58_hit").onShow(recordsOpened("i58_hit", "puzzlesolved35")),
        closeUp("zoom30", "main5").lying(cluePaper, "obj68"),
        closeUp("zoom45", "main5", "num_clip5")
            .click("")
            .sets("puzzlesolved6")
            .sound(click)
            .lock({.answer = {4, 3, 1, 2},
                   .clue = "puzzlesolved23",
                   .solved = "puzzlesolved5",
                   .handle = "lock3",
                   .dial = "q"})
            .sound(lockOpens)
            .usesUp(weight1)
            .usesUp(weight2)
            .usesUp(weight3)
            .usesUp(weight4)
            .gives(powerDriver, "obj33")
            .hint(20),
        closeUp("zoom46", "main5").marks("puzzlesolved32"),
        closeUp("zoom47", "main5", "num_clip6")
            .click("")
            .sets("puzzlesolved8")
            .sound(click)
            .lock({.answer = {4, 2, 3, 1},
                   .clue = "puzzlesolved32",
                   .solved = "puzzlesolved7",
                   .handle = "lock4",
                   .dial = "q"})
            .sound(lockOpens)
            .gives(gear1, "obj34")
            .hint(21),
        closeUp("zoom48", "main5", "box4")
            .drop(powerDriver, "i33_hit")
            .hint(22, powerDriver.flag)
            .drop(gear1, "i34_hit")
            .hint(22, gear1.flag)
            .gives(gear2, "obj35")
            .press("k1", "puzzlesolved9")
            .needs(gear2.flag)
            .sound("")
            .keepsInput()
            .lock({.answer = {2, 2, 2, 2}, .solved = "puzzlesolved10", .handle = "", .dial = "q"})
            .sound(lockOpens)
            .drop(gear2, "i35_hit")
            .hint(22)
            .jumps({.to = "main5", .asItPlays = true})
            .onShow(buttonWaitsForTheGear),
        closeUp("zoom49", "main5", "darkbox").awaits("i35_hit", "puzzlesolved11").hint(23, "puzzlesolved10"),
        closeUp("zoom50", "main5", "computer")
            .click("", "k1")
            .sets("puzzlesolved41")
            .sound("")
            .keepsInput()
            .hint(24)
            // The code is hinted only once the dark box has shown it; until then the hint leads to the gear box.
            .puzzle(DigitPad(computerCode), {.solved = "puzzlesolved40", .clue = "puzzlesolved11"})
            .after(200ms)
            .keepsInput()
            .hint(24, "puzzlesolved11"),
        closeUp("zoom51", "main5", "num_clip7")
            .lock({.answer = {9, 6, 7, 8, 3, 2, 1, 4, 5},
                   .clue = "puzzlesolved40",
                   .solved = "puzzlesolved12",
                   .handle = "lock5",
                   .dial = "q"})
            .sound(lockOpens)
            .gives(symbol, "obj36")
            .hint(25),
        closeUp("zoom52", "main5", "puzzle_clip2")
            .drop(symbol, "i36_hit")
            .keepsInput()
            .hint(26, symbol.flag)
            .puzzle(WheelPanel(), {.solved = "puzzlesolved46"})
            .after(300ms)
            .gives(wheel, "obj37")
            .offeredOnScene()
            .jumps({"main5"})
            .closedWhen("puzzlesolved46"),
        closeUp("zoom53", "main5", "box5")
            .drop(wheel, "i37_hit")
            .gives(drillBit, "obj38")
            .gives(boxKey, "obj39")
            .hint(27, wheel.flag),
        closeUp("zoom54", "main5").lying(tube, "wire"),
        closeUp("zoom56", "main5").lying(circle3, "boxsymbol4"),
        closeUp("zoom59", "main5", "puzzle_sclip2")
            .drop(button, "i28_hit")
            .keepsInput()
            .hint(29, button.flag)
            .click("")
            .sets("puzzlesolved19")
            .sound(click)
            .puzzle(PairMaze(), {.solved = "puzzlesolved20"})
            .after(300ms)
            .keepsInput()
            .gives(lidKey, "obj64")
            .hint(29),
        closeUp("zoom60", "main5", "keyhole3")
            .drop(doorKey, "i58_hit")
            .hint(30, Needs{viseRod.flag, viseHandle.flag})
            .jumps({"main5"})
            .closedWhen("i58_hit"),
    };
    for (int n = 0; n < 4; ++n)
        office.push_back(
            closeUp("zoom" + std::to_string(41 + n), "main5").lying(weights[n], "glassbox" + std::to_string(n + 1)));
    return office;
}

// The id card is done with once the licence is taken, and goes on the way down from the locker.
void idCardGoesWithTheLicence(Play& play) {
    if (play.is(licence.flag) && play.holds(idCard)) play.useUp(idCard);
}

// The licence stands inside the store's locker: seen once the door is open, until it is taken.
void licenceInLocker(Play& play) {
    const stage::Clip card = play.clip().find("dri_card4");
    play.follow([&play, card] { card.setVisible(play.is("puzzlesolved13") && !play.is(licence.flag)); });
}

std::vector<Screen> partsStore() {
    return {
        scene("main6").leadsTo("main5").leadsTo("main7").onShow(idCardGoesWithTheLicence),
        closeUp("zoom58", "main6", "keyhole2").drop(spring, "i27_hit").gives(funnel, "obj43").hint(28),
        closeUp("zoom61", "main6").lying(gasCylinder, "cylinder1"),
        closeUp("zoom62", "main6", "box7")
            .drop(gasRod, "i46_hit")
            .hint(31, gasRod.flag)
            .drop(lidKey, "i64_hit")
            .gives(file, "obj65")
            .offeredOnScene()
            .hint(31, lidKey.flag),
        closeUp("zoom63", "main6", "puzzle_clip3")
            .click("")
            .sets("puzzlesolved33")
            .sound(click)
            .puzzle(plateRack(), skippable("puzzlesolved21", "puzzlesolved43", 2))
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .usesUp(cluePaper)
            .gives(cardKey, "obj47")
            .hint(32),
        closeUp("zoom64", "main6", "keyholes3").drop(cardKey, "i47_hit").gives(idCard, "obj48").hint(33, cardKey.flag),
        closeUp("zoom65", "main6", "num_clip8")
            .lock({.answer = {2, 4, 9},
                   .clue = "puzzlesolved28",
                   .solved = "puzzlesolved13",
                   .handle = "lock6",
                   .dial = "q"})
            .sound(lockOpens)
            .hint(34)
            .leadsTo("zoom66", "puzzlesolved13")
            .onShow(licenceInLocker),
        closeUp("zoom66", "main6").lying(licence, "dri_card4").shownWhen("puzzlesolved13"),
        closeUp("zoom67", "main6", "puzzle4")
            .puzzle(signFrame(), skippable("puzzlesolved36", "puzzlesolved14", 3, true))
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .usesUp(licence)
            .gives(pulley, "obj49")
            .offeredOnScene()
            .hint(35),
        clickedOpen("zoom68", "main6", "box8", "puzzlesolved15", stethoscope, "obj50", slide),
        closeUp("zoom69", "main6").lying(piece1, "doorweelpart1"),
        closeUp("zoom70", "main6").lying(fullCan, "petrolcan2"),
        closeUp("zoom71", "main6").lying(glassPiece, "glass1"),
        closeUp("zoom72", "main6").lying(screwdriver, "screwdriver1"),
    };
}

std::vector<Screen> truckBay() {
    const auto secondNotice = [](Play& play) {
        if (play.is("i56_hit")) play.set("s2");
    };
    // The truck's jobs wait their turn on its cab door. Until then a tap on one, or an item let go on it, says no, and
    // the door's lock and the board of jobs above it light, so that the no points to where the work starts.
    const auto jobsWait = [](Play& play) {
        // Warmer than the usual want, so that it shows against the red of the cab and the paper of the board.
        constexpr movie::Color doorLights = movie::rgb(0xFFC830);
        const std::string door = "truckkeyhole.";
        for (const auto& [part, opened] : {std::pair{"truckfront", "s1"}, {"cap3", "i59_hit"}, {"silencer1", "s2"}}) {
            const stage::Clip shut = play.clip().find(part);
            if (!shut || play.is(Needs{opened})) continue;
            const auto lightDoor = [&play, door, doorLights] {
                for (const char* lit : {cabDoorLock, cabJobs})
                    pulse(play.scope(), play.clip().find(door + lit), doorLights, refusalShows);
            };
            shut.setTouch(stage::Touch::Solid);
            const Point home = shut.position();
            play.scope().onClick(shut, [&play, shut, home, opened, lightDoor] {
                if (play.is(Needs{opened})) return;
                play.refuse(shut);
                jiggle(play.scope(), shut, home);
                lightDoor();
            });
            // A drop on it is answered as on any thing that cannot be opened yet; this only lights the door as well.
            play.onDrop([&play, shut, opened, lightDoor](const Item&, const stage::Clip& carried) {
                if (!play.is(Needs{opened}) && shut.bounds().contains(carried.bounds().centre())) lightDoor();
                return false;
            });
        }
    };
    return {
        scene("main7").leadsTo("main6").onShow(jobsWait),
        closeUp("zoom74", "main7", "truckfront")
            .drop(numberPlate, "i55_hit")
            .lend(screwdriver, "i54_hit")
            .usesUp(screwdriver, {"i54_hit", "i544_hit"})
            .hint(36)
            .opensWhen("s1"),
        closeUp("zoom75", "main7", "cap3")
            .click("puzzlesolved16")
            .sound(slide)
            .drop(fuelCan, "i56_hit")
            .needs("i55_hit")
            .hint(37)
            .opensWhen("i59_hit"),
        closeUp("zoom76", "main7", "silencer1")
            .lend(screwdriver, "i544_hit")
            .needs("i55_hit")
            .usesUp(screwdriver, {"i54_hit", "i544_hit"})
            .hint(38)
            .opensWhen("s2"),
        closeUp("zoom77", "main7", "truckkeyhole")
            .marks("s1")
            .onShow(secondNotice)
            .drop(truckKey, "i59_hit")
            .needs("i54_hit")
            .awaits({"i56_hit", "i544_hit", "obj65_taken"})
            .shows("truckkeyhole.jobdone1", "i54_hit")
            .shows("truckkeyhole.jobdone2", "i56_hit")
            .shows("truckkeyhole.jobdone3", "i544_hit")
            .endsLevel(500ms),
    };
}

// The symbol box's dials: each that is turned to its mark blinks the lamp above them for 300 ms, and a later blink
// starts the lamp anew.
void lampBlinksAtEachMark(Play& play) {
    constexpr int marks[]{2, 4, 6, 8};
    const stage::Clip lamp = play.clip().find(symbolLamp);
    if (!lamp) return;
    lamp.gotoAndStop(1);
    auto& blinks = play.keep<int>(0);
    for (int n = 1; n <= 4; ++n) {
        const stage::Clip dial = play.clip().find("s" + std::to_string(n));
        // After the lock has turned the dial.
        play.scope().onClick(dial, [&play, &blinks, lamp, dial, mark = marks[n - 1]] {
            play.scope().after(0ms, [&play, &blinks, lamp, dial, mark] {
                if (dial.frame() != mark) return;
                lamp.gotoAndStop(2);
                const int blink = ++blinks;
                play.scope().after(300ms, [&blinks, lamp, blink] {
                    if (blink == blinks) lamp.gotoAndStop(1);
                });
            });
        });
    }
}

// The symbol box's four hollows take circles only until the stethoscope has been set to the box and its dials come
// up over them.
std::vector<Socket> circleHollows() {
    std::vector<Socket> hollows = inTurn({circle1, circle2, circle3, circle4}, numbered("sym_hit", 1, 4), "i");
    for (Socket& hollow : hollows) hollow.until = "i50_hit";
    return hollows;
}

std::vector<Screen> innerViews() {
    return {
        innerView("iner1", {letter1, letter2, letter3, letter4})
            .onShow(showsFound("postcard", {{letter1, "i1"}, {letter2, "i3"}, {letter3, "i2"}, {letter4, "i4"}},
                               "puzzlesolved24")),
        innerView("iner2", hook, "hook1")
            .drop(chain, "i9_hit")
            .gives(chainHook, "obj17")
            .usesUp(hook, chainHook.flag)
            .hint(39),
        innerView("iner3", keyBox, "keyhole4")
            .drop(boxKey, "i39_hit")
            .gives(gauge, "obj57")
            .usesUp(keyBox, gauge.flag)
            .hint(40, boxKey.flag),
        innerView("iner4", viseRod, "box9")
            .drop(viseHandle, "i25_hit")
            .gives(doorKey, "obj58")
            .usesUp(viseRod, doorKey.flag)
            .hint(41),
        innerView("iner5", symbolBox, "box10")
            .drop(stethoscope, "i50_hit")
            .lock({.answer = {2, 4, 6, 8}, .solved = "puzzlesolved37", .handle = "", .dial = "s", .silent = true})
            .sound("")
            .whileWaiting(lampBlinksAtEachMark)
            .gives(truckKey, "obj59")
            .emptied(symbolBox, truckKey.flag)
            .hint(42)
            .with("symbols")
            .sockets({.places = circleHollows(), .flag = "puzzlesolved18", .blocksInput = false})
            .keepsInput(),
        innerView("iner6", crumpledPaper, "cluepaper").click("puzzlesolved27").sound(click),
        innerView("iner7", {weight1, weight2, weight3, weight4})
            .onShow(showsFound("glassclue", {{weight1, "i1"}, {weight2, "i3"}, {weight3, "i2"}, {weight4, "i4"}},
                               "puzzlesolved23")),
        innerView("iner8", idCard).marks("puzzlesolved28"),
        innerView("iner9", carJack, "carjack")
            .drop(jackRod, "i16_hit")
            .gives(jack, "obj18")
            .usesUp(carJack, jack.flag)
            .hint(43),
        innerView("iner10", emptyCan, "petrolcan3")
            .click("puzzlesolved17")
            .sound(slide)
            .hint(49)
            // The funnel and the full can are both in the parts store: the hint asks for each once it is held.
            .drop(funnel, "i43_hit")
            .hint(49, funnel.flag)
            .drop(fullCan, "i52_hit")
            .gives(fuelCan, "obj56")
            .gives(piece2, "obj61")
            .usesUp(emptyCan, {fuelCan.flag, piece2.flag})
            .hint(49, fullCan.flag),
        innerView("iner11", gasCylinder, "cylinder1")
            .drop(tube, "i40_hit")
            .drop(drillBit, "i38_hit")
            .gives(gasRod, "obj46")
            .usesUp(gasCylinder, gasRod.flag)
            .hint(46),
        innerView("iner12", licence, "card4").click("puzzlesolved14").sound(slide),
        innerView("iner13", cluePaper, "cluepaper1").click("puzzlesolved43").sound(click),
    };
}

std::vector<Screen> screens() {
    std::vector<Screen> all;
    for (auto part :
         {yardGate(), rampAndShed(), compressorShed(), yardOffice(), partsStore(), truckBay(), innerViews()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

Room room() {
    Options options = standardOptions(
        {.click = click, .collect = "epi1itemcollect", .move = "epi1arrowsnd", .slide = slide, .cupboard = "epi1cup"},
        "Truck_tweenMc1");
    options.names = {.dial = "q", .handle = "", .opening = "a1", .reward = "oc"};
    options.aliases = {{"bmain1", "main1"}, {"bmain7", "main7"}};
    options.puzzleButtons = BeforeTheClue::None;
    options.handleTurns = HandleTurns::Never;
    options.coinsOnInstructions = false;
    options.infoPanel = true;
    options.soundShutsMenu = true;
    return {.number = 11,
            .saveFile = "qo1_11.conf",
            .options = std::move(options),
            .screens = screens(),
            .derived = {},
            .resumes = {}};
}

}  // namespace vantorels::levels::qo::level11
